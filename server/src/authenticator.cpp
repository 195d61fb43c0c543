#include "authenticator.h"

#include "envelope.h"
#include "player_name.h"

namespace brimvale::server {

namespace {

Refusal waitRefusal(const LoginLimiter::Wait& wait) {
    return Refusal{waitMessage(wait.forAddress ? "Too many failed logins from your network."
                                               : "Too many failed logins for this account.",
                               wait.seconds)};
}

} // namespace

PlayerAuth Authenticator::check(const std::string& name, const std::string& token,
                                const std::string& address) {
    const std::string nameKey = playerNameSkeleton(name);
    // Held off means held off: the answer must not tell a right guess from a wrong one.
    if (const auto wait = limiter_.waitFor(nameKey, address); wait.seconds.count() > 0)
        throw waitRefusal(wait);
    auto player = store_.find(name);
    // A token this account has already proved from this address keeps working whatever
    // others guessed elsewhere.
    if (player && verified_.contains(nameKey, address, token, player->tokenHash)) return *player;
    if (!player || !hasher_.verify(player->tokenHash, token)) {
        limiter_.recordFailure(nameKey, address);
        throw Refusal{"Wrong name or password."};
    }
    verified_.remember(nameKey, address, token, player->tokenHash);
    limiter_.recordSuccess(nameKey, address);
    return *player;
}

void Authenticator::forget(const std::string& name) {
    verified_.forget(playerNameSkeleton(name));
}

} // namespace brimvale::server
