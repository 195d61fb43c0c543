#include "game_actions.h"

#include "player_name.h"

#include <brimvale/server/game_titles.h>

#include <cmath>

namespace brimvale::server {

namespace {

constexpr size_t kMaxLookupBytes = 1024;
constexpr size_t kMaxEmailBytes = 320;
constexpr size_t kMaxTitleBytes = 4096;

const char* const kAccountChanged =
    "Your account was changed by another session. Please log in again.";
const char* const kNameTaken = "That name is already taken.";

// Power is the ten gear slots (each at most 999,999,999, the developer tier) times
// 1 + 0.1 per ascension. A million ascensions (a full run each) is beyond any real
// player, and those slots at that count come to 1.0e15, which a double still holds
// exactly.
constexpr std::int64_t kMaxAscensions = 1000000;
constexpr double kMaxScore = 1.0e15;

std::optional<double> checkedScore(const RequestFields& fields) {
    const auto score = fields.optionalNumber("playerScore");
    if (score && !(*score >= 0 && *score <= kMaxScore))
        throw Refusal{"The score must be a number from 0 to 1000000000000000."};
    return score;
}

std::optional<std::int64_t> checkedAscensions(const RequestFields& fields) {
    std::optional<std::int64_t> ascensions;
    try {
        ascensions = fields.optionalWhole("playerAscensions");
    } catch (const Refusal&) {
        ascensions = -1;
    }
    if (ascensions && (*ascensions < 0 || *ascensions > kMaxAscensions))
        throw Refusal{"The ascensions must be a whole number from 0 to 1000000."};
    return ascensions;
}

std::optional<std::string> checkedTitle(const RequestFields& fields) {
    auto title = fields.optionalText("playerTitle", kMaxTitleBytes);
    if (title && !title->empty() && !titles::isGameTitleText(*title))
        throw Refusal{"That title is not one of the game's titles."};
    return title;
}

void requireGoodName(const std::string& name) {
    if (const auto problem = playerNameProblem(name)) throw Refusal{*problem};
}

} // namespace

PlayerAuth GameActions::signIn(const RequestFields& fields, const char* tokenKey,
                               const std::string& address) {
    return auth_.check(fields.text("playerName", kMaxLookupBytes),
                       fields.text(tokenKey, kMaxLookupBytes), address);
}

Reply GameActions::getPlayerRecords(const RequestFields& fields, const std::string& address) {
    const PlayerAuth who = signIn(fields, "playerToken", address);
    const auto record = store_.record(who.id);
    // A new account has no record yet: that is a success with a null record.
    nlohmann::json stored = record ? nlohmann::json::parse(*record) : nlohmann::json(nullptr);
    return Reply::ok("", {{"primaryRecord", std::move(stored)}});
}

Reply GameActions::updatePlayerRecords(const RequestFields& fields, const std::string& address) {
    const PlayerAuth who = signIn(fields, "playerToken", address);
    const auto& record = fields.value("primaryRecord");
    if (!record.is_object()) throw Refusal{"The save record could not be read."};
    const std::string text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxRecordBytes) throw Refusal{"The save record is too large."};
    if (store_.saveRecord(who, text) != PlayerStore::Outcome::Done) throw Refusal{kAccountChanged};
    return Reply::ok("Saved.");
}

Reply GameActions::getPlayerDetails(const RequestFields& fields, const std::string& address) {
    const PlayerAuth who = signIn(fields, "playerToken", address);
    const auto details = store_.details(who.id);
    if (!details) throw Refusal{kAccountChanged};
    // The flag is set by hand in the database; one that is not JSON goes out as its text
    // rather than spoiling the whole reply.
    auto flag = nlohmann::json::parse(details->flagJson, nullptr, false);
    if (flag.is_discarded()) flag = details->flagJson;
    return Reply::ok("", {{"playerEmail", details->email},
                          {"playerFlag", std::move(flag)},
                          {"playerTitle", details->title}});
}

Reply GameActions::updatePlayerDetails(const RequestFields& fields, const std::string& address) {
    const PlayerAuth who = signIn(fields, "playerToken", address);
    // "playerFlag" is the server's own: an echoed one is ignored.
    DetailsUpdate update;
    update.email = fields.optionalText("playerEmail", kMaxEmailBytes);
    update.title = checkedTitle(fields);
    update.score = checkedScore(fields);
    update.ascensions = checkedAscensions(fields);
    if (store_.updateDetails(who, update) != PlayerStore::Outcome::Done)
        throw Refusal{kAccountChanged};
    return Reply::ok("Your details were updated.");
}

Reply GameActions::changeToken(const PlayerAuth& who, const std::string& newToken) {
    if (store_.updateTokenHash(who, hasher_.hash(newToken)) != PlayerStore::Outcome::Done)
        throw Refusal{kAccountChanged};
    auth_.forget(who.name);
    return Reply::ok("Your password was changed.");
}

Reply GameActions::updatePlayerToken(const RequestFields& fields, const std::string& address) {
    if (fields.has("newPlayerToken")) {
        const std::string newToken = fields.token("newPlayerToken");
        return changeToken(signIn(fields, "currentPlayerToken", address), newToken);
    }
    // The older form proves only the e-mail address, which anyone may know: it must
    // carry the current password as well.
    if (!fields.has("currentPlayerToken"))
        throw Refusal{"To change your password, please enter your current password as well. "
                      "The e-mail address alone is not enough."};
    const std::string newToken = fields.token("playerToken");
    const std::string email = fields.text("playerEmail", kMaxEmailBytes);
    const PlayerAuth who = signIn(fields, "currentPlayerToken", address);
    const auto details = store_.details(who.id);
    if (!details || details->email != email)
        throw Refusal{"That e-mail address does not match this account."};
    return changeToken(who, newToken);
}

Reply GameActions::updatePlayerName(const RequestFields& fields, const std::string& address) {
    const std::string current = fields.text("currentPlayerName", kMaxLookupBytes);
    const std::string typed = fields.text("newPlayerName", kMaxLookupBytes);
    const PlayerAuth who =
        auth_.check(current, fields.text("playerToken", kMaxLookupBytes), address);
    requireGoodName(typed);
    const std::string wanted = normalisedPlayerName(typed);
    switch (store_.rename(who, wanted)) {
    case PlayerStore::Outcome::Done:
        auth_.forget(who.name);
        return Reply::ok("Your name was changed.");
    case PlayerStore::Outcome::NameTaken:
        throw Refusal{kNameTaken};
    case PlayerStore::Outcome::AccountChanged:
        break;
    }
    throw Refusal{kAccountChanged};
}

Reply GameActions::addPlayer(const RequestFields& fields, const std::string& address) {
    const std::string typed = fields.text("playerName", kMaxLookupBytes);
    requireGoodName(typed);
    // Kept in NFKC: the full-width or compatibility form of a letter is that letter.
    const std::string name = normalisedPlayerName(typed);
    const std::string token = fields.token("playerToken");
    const std::string email = fields.text("playerEmail", kMaxEmailBytes);
    // Checked before hashing too, so a taken name costs no hash; add() decides for sure.
    if (store_.find(name)) throw Refusal{kNameTaken};
    // A registration is counted once, where its hash is made.
    TokenHasher::needHashing();
    if (const auto wait = limiter_.registrationWait(address); wait.count() > 0)
        throw Refusal{waitMessage("Too many new accounts from your network.", wait)};
    if (store_.add(name, hasher_.hash(token), email) != PlayerStore::Outcome::Done)
        throw Refusal{kNameTaken};
    return Reply::ok("Account created.");
}

} // namespace brimvale::server
