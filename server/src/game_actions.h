/*
 * Declares the object that turns one request body and client address into one reply. A handler is
 * picked by name as a pointer to member, which is why the handlers share one signature. They work
 * on the same state, held here for the life of the object: config, clock, store, hasher, limiter
 * and authenticator.
 */
#pragma once

#include "authenticator.h"
#include "envelope.h"
#include "login_limiter.h"
#include "player_store.h"
#include "token_hasher.h"

#include <brimvale/server/server_config.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace brimvale::server {

// The nine actions behind the one endpoint: parses the request envelope, checks the
// developer token and answers a reply envelope, whatever happens.
class GameActions {
public:
    static constexpr int kMaxDepth = 16;
    static constexpr size_t kMaxRecordBytes = 256 * 1024;

    using Clock = std::function<std::time_t()>;
    explicit GameActions(
        ServerConfig config, Clock clock = [] { return std::time(nullptr); });

    // HttpExchanges calls this on its worker threads and catches HashNeeded from it. The same body
    // is then run again from the start, so a change saved before that throw would be made twice.
    Reply handle(std::string_view body, const std::string& address);

private:
    using Action = Reply (GameActions::*)(const RequestFields&, const std::string& address);
    static Action find(const std::string& name);

    Reply getWorld(const RequestFields& fields, const std::string& address);
    Reply getScoreboard(const RequestFields& fields, const std::string& address);
    Reply getPlayerRecords(const RequestFields& fields, const std::string& address);
    Reply updatePlayerRecords(const RequestFields& fields, const std::string& address);
    Reply getPlayerDetails(const RequestFields& fields, const std::string& address);
    Reply updatePlayerDetails(const RequestFields& fields, const std::string& address);
    Reply updatePlayerToken(const RequestFields& fields, const std::string& address);
    Reply updatePlayerName(const RequestFields& fields, const std::string& address);
    Reply addPlayer(const RequestFields& fields, const std::string& address);

    // The account named by "playerName" and proven by the token in `tokenKey`.
    PlayerAuth signIn(const RequestFields& fields, const char* tokenKey,
                      const std::string& address);
    Reply changeToken(const PlayerAuth& who, const std::string& newToken);
    bool developerTokenMatches(const nlohmann::json& envelope) const;

    ServerConfig config_;
    Clock clock_;
    PlayerStore store_;
    TokenHasher hasher_;
    // A negative setting becomes 0; cast as it stands, -1 would turn into the largest size_t.
    LoginLimiter limiter_{static_cast<size_t>(std::max(0, config_.registrationsPerAddress))};
    // Members are initialised in declaration order, so this stays below the three it is built
    // from, just as limiter_ stays below config_.
    Authenticator auth_{store_, hasher_, limiter_};
};

} // namespace brimvale::server
