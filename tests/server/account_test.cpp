// Accounts, save records and details over real HTTP.
#include "support/database_peek.h"
#include "support/server_harness.h"

#include <gtest/gtest.h>

using namespace brimvale::server;
using namespace brimvale::server::testing;
using nlohmann::json;

namespace {

// Sends account actions to a running server and checks the replies, then reads the result back
// through another action or directly from the database file. Most of the tests share this fixture,
// which gives each its own server and client; they register accounts, change them and look at what
// was kept or refused. ServerNamesStoredBefore starts a server twice on one file instead, because
// it has to edit the stored rows between the two starts. Where a test registers many names it uses
// fresh source addresses, since registrations are limited per address.
class ServerAccounts : public ::testing::Test {
protected:
    RunningServer server;
    TestClient client = server.client();

    json details(const Account& account) { return client.call("getPlayerDetails", account.auth()); }
    // Takes the token, not the password, so a test can also pass a wrong or raw value. False
    // covers any refusal, a wait after too many failures included, and a reply without a success
    // field.
    bool signsIn(const std::string& name, const std::string& token) {
        return client.call("getPlayerRecords", {{"playerName", name}, {"playerToken", token}})
            .value("success", false);
    }
};

TEST_F(ServerAccounts, NewAccountHasNoRecordUntilTheFirstSaveThenGetsItBackUnchanged) {
    const auto account = registerAccount(client, "Epic Apple_42");
    auto reply = client.call("getPlayerRecords", account.auth());
    ASSERT_EQ(reply["success"], true) << reply.dump();
    // The key is looked for before its value is read. On a JSON object that is not const,
    // operator[] adds a missing key as null, so the null check alone would pass even if the server
    // had left the field out.
    EXPECT_TRUE(reply["data"].contains("primaryRecord"));
    EXPECT_TRUE(reply["data"]["primaryRecord"].is_null());

    const json record = fullSaveRecord(1);
    // The two other records go along as null and are accepted, although a null primary record is
    // refused.
    reply =
        client.call("updatePlayerRecords", merged(account.auth(), {{"primaryRecord", record},
                                                                   {"secondaryRecord", nullptr},
                                                                   {"tertiaryRecord", nullptr}}));
    ASSERT_EQ(reply["success"], true) << reply.dump();
    EXPECT_EQ(client.call("getPlayerRecords", account.auth())["data"]["primaryRecord"], record);
}

TEST_F(ServerAccounts, SaveReplacesTheRecordWhole) {
    const auto account = registerAccount(client, "Whole");
    client.call("updatePlayerRecords",
                merged(account.auth(), {{"primaryRecord", {{"Gold", 5}, {"Old", 1}}}}));
    client.call("updatePlayerRecords", merged(account.auth(), {{"primaryRecord", {{"Gold", 6}}}}));
    // Had the server merged the two saves, "Old" would still be there beside the new "Gold".
    EXPECT_EQ(client.call("getPlayerRecords", account.auth())["data"]["primaryRecord"],
              json({{"Gold", 6}}));
}

TEST_F(ServerAccounts, SaveRecordMustBeAnObjectOfBoundedSize) {
    const auto account = registerAccount(client, "Bounded");
    // The default of true in value() makes a reply without a success field fail the test instead
    // of passing as a refusal.
    for (const json& bad : {json(nullptr), json(5), json::array({1}), json("text")})
        EXPECT_EQ(
            client.call("updatePlayerRecords", merged(account.auth(), {{"primaryRecord", bad}}))
                .value("success", true),
            false)
            << bad.dump();
    // One field of 300 * 1024 = 307200 characters makes a valid object that is too large, so size
    // is the one reason left to refuse it.
    const auto tooLarge = client.call(
        "updatePlayerRecords",
        merged(account.auth(), {{"primaryRecord", {{"Log", std::string(300 * 1024, 'a')}}}}));
    EXPECT_EQ(tooLarge["success"], false);
    EXPECT_EQ(tooLarge["message"], "The save record is too large.");
    // None of the five refused saves may leave anything behind; the account is still as new.
    EXPECT_TRUE(client.call("getPlayerRecords", account.auth())["data"]["primaryRecord"].is_null());
}

TEST_F(ServerAccounts, EveryAccountActionRefusesAWrongTokenWithAMessage) {
    const auto account = registerAccount(client, "Guarded");
    // A real record is stored first, so a write that slipped through with the wrong token would
    // show as 999 in place of 1.
    client.call("updatePlayerRecords", merged(account.auth(), {{"primaryRecord", {{"Gold", 1}}}}));
    const std::string wrong = tokenOf("not the password");
    // The token is well formed and merely wrong, so the refusal comes from checking it and not
    // from its format.
    const json asWrong = {{"playerName", account.name}, {"playerToken", wrong}};
    // The token and name changes carry their credentials in other fields, so they are written out
    // in full. The last attempt pairs a valid token with an unknown name and must get the same
    // message, which keeps a reply from telling whether a name exists.
    const struct {
        const char* action;
        json fields;
    } attempts[] = {
        {"getPlayerRecords", asWrong},
        {"updatePlayerRecords", merged(asWrong, {{"primaryRecord", {{"Gold", 999}}}})},
        {"getPlayerDetails", asWrong},
        {"updatePlayerDetails", merged(asWrong, {{"playerEmail", "thief@example.org"}})},
        {"updatePlayerToken",
         {{"playerName", account.name},
          {"currentPlayerToken", wrong},
          {"newPlayerToken", tokenOf("stolen")}}},
        {"updatePlayerName",
         {{"playerToken", wrong}, {"currentPlayerName", account.name}, {"newPlayerName", "Mine"}}},
        {"getPlayerRecords", {{"playerName", "Nobody"}, {"playerToken", account.token}}},
    };
    // Six of the seven attempts fail on "Guarded", as many as are answered with this message
    // before the wait replaces it. One more attempt on that account would get the wait message and
    // fail the check below.
    for (const auto& attempt : attempts) {
        const auto reply = client.call(attempt.action, attempt.fields);
        EXPECT_EQ(reply["success"], false) << attempt.action;
        EXPECT_EQ(reply["message"], "Wrong name or password.") << attempt.action;
    }
    // Read beside the server: the account is held off by now after so many failures.
    DatabasePeek db(server.databasePath());
    EXPECT_EQ(db.value("SELECT record FROM records"), R"({"Gold":1})");
    // Comparing the whole table shows that the name and e-mail are unchanged and that no row was
    // added.
    EXPECT_EQ(db.rows("SELECT name, email FROM players"),
              (std::vector<std::vector<std::string>>{{"Guarded", "1"}}));
}

TEST_F(ServerAccounts, TokenIsTheSha256OfThePasswordAndIsStoredOnlyHashed) {
    // A fixed digest pins down both the hash and its lower-case hex form, so tokenOf() is not
    // tested only against itself.
    EXPECT_EQ(tokenOf("password"),
              "5e884898da28047151d0e56f8dc6292773603d0d6aabbdd62a11ef721d1542d8");
    const auto account = registerAccount(client, "Hashed", "password");
    EXPECT_TRUE(signsIn("Hashed", account.token));
    // The password itself is not a valid token, even for the account it belongs to.
    EXPECT_FALSE(signsIn("Hashed", "password"));

    DatabasePeek db(server.databasePath());
    // Every stored value is searched, not just the hash column. The digest is looked for in upper
    // case too, because find() tells the cases apart.
    for (const auto& value : db.everything()) {
        EXPECT_EQ(value.find(account.token), std::string::npos) << value;
        EXPECT_EQ(value.find("5E884898DA28047151D0E56F8DC6292773603D0D6AABBDD62A11EF721D1542D8"),
                  std::string::npos);
    }
    // rfind() with position 0 can match only at the start, so a result of 0 means that the hash
    // begins with the Argon2id marker.
    EXPECT_EQ(
        db.value("SELECT token_hash FROM players WHERE name = 'Hashed'").rfind("$argon2id$", 0),
        0u);
}

TEST_F(ServerAccounts, ScoreUploadNeverTakesTheFlagAndTheEmailFormKeepsFlagAndAscensions) {
    const auto account = registerAccount(client, "Flagged");
    // The flag is written straight into the database because the upload below must not be able to
    // change it.
    DatabasePeek(server.databasePath())
        .execute(
            "UPDATE players SET flag = '{\"banned\":false,\"note\":2}' WHERE name = 'Flagged'");
    const json storedFlag = {{"banned", false}, {"note", 2}};

    // The score upload echoes the flag as fetched; a changed echo must not stick.
    auto reply =
        client.call("updatePlayerDetails",
                    merged(account.auth(), {{"playerEmail", "1"},
                                            {"playerTitle", "[color=white]The Traveller[/color]"},
                                            {"playerScore", 1234},
                                            {"playerAscensions", 3},
                                            {"playerFlag", 0}}));
    ASSERT_EQ(reply["success"], true) << reply.dump();
    // The upload sent 0 and succeeded, so a differing flag is ignored rather than refused.
    EXPECT_EQ(details(account)["data"]["playerFlag"], storedFlag);

    // The profile's e-mail form sends no ascensions and no flag.
    reply =
        client.call("updatePlayerDetails",
                    merged(account.auth(), {{"playerEmail", "me@example.org"},
                                            {"playerTitle", "[color=white]The Traveller[/color]"},
                                            {"playerScore", 1300}}));
    ASSERT_EQ(reply["success"], true);
    EXPECT_FALSE(reply["message"].get<std::string>().empty());
    // The whole object is compared, which also shows that details hold neither score nor
    // ascensions. Those are read from the scoreboard further down.
    EXPECT_EQ(details(account)["data"],
              json({{"playerEmail", "me@example.org"},
                    {"playerFlag", storedFlag},
                    {"playerTitle", "[color=white]The Traveller[/color]"}}));

    // Only the fields a request carries change: a score alone keeps e-mail and title.
    ASSERT_EQ(client.call("updatePlayerDetails",
                          merged(account.auth(), {{"playerScore", 1400}}))["success"],
              true);
    EXPECT_EQ(details(account)["data"],
              json({{"playerEmail", "me@example.org"},
                    {"playerFlag", storedFlag},
                    {"playerTitle", "[color=white]The Traveller[/color]"}}));
    const auto board = client.call("getScoreboard", {{"scoreboardOffset", 0}})["data"]["players"];
    ASSERT_EQ(board.size(), 1u);
    // The 3 dates from the first upload. The two later ones sent no ascensions, and a missing
    // field must not reset the count to 0.
    EXPECT_EQ(board[0]["playerAscensions"], 3);
    EXPECT_EQ(board[0]["playerScore"], 1400);

    // A flag written by hand that is not JSON still comes back, as its text.
    DatabasePeek(server.databasePath())
        .execute("UPDATE players SET flag = 'banned' WHERE name = 'Flagged'");
    // Text that does not parse as JSON is handed back as a JSON string, so the details can still
    // be read.
    EXPECT_EQ(details(account)["data"]["playerFlag"], "banned");
}

TEST_F(ServerAccounts, DetailsMustBeValuesTheGameCanReach) {
    const auto account = registerAccount(client, "Honest");
    const std::string dragon =
        "[color=gold]The Dragon[img=25x25]assets/seasonal/chinese/dragon.png[/img][/color]";
    // Each refused case carries a single field, so that field must be the reason. The titles fail
    // for foreign markup, an unclosed color tag and a missing color tag, while an empty title is
    // accepted.
    const struct {
        json fields;
        bool accepted;
    } cases[] = {
        {{{"playerScore", -5}}, false},
        {{{"playerScore", 1e300}}, false},
        {{{"playerScore", "12"}}, false},
        {{{"playerAscensions", -1}}, false},
        {{{"playerAscensions", 2.5}}, false},
        {{{"playerAscensions", 2000000}}, false},
        {{{"playerTitle", "[img=4000x4000]x.png[/img][color=red]ADMIN"}}, false},
        {{{"playerTitle", "[color=white]The Traveller"}}, false},
        {{{"playerTitle", "The Traveller"}}, false},
        {{{"playerScore", 0}, {"playerAscensions", 0}, {"playerTitle", ""}}, true},
        {{{"playerTitle", "[color=yellow]The Test[/color]"}}, true},
        {{{"playerScore", 16777216 * 10}, {"playerAscensions", 12}, {"playerTitle", dragon}}, true},
    };
    // The cases run in order on one account, and the last accepted one decides what the scoreboard
    // shows afterwards. A new accepted case at the end would change the values expected below.
    for (const auto& c : cases) {
        const auto reply = client.call("updatePlayerDetails", merged(account.auth(), c.fields));
        EXPECT_EQ(reply["success"], c.accepted) << c.fields.dump() << ": " << reply.dump();
        if (!c.accepted) EXPECT_FALSE(reply["message"].get<std::string>().empty());
    }
    // Only the accepted values were kept.
    const auto row = client.call("getScoreboard", {{"scoreboardOffset", 0}})["data"]["players"][0];
    // This is 16777216 * 10 from the last case, kept exactly.
    EXPECT_EQ(row["playerScore"], 167772160);
    EXPECT_EQ(row["playerAscensions"], 12);
    EXPECT_EQ(row["playerTitle"], dragon);
}

TEST_F(ServerAccounts, PasswordChangeByEmailAloneIsRefused) {
    const auto account = registerAccount(client, "Victim");
    client.call("updatePlayerDetails", merged(account.auth(), {{"playerEmail", "v@example.org"}}));
    const std::string stolen = tokenOf("attacker");
    // The new token is sent as playerToken with no current token beside it. The e-mail is the
    // right one, so the refusal is due to the missing proof alone.
    const auto reply = client.call(
        "updatePlayerToken",
        {{"playerName", "Victim"}, {"playerEmail", "v@example.org"}, {"playerToken", stolen}});
    EXPECT_EQ(reply["success"], false);
    EXPECT_NE(reply["message"].get<std::string>().find("current password"), std::string::npos)
        << reply.dump();
    // Both sides are checked: the old token still works and the new one was not taken over.
    EXPECT_TRUE(signsIn("Victim", account.token));
    EXPECT_FALSE(signsIn("Victim", stolen));
}

TEST_F(ServerAccounts, OlderPasswordFormWorksWithTheCurrentPasswordAndTheEmail) {
    const auto account = registerAccount(client, "Older");
    // In this form playerToken holds the new token and currentPlayerToken the old one. The e-mail
    // "1" is what the account has had since registration.
    const json older = {{"playerName", "Older"},
                        {"playerEmail", "1"},
                        {"currentPlayerToken", account.token},
                        {"playerToken", tokenOf("second")}};
    // The wrong e-mail has to be tried first. Once the change succeeds, the current token in this
    // request is out of date and would be refused for that reason instead.
    EXPECT_EQ(
        client.call("updatePlayerToken", merged(older, {{"playerEmail", "x@y.z"}}))["success"],
        false)
        << "the e-mail must still match";
    EXPECT_EQ(client.call("updatePlayerToken", older)["success"], true);
    EXPECT_FALSE(signsIn("Older", account.token));
    EXPECT_TRUE(signsIn("Older", tokenOf("second")));
}

TEST_F(ServerAccounts, NewPasswordFormReplacesTheToken) {
    const auto account = registerAccount(client, "Changer");
    // The sign-in comes before the change on purpose: if the server went on trusting a token it
    // had verified earlier, the old one would still be accepted below.
    EXPECT_TRUE(signsIn("Changer", account.token)); // remembered as verified
    const auto reply = client.call("updatePlayerToken", {{"playerName", "Changer"},
                                                         {"currentPlayerToken", account.token},
                                                         {"newPlayerToken", tokenOf("new one")}});
    ASSERT_EQ(reply["success"], true) << reply.dump();
    EXPECT_FALSE(signsIn("Changer", account.token));
    EXPECT_TRUE(signsIn("Changer", tokenOf("new one")));
}

TEST_F(ServerAccounts, RenameKeepsTheAccountAndNamesStayUniqueIgnoringCase) {
    const auto first = registerAccount(client, "First");
    registerAccount(client, "Second");
    client.call("updatePlayerRecords", merged(first.auth(), {{"primaryRecord", {{"Gold", 7}}}}));
    // The token is that of the first account throughout, while the current name is passed in,
    // because it changes from one successful rename to the next. Refused renames leave "First"
    // valid for the next call.
    auto rename = [&](const std::string& from, const std::string& to) {
        return client.call(
            "updatePlayerName",
            {{"playerToken", first.token}, {"currentPlayerName", from}, {"newPlayerName", to}});
    };
    const auto taken = rename("First", "SECOND");
    EXPECT_EQ(taken["success"], false);
    EXPECT_EQ(taken["message"], "That name is already taken.");
    EXPECT_EQ(rename("First", "Bad[name]")["success"], false);
    EXPECT_EQ(rename("First", "FIRST")["success"], true) << "a new case of one's own name";
    // The stored name is "FIRST" by now, so giving it as "first" shows that the current name is
    // matched ignoring case.
    EXPECT_EQ(rename("first", "Renamed")["success"], true);
    EXPECT_FALSE(signsIn("First", first.token));
    // The record was saved under the old name; finding it under the new one shows that it belongs
    // to the account and not to the name.
    EXPECT_EQ(
        client.call("getPlayerRecords", {{"playerName", "Renamed"},
                                         {"playerToken", first.token}})["data"]["primaryRecord"],
        json({{"Gold", 7}}));
}

TEST_F(ServerAccounts, NameRules) {
    const struct {
        // A std::string can hold the zero byte of one case. That case gives its length, 8, because
        // a plain literal would end after "nul".
        std::string name;
        bool accepted;
    } cases[] = {
        // Generated names: adjective, noun, separator (maybe none), 0 to 10000.
        {"ElatedBagel_10000", true},
        {"EpicFiretruck0", true},
        {"ZanyYo-yo/5", true},
        {"BraveTeddy$77", true},
        {"Jollyrope*9", true},
        {"OddCDx123", true},
        {"Corvina :3", true},
        {"Ünïcödé Näme", true},
        {std::string(32, 'a'), true},
        {"", false},
        {std::string(33, 'b'), false},
        {"tab\there", false},
        {"new\nline", false},
        {std::string("nul\0byte", 8), false},
        {"[color=red]Admin", false},
        {"Admin]", false},
        {"ELATEDBAGEL_10000", false}, // taken by the first case, ignoring case
        // Look-alikes of a name that is taken, and names that hide or pad characters.
        {"Victim", true},
        {"Vict\u0456m", false},  // Cyrillic i
        {"Vic\u200btim", false}, // zero-width space
        {"\u202eVictim", false}, // right-to-left override
        {"\ufeffVictim", false}, // byte order mark
        {"\uff36ictim", false},  // full-width V: NFKC makes it Victim
        {" Victim", false},
        {"Victim ", false},
        {"  ", false},
        {"\u3000", false}, // ideographic space: NFKC is a space
        {"Two  Spaces", false},
        {"VICTIM", false},
        {"\u00dcN\u00cfC\u00d6D\u00c9 N\u00c4ME", false}, // the case of "Ünïcödé Näme"
        {"Stra\u00dfe", true},
        {"STRASSE", false}, // full case folding: ß is ss
        {"Victim Two", true},
    };
    // Twelve of the cases are accepted, more than the five registrations one address may make. A
    // fresh address for each keeps the limit from refusing a valid name.
    for (const auto& c : cases) {
        const auto reply = TestClient(server.port(), freshSourceAddress())
                               .call("addPlayer", {{"playerName", c.name},
                                                   {"playerToken", tokenOf("pw")},
                                                   {"playerEmail", "1"}});
        EXPECT_EQ(reply["success"], c.accepted) << c.name << ": " << reply.dump();
        // A refusal must also say something to the player, whatever rule it comes from.
        if (!c.accepted) EXPECT_FALSE(reply["message"].get<std::string>().empty());
    }
    EXPECT_TRUE(signsIn("elatedbagel_10000", tokenOf("pw"))) << "names match ignoring case";
    // The lookup uses lower case, but the row must show the capitals that were typed: matching
    // ignores case while the stored name keeps it.
    const auto rows = client.call("getScoreboard", {{"playerName", "epicfiretruck0"}})["data"];
    EXPECT_EQ(rows["playerFound"], true);
    // Other accounts can appear on the same page, so the name is searched for in the returned rows
    // instead of being expected at a fixed place.
    bool storedAsTyped = false;
    for (const auto& row : rows["players"])
        storedAsTyped |= row["playerName"] == "EpicFiretruck0";
    EXPECT_TRUE(storedAsTyped);
}

TEST_F(ServerAccounts, LookAlikeAndInvisibleNamesAreRefusedAtRegistrationAndRename) {
    for (const char* name : {"Mallory", "paypal", "Olga0", "Victim"})
        registerAccount(client, name);
    const auto renamer = registerAccount(client, "Renamer");
    const std::string taken = "That name is already taken.";
    const std::string unusable = "Names can only use letters, digits, spaces and common signs.";
    const std::string letterless = "Names need at least one letter or digit.";
    // The expected message tells which rule refused the name: its likeness to a taken one, a
    // character that is not allowed, or the lack of any letter or digit.
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"MaIlory", taken},                                 // capital I for l
        {"maIlory", taken},                                 // and in another case
        {"paypaI", taken},                                  //
        {"OlgaO", taken},                                   // capital O for 0
        {"Victim\u2800", unusable},                         // a blank braille pattern
        {"\u3164", unusable},                               // the Hangul filler
        {"\u2800", unusable},       {"\u0301", letterless}, // a lone combining accent
        {"-_-", letterless},
    };
    for (const auto& c : cases) {
        // A fresh address keeps the registration limit out of the way; its message would otherwise
        // replace the one expected here.
        const auto added = TestClient(server.port(), freshSourceAddress())
                               .call("addPlayer", {{"playerName", c.name},
                                                   {"playerToken", tokenOf("pw")},
                                                   {"playerEmail", "1"}});
        EXPECT_EQ(added["success"], false) << c.name;
        EXPECT_EQ(added["message"], c.message) << c.name;
        // The same name goes through the rename as well, so both ways to get a name must give the
        // same answer. Each rename is refused, so "Renamer" stays the current name for the next
        // case.
        const auto renamed = client.call("updatePlayerName", {{"playerToken", renamer.token},
                                                              {"currentPlayerName", "Renamer"},
                                                              {"newPlayerName", c.name}});
        EXPECT_EQ(renamed["success"], false) << c.name;
        EXPECT_EQ(renamed["message"], c.message) << c.name;
    }
    EXPECT_TRUE(signsIn("Renamer", renamer.token));
    // "Olga1" differs from the taken "Olga0" in one digit but does not look like it, so the rule
    // must let it through.
    EXPECT_EQ(client.call("updatePlayerName", {{"playerToken", renamer.token},
                                               {"currentPlayerName", "Renamer"},
                                               {"newPlayerName", "Olga1"}})["success"],
              true);
}

