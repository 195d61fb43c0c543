#include "verified_tokens.h"

#include <sodium.h>

#include <cstdint>
#include <stdexcept>

namespace brimvale::server {

VerifiedTokens::VerifiedTokens(size_t capacity) : capacity_(capacity) {
    static_assert(sizeof(key_) >= crypto_generichash_KEYBYTES_MIN);
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    randombytes_buf(key_.data(), key_.size());
}

VerifiedTokens::Tag VerifiedTokens::tag(const std::string& nameKey, std::string_view token,
                                        const std::string& storedHash) const {
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_.data(), key_.size(), sizeof(Tag));
    // Length prefixes keep ("ab", "c") and ("a", "bc") apart.
    for (std::string_view part : {std::string_view(nameKey), token, std::string_view(storedHash)}) {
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

bool VerifiedTokens::contains(const std::string& nameKey, std::string_view token,
                              const std::string& storedHash) const {
    const Tag wanted = tag(nameKey, token, storedHash);
    std::lock_guard lock(mutex_);
    const auto found = tags_.find(nameKey);
    return found != tags_.end() &&
           sodium_memcmp(found->second.data(), wanted.data(), wanted.size()) == 0;
}

void VerifiedTokens::remember(const std::string& nameKey, std::string_view token,
                              const std::string& storedHash) {
    const Tag value = tag(nameKey, token, storedHash);
    std::lock_guard lock(mutex_);
    if (tags_.size() >= capacity_ && !tags_.count(nameKey)) tags_.erase(tags_.begin());
    tags_[nameKey] = value;
}

void VerifiedTokens::forget(const std::string& nameKey) {
    std::lock_guard lock(mutex_);
    tags_.erase(nameKey);
}

} // namespace brimvale::server
