#pragma once

#include "login_limiter.h"
#include "player_store.h"
#include "token_hasher.h"
#include "verified_tokens.h"

#include <string>

namespace brimvale::server {

// Checks a name and token for every account action, under the login limits.
class Authenticator {
public:
    Authenticator(PlayerStore& store, TokenHasher& hasher, LoginLimiter& limiter)
        : store_(store), hasher_(hasher), limiter_(limiter) {}

    // The account, or a Refusal with the reason the player reads. `address` is the
    // client's, for the login limits.
    PlayerAuth check(const std::string& name, const std::string& token, const std::string& address);
    // After a password change or rename the remembered pass is dropped at once.
    void forget(const std::string& name);

private:
    PlayerStore& store_;
    TokenHasher& hasher_;
    LoginLimiter& limiter_;
    VerifiedTokens verified_;
};

} // namespace brimvale::server