// Names stored before the look-alike rules, as an earlier version kept them: no skeletons,
// keys folded for ASCII only. "Vict\u0456m" (a Cyrillic i) is the look-alike of "Victim" and
// "MaIlory" (a capital I) the look-alike of "Mallory".
class ServerNamesStoredBefore : public ::testing::Test {
protected:
    // Prepares the stored state in three steps: one server creates the file and four accounts, the
    // file is then edited, and a second server starts on it. The tests talk to the second one.
    void SetUp() override {
        config.databasePath = (dir.path() / "players.sqlite").string();
        config.developerToken = developerToken();
        {
            // The inner block ends this server before its database is edited.
            GameServer first(config);
            // A failed ASSERT leaves SetUp() and GoogleTest then skips the test body, so no test
            // runs without a started server.
            ASSERT_TRUE(first.start()) << first.error();
            TestClient client(first.port());
            victim = registerAccount(client, "Victim", "one");
            // This account and "Capital" register under harmless names, since their look-alike
            // names would be refused. They get those names in the database below, so the tests
            // take only the token from the Account and type the name out.
            legacy = registerAccount(client, "Legacy", "two");
            mallory = registerAccount(client, "Mallory", "three");
            capitalI = registerAccount(client, "Capital", "four");
        }
        {
            // This block closes the database again before the second server opens it.
            DatabasePeek db(config.databasePath);
            db.execute("DROP INDEX IF EXISTS players_lacking_skeleton");
            // SQLite does not drop a column that an index still uses, so the index goes first. The
            // two passes remove name_skeleton and name_typed_skeleton.
            for (const char* skeleton : {"skeleton", "typed_skeleton"}) {
                db.execute(std::string("DROP INDEX players_by_") + skeleton);
                db.execute(std::string("ALTER TABLE players DROP COLUMN name_") + skeleton);
            }
            db.execute("UPDATE players SET name = 'Vict\u0456m', name_key = 'vict\u0456m'"
                       " WHERE name = 'Legacy'");
            db.execute("UPDATE players SET name = 'MaIlory', name_key = 'mailory'"
                       " WHERE name = 'Capital'");
        }
        server = std::make_unique<GameServer>(config);
        ASSERT_TRUE(server->start()) << server->error();
    }

