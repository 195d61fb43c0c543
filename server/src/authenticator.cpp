#include "authenticator.h"

#include "envelope.h"
#include "player_name.h"

namespace brimvale::server {

namespace {

Refusal waitRefusal(const LoginLimiter::Wait& wait) {
    const auto seconds = wait.seconds.count();
    return Refusal{std::string(wait.forAddress ? "Too many failed logins from your network."
                                               : "Too many failed logins for this account.") +
                   " Please wait " + std::to_string(seconds) +
                   (seconds == 1 ? " second" : " seconds") + " and try again."};
}

} // namespace

bool Authenticator::matches(const std::string& nameKey, const std::string& token,
                            const PlayerAuth& player) {
    if (verified_.contains(nameKey, token, player.tokenHash)) return true;
    if (!hasher_.verify(player.tokenHash, token)) return false;
    verified_.remember(nameKey, token, player.tokenHash);
    return true;
}

PlayerAuth Authenticator::check(const std::string& name, const std::string& token,
                                const std::string& address) {
    const std::string nameKey = foldPlayerName(name);
    if (const auto wait = limiter_.waitFor(nameKey, address); wait.seconds.count() > 0)
        throw waitRefusal(wait);
    auto player = store_.find(name);
    if (!player || !matches(nameKey, token, *player)) {
        limiter_.recordFailure(nameKey, address);
        throw Refusal{"Wrong name or password."};
    }
    limiter_.recordSuccess(nameKey);
    return *player;
}

void Authenticator::forget(const std::string& name) {
    verified_.forget(foldPlayerName(name));
}

} // namespace brimvale::server
