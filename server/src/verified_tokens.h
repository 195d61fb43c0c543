#pragma once

#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brimvale::server {

// Every account action carries the token, and argon2id on each save would cap saves at
// a few dozen a second. So a (name, token) pair that passed once is remembered, but only
// as a keyed BLAKE2b tag over name, token and the stored hash, under a key made at start
// and never written anywhere: the token itself is not kept, and a changed password (a new
// stored hash) no longer matches the old tag.
class VerifiedTokens {
public:
    explicit VerifiedTokens(size_t capacity = 100000);

    bool contains(const std::string& nameKey, std::string_view token,
                  const std::string& storedHash) const;
    void remember(const std::string& nameKey, std::string_view token,
                  const std::string& storedHash);
    void forget(const std::string& nameKey);

private:
    using Tag = std::array<unsigned char, 32>;
    Tag tag(const std::string& nameKey, std::string_view token,
            const std::string& storedHash) const;

    std::array<unsigned char, 32> key_{};
    size_t capacity_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Tag> tags_;
};

} // namespace brimvale::server
