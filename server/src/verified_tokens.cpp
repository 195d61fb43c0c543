/*
 * Remembers tokens that already passed as keyed tags, grouped by name, so that a later check can
 * do without the slow hash. remember() and contains() compute the same tag from the same four
 * inputs before taking the mutex, which guards only the map.
 */
#include "verified_tokens.h"

#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace brimvale::server {

VerifiedTokens::VerifiedTokens(size_t capacity, size_t addressesPerName)
    : capacity_(capacity), addressesPerName_(std::max<size_t>(1, addressesPerName)) {
    static_assert(sizeof(key_) >= crypto_generichash_KEYBYTES_MIN);
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    // A new random key for each instance means that tags made by one match nothing in another.
    randombytes_buf(key_.data(), key_.size());
}

VerifiedTokens::Tag VerifiedTokens::tag(const std::string& nameKey, const std::string& address,
                                        std::string_view token,
                                        const std::string& storedHash) const {
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_.data(), key_.size(), sizeof(Tag));
    // Length prefixes keep ("ab", "c") and ("a", "bc") apart.
    for (std::string_view part : {std::string_view(nameKey), std::string_view(address), token,
                                  std::string_view(storedHash)}) {
        // The length is hashed in the machine's own byte order, which is enough because tags never
        // leave this process.
        const std::uint64_t length = part.size();
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&length),
                                  sizeof length);
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(part.data()),
                                  part.size());
    }
    Tag out;
    crypto_generichash_final(&state, out.data(), out.size());
    return out;
}

bool VerifiedTokens::contains(const std::string& nameKey, const std::string& address,
                              std::string_view token, const std::string& storedHash) const {
    const Tag wanted = tag(nameKey, address, token, storedHash);
    std::lock_guard lock(mutex_);
    const auto found = tags_.find(nameKey);
    if (found == tags_.end()) return false;
    bool match = false;
    // Goes through every tag without stopping at a match, so the time taken does not show which
    // one matched.
    for (const Tag& kept : found->second)
        match |= sodium_memcmp(kept.data(), wanted.data(), wanted.size()) == 0;
    return match;
}

void VerifiedTokens::remember(const std::string& nameKey, const std::string& address,
                              std::string_view token, const std::string& storedHash) {
    const Tag value = tag(nameKey, address, token, storedHash);
    std::lock_guard lock(mutex_);
    // Only a new name needs room. The name dropped is whichever the map lists first, not the
    // oldest, and it merely has to pass the slow hash again.
    if (tags_.size() >= capacity_ && !tags_.count(nameKey)) tags_.erase(tags_.begin());
    auto& kept = tags_[nameKey];
    for (const Tag& known : kept)
        if (sodium_memcmp(known.data(), value.data(), value.size()) == 0) return;
    // New passes go to the back, so the front is the oldest: with 8 allowed, a ninth pushes out
    // the first.
    if (kept.size() >= addressesPerName_) kept.erase(kept.begin());
    kept.push_back(value);
}

void VerifiedTokens::forget(const std::string& nameKey) {
    std::lock_guard lock(mutex_);
    tags_.erase(nameKey);
}

} // namespace brimvale::server
