#pragma once

#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brimvale::server {

// Every account action carries the token, and argon2id on each save would cap saves at
// a few dozen a second. So a (name, token) pair that passed once is remembered, but only
// as a keyed BLAKE2b tag over name, address, token and the stored hash, under a key made
// at start and never written anywhere: the token itself is not kept, a changed password
// (a new stored hash) no longer matches the old tag, and a pass proved from one address
// spares the hash only there, so that guesses from elsewhere all pay for theirs.
class VerifiedTokens {
public:
    // `capacity` names, each with passes from up to `addressesPerName` addresses.
    explicit VerifiedTokens(size_t capacity = 100000, size_t addressesPerName = 8);

    bool contains(const std::string& nameKey, const std::string& address, std::string_view token,
                  const std::string& storedHash) const;
    void remember(const std::string& nameKey, const std::string& address, std::string_view token,
                  const std::string& storedHash);
    // Every address's pass for the name.
    void forget(const std::string& nameKey);

private:
    using Tag = std::array<unsigned char, 32>;
    Tag tag(const std::string& nameKey, const std::string& address, std::string_view token,
            const std::string& storedHash) const;

    std::array<unsigned char, 32> key_{};
    size_t capacity_;
    size_t addressesPerName_;
    mutable std::mutex mutex_;
    // Oldest pass first.
    std::unordered_map<std::string, std::vector<Tag>> tags_;
};

} // namespace brimvale::server