    bool signsIn(const std::string& name, const std::string& token) {
        return TestClient(server->port())
            .call("getPlayerRecords", {{"playerName", name}, {"playerToken", token}})
            .value("success", false);
    }
    // The current name is a parameter because the one inside the Account can be out of date after
    // the edits in SetUp().
    json rename(const Account& account, const std::string& from, const std::string& to) {
        return TestClient(server->port())
            .call("updatePlayerName", {{"playerToken", account.token},
                                       {"currentPlayerName", from},
                                       {"newPlayerName", to}});
    }
    // Returns the message for success and refusal alike, so a test compares it with the exact
    // text. A reply without a message gives an empty string, which matches neither.
    std::string registration(const std::string& name) {
        return TestClient(server->port(), freshSourceAddress())
            .call("addPlayer",
                  {{"playerName", name}, {"playerToken", tokenOf("x")}, {"playerEmail", "1"}})
            .value("message", "");
    }

    // Members are destroyed in reverse order, so the server goes before the directory that holds
    // its database. Moving the server above the directory would turn that round.
    TempDir dir;
    ServerConfig config;
    Account victim, legacy, mallory, capitalI;
    std::unique_ptr<GameServer> server;
};

// Both of two look-alikes keep signing in, each under the name its player types.
TEST_F(ServerNamesStoredBefore, BothOfTwoLookAlikesStillSignIn) {
    EXPECT_TRUE(signsIn("Victim", victim.token));
    EXPECT_TRUE(signsIn("victim", victim.token));
    EXPECT_TRUE(signsIn("Vict\u0456m", legacy.token));
    EXPECT_TRUE(signsIn("Mallory", mallory.token));
    // "MaIlory" and "Mallory" look the same but have different keys, so each token must be checked
    // against its own account.
    EXPECT_TRUE(signsIn("MaIlory", capitalI.token));
    EXPECT_TRUE(signsIn("maIlory", capitalI.token));
    for (const char* lookalike : {"VICTIM", "MALLORY", "MAIlORY"})
        EXPECT_EQ(registration(lookalike), "That name is already taken.") << lookalike;
}

