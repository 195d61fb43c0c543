/*
 * Turns one request body into one Reply. handle() checks nesting, JSON form and the developer
 * token, in that order, before it looks up the named action and calls it through a member pointer.
 * Actions read their input through RequestFields and may throw; handle() turns refusals, storage
 * errors and other standard exceptions into refused replies. The board actions convert pages from
 * the store into JSON.
 */
#include "game_actions.h"

#include "database.h"
#include "server_log.h"
#include "world_record.h"

#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace brimvale::server {

namespace {

// Power is a whole number; send it as one so the board shows no ".0".
nlohmann::json scoreJson(double score) {
    // 1500.0 is sent as 1500. Fractions and values from 9.0e15 up stay doubles, which also keeps
    // the cast within the integer's range.
    if (std::trunc(score) == score && std::fabs(score) < 9.0e15)
        return static_cast<std::int64_t>(score);
    return score;
}

nlohmann::json boardJson(const BoardPage& page) {
    nlohmann::json players = nlohmann::json::array();
    for (const auto& row : page.rows)
        players.push_back({{"scoreboardPosition", row.position},
                           {"playerName", row.name},
                           {"playerTitle", row.title},
                           {"playerScore", scoreJson(row.score)},
                           {"playerAscensions", row.ascensions ? nlohmann::json(*row.ascensions)
                                                               : nlohmann::json(nullptr)}});
    return {{"players", std::move(players)}, {"playerFound", page.playerFound}};
}

} // namespace

GameActions::GameActions(ServerConfig config, Clock clock)
    : config_(std::move(config)), clock_(std::move(clock)),
      store_(config_.databasePath, std::int64_t{config_.maxLogMegabytes} * 1024 * 1024) {}

GameActions::Action GameActions::find(const std::string& name) {
    // The keys are the exact, case-sensitive names clients send, and an action missing from this
    // table cannot be reached. Built once, on the first call.
    static const std::unordered_map<std::string, Action> actions = {
        {"getWorld", &GameActions::getWorld},
        {"getScoreboard", &GameActions::getScoreboard},
        {"getPlayerRecords", &GameActions::getPlayerRecords},
        {"updatePlayerRecords", &GameActions::updatePlayerRecords},
        {"getPlayerDetails", &GameActions::getPlayerDetails},
        {"updatePlayerDetails", &GameActions::updatePlayerDetails},
        {"updatePlayerToken", &GameActions::updatePlayerToken},
        {"updatePlayerName", &GameActions::updatePlayerName},
        {"addPlayer", &GameActions::addPlayer},
    };
    const auto found = actions.find(name);
    return found == actions.end() ? nullptr : found->second;
}

bool GameActions::developerTokenMatches(const nlohmann::json& envelope) const {
    const auto found = envelope.find("developerToken");
    if (found == envelope.end() || !found->is_string()) return false;
    const auto& sent = found->get_ref<const std::string&>();
    const auto& expected = config_.developerToken;
    // An empty configured token matches nothing, so every request is then refused. sodium_memcmp
    // compares in constant time but takes a single length, so the sizes must be equal before it
    // runs.
    return !expected.empty() && sent.size() == expected.size() &&
           sodium_memcmp(sent.data(), expected.data(), expected.size()) == 0;
}

Reply GameActions::handle(std::string_view body, const std::string& address) {
    // Comes before parsing, so a deeply nested body is turned away without a tree being built for
    // it.
    if (nestedDeeperThan(body, kMaxDepth))
        return Reply::refused("The request is nested too deeply.");
    // With exceptions off, bad JSON comes back as a discarded value. Valid JSON that is not an
    // object, such as [1], gets the same answer.
    const auto envelope = nlohmann::json::parse(body, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object())
        return Reply::refused("The request could not be read.");
    if (!developerTokenMatches(envelope))
        return Reply::refused("This game client is not recognised by the server.");
    const auto action = envelope.find("action");
    const Action handler = action != envelope.end() && action->is_string()
                               ? find(action->get<std::string>())
                               : nullptr;
    if (!handler) return Reply::refused("The server does not know that request.");
    try {
        // RequestFields only refers to the envelope, which lives until handle() returns.
        return (this->*handler)(RequestFields(envelope), address);
    } catch (const Refusal& refusal) {
        // Refusal is not a std::exception and needs its own handler. DatabaseError is one, so its
        // handler must stay ahead of the general one.
        return Reply::refused(refusal.message);
    } catch (const DatabaseError& error) {
        logLine(std::string("storage error in ") + action->get<std::string>() + ": " +
                error.what());
    } catch (const std::exception&) {
        logLine(std::string("unexpected error in ") + action->get<std::string>());
    }
    // Reached only after a logged exception: the details stay in the log and the player gets a
    // general message.
    return Reply::refused("The server could not complete the request. Please try again.");
}

Reply GameActions::getWorld(const RequestFields&, const std::string&) {
    return Reply::ok("", worldRecord(config_, clock_()));
}

Reply GameActions::getScoreboard(const RequestFields& fields, const std::string&) {
    // A given name takes priority, and the offset is then not even read.
    if (const auto name = fields.optionalText("playerName", 1024))
        return Reply::ok("", boardJson(store_.pageAround(*name)));
    // Any offset is clamped into the board; past the end is the last page.
    const double offset =
        std::clamp(fields.optionalNumber("scoreboardOffset").value_or(0), 0.0, 1.0e15);
    // The clamp makes this cast well defined: -5 becomes 0 and 1e300 becomes 1.0e15. A missing
    // offset means 0.
    return Reply::ok("", boardJson(store_.page(static_cast<std::int64_t>(offset))));
}

} // namespace brimvale::server
