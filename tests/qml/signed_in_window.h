#pragma once

#include "account/account_services.h"
#include "account/player_token.h"
#include "account/request_channel.h"
#include "account/save_manager.h"
#include "account/save_record.h"
#include "window_fixture.h"

#include <QJsonObject>
#include <functional>

namespace testing_support {

// The main scene in the real window as a sign-in leaves it: an account on the window's own
// local server, the account store filled with its name, token and fetched record.
class SignedInWindow : public WindowFixture {
protected:
    static inline const QString kName = QStringLiteral("Ann");
    static QString token() { return account::playerToken(QStringLiteral("pw")); }

    // `record` is what the login fetched; its name is the account's.
    void signIn(QJsonObject record = account::newPlayerRecord()) {
        account::AccountServices& accounts = host.accounts();
        account::RequestChannel channel(accounts.server(), QStringLiteral("SignUp"),
                                        QStringLiteral("addPlayer"), nullptr);
        bool added = false;
        QObject::connect(&channel, &account::RequestChannel::completed,
                         [&](bool ok) { added = ok; });
        ASSERT_TRUE(channel.send({{"playerName", kName},
                                  {"playerToken", token()},
                                  {"playerEmail", QStringLiteral("ann@example.org")}}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return added; }, 10000)) << "the account is made";
        account::SaveManager& saves = accounts.saveManager();
        saves.Username = kName;
        saves.Password = token();
        record[QStringLiteral("Username")] = kName;
        saves.FetchedData = record;
        ASSERT_NO_FATAL_FAILURE(showStartedScene(QStringLiteral("main")));
        ASSERT_TRUE(until([&] { return game().CurrentlySaving == 0; }))
            << "the save after the load is answered";
    }

    // Frames, with the server's replies coming in, until `done` holds.
    bool until(const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                frames(1);
                return done();
            },
            10000);
    }

    account::SaveManager& saves() { return host.accounts().saveManager(); }
};

} // namespace testing_support