// The first of two look-alikes held the skeleton both share. When it renames, the second takes
// the skeleton over: a newcomer cannot then take the first's old name beside the second's.
TEST_F(ServerNamesStoredBefore, WhenTheFirstOfTwoLookAlikesRenamesTheSecondKeepsItsLookAlikesOut) {
    // Both accounts that came first give up their names, so that just the second of each pair is
    // left to keep newcomers out.
    ASSERT_EQ(rename(mallory, "Mallory", "Moved")["success"], true);
    ASSERT_EQ(rename(victim, "Victim", "Went")["success"], true);
    // "Mallory" and "Victim" are no longer anyone's exact name. What refuses them now is their
    // likeness to the two accounts that stayed.
    for (const char* lookalike : {"Mallory", "Victim", "VICTIM"})
        EXPECT_EQ(registration(lookalike), "That name is already taken.") << lookalike;
    EXPECT_TRUE(signsIn("MaIlory", capitalI.token));
    EXPECT_TRUE(signsIn("Vict\u0456m", legacy.token));
    // The second can rename too, and its look-alike skeletons go with it.
    EXPECT_EQ(rename(capitalI, "MaIlory", "Capital")["success"], true);
    EXPECT_TRUE(signsIn("Capital", capitalI.token));
    // With both look-alikes renamed, nothing resembles this name any more. A skeleton left behind
    // by either rename would keep it blocked.
    EXPECT_EQ(registration("Mallory"), "Account created.");
}

