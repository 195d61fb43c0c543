#pragma once

#include <semaphore>
#include <string>
#include <string_view>

namespace brimvale::server {

// Player tokens are kept only as argon2id hashes. The token is already a digest of the
// password, so the hash is there to make a stolen database slow to test guesses against:
// t=2 and 19 MiB (about 20 ms here) is the least the usual guidance accepts, and keeps
// logins quick. At most a few hashes run at once so memory stays bounded under load.
class TokenHasher {
public:
    TokenHasher();

    std::string hash(std::string_view token);
    bool verify(const std::string& storedHash, std::string_view token);

private:
    std::counting_semaphore<64> slots_;
};

} // namespace brimvale::server