TEST_F(ServerAccounts, ARegistrationNeedsAWellFormedToken) {
    // Each value breaks the format in one way: a raw password, 64 characters that are not hex
    // digits, a digest one character short at 63, and 64 hex digits in upper case.
    for (const std::string& token : {std::string("password"), std::string(64, 'G'),
                                     tokenOf("x").substr(1), std::string(64, 'A')}) {
        const auto reply = client.call(
            "addPlayer", {{"playerName", "Tok"}, {"playerToken", token}, {"playerEmail", "1"}});
        EXPECT_EQ(reply["success"], false) << token;
    }
}

TEST_F(ServerAccounts, SqlInAPlayerNameIsStoredAsPlainText) {
    // Pasted into a statement unescaped, the quote would end the string and the rest would run as
    // SQL.
    const std::string name = "x'); DROP TABLE players;--";
    registerAccount(client, "Bystander");
    const auto account = registerAccount(client, name);
    EXPECT_TRUE(signsIn(name, account.token));
    EXPECT_TRUE(signsIn("Bystander", tokenOf("password")));
    DatabasePeek db(server.databasePath());
    // The count of 2 shows that the table survived and that the name made one ordinary row beside
    // the bystander's.
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM players"), "2");
    // The doubled quote is how SQL writes one quote inside a string, so this looks for the name
    // exactly as it was typed.
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM players WHERE name = 'x''); DROP TABLE players;--'"),
              "1");
}

TEST_F(ServerAccounts, TheLastTenSavesAreKeptAsBackups) {
    const auto account = registerAccount(client, "Backed");
    // Twelve saves are two more than are kept, so the records numbered 1 and 2 must be gone.
    for (int i = 1; i <= 12; ++i)
        ASSERT_EQ(client.call(
                      "updatePlayerRecords",
                      merged(account.auth(), {{"primaryRecord", {{"SaveCounter", i}}}}))["success"],
                  true);
    DatabasePeek db(server.databasePath());
    // Sorting by id puts the oldest backup first, which makes the front number 3 and the back
    // number 12. The newest save is thus among the backups too.
    const auto backups = db.rows("SELECT record FROM record_backups ORDER BY id");
    ASSERT_EQ(backups.size(), 10u);
    EXPECT_EQ(json::parse(backups.front()[0])["SaveCounter"], 3);
    EXPECT_EQ(json::parse(backups.back()[0])["SaveCounter"], 12);
}

} // namespace
