// The login screen over real HTTP: the local server for the roads a player takes, a scripted
// server for the world replies the local one never gives.
#include "account/account_services.h"
#include "account/loading_screen.h"
#include "account/login_credentials.h"
#include "account/login_handler.h"
#include "account/player_token.h"
#include "account/request_channel.h"
#include "account/save_record.h"
#include "engine/button.h"
#include "engine/check_box.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/label.h"
#include "engine/line_edit.h"
#include "engine/markup.h"
#include "engine/platform.h"
#include "engine/rich_label.h"
#include "fake_http_server.h"
#include "scripted_rng.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using account::AccountServices;
using account::DataFolder;
using account::LoginHandler;
using account::RememberedLogin;
using account::ServerSettings;

// Must stay outside the unnamed namespace: GoogleTest finds PrintTo by argument-dependent lookup,
// and QString lives in the global namespace. Without it a failed comparison would print a list of
// characters instead of the text in quotes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kToken = QStringLiteral("TESTS-123456789");
// The overlay icon drawn at every start: the helmet.
constexpr qint64 kHelmetDraw = 4;
// Readable and writable by its owner, and by nobody else.
bool ownerOnly(const QString& path) {
    // One stray bit is enough to fail: owner read and write alone pass, while the same with
    // ReadGroup added makes p & others non-zero. The ReadUser and WriteUser bits, which Qt may
    // also report for the current user, are left out of the comparison.
    const QFileDevice::Permissions p = QFile::permissions(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    return p.testFlag(QFileDevice::ReadOwner) && p.testFlag(QFileDevice::WriteOwner) &&
           !(p & others);
}

// One login screen at a time on one account side, the way the app runs them.
class LoginScreen {
public:
    // The address has to be known here, because services() hands it over once, when the account
    // side is first built, and does not look at it again.
    explicit LoginScreen(const QString& address = QString()) : address_(address) {}

private:
    // Declared before data, whose initializer calls dir.filePath(). Members are destroyed in
    // reverse order, so the temporary folder also outlasts data.
    QTemporaryDir dir;

public:
    DataFolder data{dir.filePath("user data")};
    AccountServices& services() {
        // Built on the first call and kept afterwards, so the account store and the server
        // connection carry over from one open() to the next while the screen itself is replaced.
        if (!services_)
            services_ = std::make_unique<AccountServices>(ServerSettings{address_, kToken}, data);
        return *services_;
    }
    account::SaveManager& saves() { return services().saveManager(); }
    testing_support::ScriptedRng rng;
    engine::RecordingPlatform platform;
    QStringList scenes; // every scene the screen asked for
    QStringList steps;  // every text the overlay showed
    std::unique_ptr<LoginHandler> screen;

    // A fresh screen, as at program start or after a log-out, with its world reply in.
    LoginHandler& open(bool waitForWorld = true) {
        // The old screen is destroyed before the new one is built. Assigning over it would
        // construct the new one first and leave two alive on the same services for a moment.
        screen.reset();
        scenes.clear();
        screen = std::make_unique<LoginHandler>(engine::Services{loop_, rng, clock_, platform},
                                                saves(), services().server());
        // Both connections are made before _ready(), so whatever the start itself emits is
        // recorded too.
        QObject::connect(screen.get(), &LoginHandler::sceneRequested,
                         [this](const QString& scene) { scenes.append(scene); });
        // Unlike scenes, steps is not emptied by open(). A test that compares the list clears it
        // just before the click it is interested in.
        QObject::connect(&screen->ContactingLabel(), &engine::Label::textChanged,
                         [this] { steps.append(screen->ContactingLabel().text()); });
        // The overlay's gear icon picks its picture first.
        rng.expect(0, 9, kHelmetDraw);
        // Runs after the helmet draw has been scripted, because the overlay makes that draw during
        // the start.
        screen->_ready();
        // Without this wait the world reply is still outstanding, which is how a test gets to look
        // at the contacting overlay while it shows.
        if (waitForWorld) EXPECT_TRUE(settle());
        return *screen;
    }
    // Needs an earlier open(); until then screen is null.
    LoginHandler& s() { return *screen; }
    void frames(int n) { loop_.advance(n); }

    // Waits until no request of the screen is in flight.
    bool settle() {
        // Spins the Qt event loop until the predicate holds and gives false after ten seconds. A
        // test that waits once for a whole chain, such as sign-in followed by a fetch, needs the
        // follow-up request to be under way by the time the predicate is looked at again.
        return QTest::qWaitFor(
            [this] {
                // The list is collected anew at each look and the search is recursive, so channels
                // further down the screen's tree count as well.
                for (auto* channel : screen->findChildren<account::RequestChannel*>())
                    if (channel->busy()) return false;
                return true;
            },
            10000);
    }
    // The player's click on an element below the screen's root.
    void click(const QString& path) {
        auto* button = screen->find<engine::Button>(path);
        // A failed ASSERT leaves this helper only. The calling test goes on with the failure
        // recorded, and the null button is not touched.
        ASSERT_NE(button, nullptr) << path.toStdString();
        button->click();
    }
    // The player's typing: the field's edit handler runs.
    void type(const QString& path, const QString& text) {
        auto* field = screen->find<engine::LineEdit>(path);
        ASSERT_NE(field, nullptr) << path.toStdString();
        // Replaces the whole text instead of adding to it, so typing "x" and then "" leaves the
        // field empty.
        field->setText(text);
    }
    // Registers through the typed registration and comes back to the login form.
    void registerTyped(const QString& name, const QString& password) {
        // Leaves the screen on the login form with the name filled in, so a sign-in click can
        // follow directly without typing anything.
        click("LoginWindow/SelectOption/RegisterButton");
        type("LoginWindow/Register/RegisterUsername", name);
        type("LoginWindow/Register/RegisterPassword", password);
        type("LoginWindow/Register/ConfirmPassword", password);
        click("LoginWindow/Register/RegisterAccountButton");
        ASSERT_TRUE(settle());
        // Success is reported on the login form's label, a refusal on the registration form's. The
        // check therefore reads the first and prints the second when it fails.
        ASSERT_EQ(s().ErrorCode().text(), "[center][color=green]Account created")
            << s().RegisterErrorCode().text().toStdString();
    }
    // The optional is empty when there is no such file, which lets a test use the result directly
    // as a check that nothing was written.
    std::optional<QJsonObject> file(const QString& name) { return data.readObject(name); }

private:
    QString address_;
    std::unique_ptr<AccountServices> services_;
    engine::FrameLoop loop_;
    engine::ManualClock clock_;
};

// Takes one player along the whole road against the local server: world reply, registration,
// sign-in, the first record, main scene. The later tests build on these steps and look at single
// branches.
TEST(LoginScreen, ANewAccountGoesFromTypedRegistrationThroughItsFirstRecordToTheMainScene) {
    LoginScreen t;
    LoginHandler& s = t.open();
    EXPECT_FALSE(s.SigninButton().disabled());
    EXPECT_FALSE(s.ContactingServer().visible());
    // The label that later carries errors and "Account created" starts out with the version text.
    EXPECT_EQ(s.ErrorCode().text(), "[center]Version Number\nRelease 1.61");
    // The world reply is kept in the account store, so it can still be read there once the screen
    // has moved on.
    EXPECT_TRUE(t.saves().ServerTime.toObject().contains("preferredVersion"));
    EXPECT_EQ(s.LoginWindow().size(), LoginHandler::kLoginSize);
    EXPECT_TRUE(s.SelectOption().visible());

    t.registerTyped("Ann", "first password");
    EXPECT_TRUE(s.LoginForm().visible());
    EXPECT_FALSE(s.Register().visible());
    EXPECT_FALSE(s.SelectOption().visible());
    EXPECT_EQ(s.LoginUsername().text(), "Ann");
    EXPECT_EQ(s.LoginPassword().text(), "");
    EXPECT_FALSE(t.file(RememberedLogin::kFileName)) << "nothing remembered unasked";

    // Name and token still hold the new account: sign-in works at once.
    t.steps.clear();
    t.click("LoginWindow/Login/SigninButton");
    ASSERT_TRUE(t.settle());
    // settle() proves only that the channels are idle. This lets events still queued behind the
    // last reply run before the requested scenes are read.
    QCoreApplication::processEvents();
    ASSERT_EQ(t.scenes, QStringList{"main"}) << s.ErrorCode().text().toStdString();
    // The account is new and has no record, hence the profile step between the sign-in and the
    // fetch. An account that has one skips it, as the second sign-in of the older-save test shows.
    EXPECT_EQ(t.steps, (QStringList{"Logging\nIn", "Creating\nProfile", "Fetching\nSave"}));

    account::SaveManager& saves = t.saves();
    QJsonObject expected = account::newPlayerRecord();
    expected["Username"] = "Ann";
    EXPECT_EQ(saves.FetchedData, expected) << "the new-player record went up and came back";
    EXPECT_EQ(saves.Username, "Ann");
    // The store holds the token derived from the password, not the password as typed.
    EXPECT_EQ(saves.Password, account::playerToken("first password"));
    EXPECT_EQ(saves.Email, "1");
    EXPECT_FALSE(t.file(RememberedLogin::kFileName));
}

TEST(LoginScreen, TheContactingOverlayTurnsOneGearIconADegreeAFrameWhileItShows) {
    LoginScreen t;
    // Opened without waiting for the world reply, so that the overlay is still up when the frames
    // run.
    LoginHandler& s = t.open(false);
    auto* helmet = s.find<account::ServerHelmet>("ContactingServer/serverhelmet");
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->texture(), "assets/helmeticon.png"); // the fifth of the ten
    ASSERT_TRUE(s.ContactingServer().visible());
    // Thirty frames at one degree each bring the icon to 30. The second run of thirty, after the
    // overlay has gone, must leave it at 30, so the turning is tied to the overlay being visible.
    t.frames(30);
    EXPECT_DOUBLE_EQ(helmet->rotation(), 30);
    ASSERT_TRUE(t.settle());
    ASSERT_FALSE(s.ContactingServer().visible());
    t.frames(30);
    EXPECT_DOUBLE_EQ(helmet->rotation(), 30);
    EXPECT_EQ(helmet->texture(), "assets/helmeticon.png");
}

TEST(LoginScreen, ARefusedSignInKeepsThePreviousRememberedLogin) {
    LoginScreen t;
    t.open();
    t.registerTyped("Bea", "right one");
    // Ticking the box before signing in is what makes this sign-in write the remembered file.
    t.click("LoginWindow/Login/RememberDetails");
    t.click("LoginWindow/Login/SigninButton");
    ASSERT_TRUE(t.settle());
    ASSERT_EQ(t.scenes, QStringList{"main"});
    const QString credentials = t.data.filePath(RememberedLogin::kFileName);
    EXPECT_TRUE(ownerOnly(credentials));
    // The comparison covers the whole object, so any further key in the file, such as a clear
    // password, would fail it.
    const QJsonObject remembered{{"Username", "Bea"},
                                 {"PlayerToken", account::playerToken("right one")}};
    EXPECT_EQ(t.file(RememberedLogin::kFileName), remembered);

    // The next start opens the login form from the file; the password field stays empty.
    LoginHandler& s = t.open();
    EXPECT_TRUE(s.LoginForm().visible());
    EXPECT_EQ(s.LoginUsername().text(), "Bea");
    EXPECT_EQ(s.LoginPassword().text(), "");
    EXPECT_TRUE(s.RememberDetails().checked());
    // The visible field stays empty while the member carries the token from the file, so the
    // player can sign in without typing.
    EXPECT_EQ(s.Password, account::playerToken("right one"));

    struct Attempt {
        const char* name;
        const char* password;
    };
    // A wrong password for a known name, then a known password under an unknown name. The remember
    // box is still ticked from the file, so a write made before the server's answer would show up
    // as a changed file.
    for (const Attempt& a : {Attempt{"Bea", "wrong"}, Attempt{"Nobody", "right one"}}) {
        t.type("LoginWindow/Login/Username", a.name);
        t.type("LoginWindow/Login/Password", a.password);
        t.click("LoginWindow/Login/SigninButton");
        ASSERT_TRUE(t.settle());
        // open() emptied the list, so the "main" of the first sign-in does not count here.
        EXPECT_TRUE(t.scenes.isEmpty()) << a.name;
        EXPECT_FALSE(s.ContactingServer().visible());
        EXPECT_TRUE(s.ErrorCode().text().startsWith("[center][color=red]"));
        // Longer than the bare markup means that some reason follows it. The server's wording
        // itself is left open.
        EXPECT_GT(s.ErrorCode().text().size(), QString("[center][color=red]").size());
        EXPECT_EQ(t.file(RememberedLogin::kFileName), remembered) << a.name;
    }
}

TEST(LoginScreen, AnEarlierFileWithTheClearPasswordIsConvertedToTheTokenForm) {
    LoginScreen t;
    t.open();
    t.registerTyped("Cid", "open sesame");
    const QString token = account::playerToken("open sesame");
    const QJsonObject converted{{"Username", "Cid"}, {"PlayerToken", token}};
    // The earlier form, and a file that holds both (the token wins, the password goes).
    for (const QJsonObject& earlier :
         {QJsonObject{{"Username", "Cid"}, {"Password", "open sesame"}},
          QJsonObject{{"Username", "Cid"}, {"PlayerToken", token}, {"Password", "other"}}}) {
        // Written before open(), because the screen reads the remembered file while it starts.
        ASSERT_TRUE(t.data.writeObject(RememberedLogin::kFileName, earlier));
        LoginHandler& s = t.open();
        EXPECT_EQ(t.file(RememberedLogin::kFileName), converted) << "rewritten at once";
        EXPECT_TRUE(ownerOnly(t.data.filePath(RememberedLogin::kFileName)));
        EXPECT_EQ(s.Password, token);
        EXPECT_EQ(s.LoginPassword().text(), "");
    }

    // This is the screen of the second round, whose file also held the password "other". Signing
    // in without typing shows that the kept token is the one the server accepts.
    LoginHandler& s = *t.screen;
    t.click("LoginWindow/Login/SigninButton");
    ASSERT_TRUE(t.settle());
    EXPECT_EQ(t.scenes, QStringList{"main"}) << s.ErrorCode().text().toStdString();
    EXPECT_EQ(t.file(RememberedLogin::kFileName), converted);
}

TEST(LoginScreen, AnUnreadableRememberedFileStartsOnTheOptionScreen) {
    // Four ways to be unusable: not JSON at all, JSON that is an array, an object without a token,
    // and a name that is a number. The last two parse well, so the fields have to be checked one
    // by one.
    for (const QByteArray& content :
         {QByteArray("not json"), QByteArray("[1,2]"), QByteArray(R"({"Username":"Ann"})"),
          QByteArray(R"({"Username":7,"PlayerToken":"x"})")}) {
        // A new fixture per content gives each case its own folder and account store, so nothing
        // remembered in one round reaches the next.
        LoginScreen t;
        // Nothing has been stored in the user data folder yet, and opening a file for writing does
        // not create missing folders.
        QDir().mkpath(t.data.path());
        QFile file(t.data.filePath(RememberedLogin::kFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the bytes to disk before the screen reads them.
        file.close();
        LoginHandler& s = t.open();
        EXPECT_TRUE(s.SelectOption().visible()) << content.toStdString();
        EXPECT_FALSE(s.RememberDetails().checked());
        EXPECT_TRUE(s.Password.isEmpty());
    }
}

TEST(LoginScreen, TheOlderLocalSaveBecomesTheFirstRecordAndGoesOnceTheServerHasIt) {
    LoginScreen t;
    // The older save names another player and holds just two values, so the checks below can tell
    // what is taken from the file, what comes from the account and what is filled in.
    ASSERT_TRUE(t.data.writeObject(account::SaveManager::kOlderSaveName,
                                   {{"Username", "Someone Else"}, {"Gold", 777}, {"Axe", 7}}));
    t.open();
    t.registerTyped("Dee", "pw");
    t.steps.clear();
    t.click("LoginWindow/Login/SigninButton");
    ASSERT_TRUE(t.settle());
    ASSERT_EQ(t.scenes, QStringList{"main"});
    EXPECT_EQ(t.steps, (QStringList{"Logging\nIn", "Creating\nProfile", "Migrating\nSave File...",
                                    "Fetching\nSave"}));
    const QJsonObject& record = t.saves().FetchedData;
    // The name is that of the signed-in account and not the file's, while Gold and Axe come over
    // unchanged.
    EXPECT_EQ(record["Username"], "Dee");
    EXPECT_EQ(record["Gold"], 777);
    EXPECT_EQ(record["Axe"], 7);
    // The older save has none of these three keys, so their values were added when the record was
    // made.
    EXPECT_EQ(record["Stockpiles"], 0);
    EXPECT_EQ(record["StockpileCost"], 10000);
    EXPECT_EQ(record["BeastialMultiplier"], 10);
    EXPECT_FALSE(record.contains("Shovel")) << "the rest is the cloud load's";
    // Looked at after the fetch has brought the record back, so the local copy goes at a point
    // where the server already holds the data.
    EXPECT_FALSE(t.data.exists(account::SaveManager::kOlderSaveName));

    // The account has its record now: the next sign-in only fetches it.
    t.open();
    // The box was not ticked at the first sign-in, so nothing is remembered and the details have
    // to be typed again.
    t.type("LoginWindow/Login/Username", "Dee");
    t.type("LoginWindow/Login/Password", "pw");
    t.click("LoginWindow/SelectOption/LoginButton");
    // Drops the overlay texts of the start that open() has just run.
    t.steps.clear();
    t.click("LoginWindow/Login/SigninButton");
    ASSERT_TRUE(t.settle());
    EXPECT_EQ(t.scenes, QStringList{"main"});
    EXPECT_EQ(t.steps, (QStringList{"Logging\nIn", "Fetching\nSave"}));
}

TEST(LoginScreen, GeneratedAccountRegistersWhatItShowsAndARefusalShowsOnThatForm) {
    LoginScreen t;
    LoginHandler& s = t.open();
    // Scripts the draws in the order the generator makes them: four for the name, one for the
    // password length, then one for each character. Length 12 with the draws 26 to 37 gives the
    // letters A to L. A changed order or range in the generator breaks this script.
    auto script = [&t](qint64 number) {
        t.rng.expect(0, 109, 3).expect(0, 172, 60).expect(0, 6, 1).expect(0, 10000, number);
        t.rng.expect(12, 18, 12);
        for (int i = 0; i < 12; ++i)
            t.rng.expect(0, 75, 26 + i);
    };
    // Zero is the lowest number the name can end in, and 10000, used further down, is the highest.
    // Both ends of the range are therefore seen in a shown name.
    script(0);
    t.click("LoginWindow/SelectOption/RegisterButton2");
    EXPECT_TRUE(s.AutoRegister().visible());
    EXPECT_FALSE(s.SelectOption().visible());
    EXPECT_EQ(s.LoginWindow().size(), LoginHandler::kRegistrationSize);
    EXPECT_EQ(s.AutoUsername().text(), "Alerttruck0");
    EXPECT_EQ(s.AutoPassword().text(), "ABCDEFGHIJKL");

    // The new-name button draws a name only.
    t.rng.expect(0, 109, 3).expect(0, 172, 60).expect(0, 6, 1).expect(0, 10000, 10000);
    t.click("LoginWindow/AutoRegister/RegisterAccountButton2");
    EXPECT_EQ(s.AutoUsername().text(), "Alerttruck10000");
    EXPECT_EQ(s.AutoPassword().text(), "ABCDEFGHIJKL");
    // Proves that the button used exactly the four name draws, which fits the unchanged password
    // above.
    t.rng.expectAllUsed();

    t.click("LoginWindow/AutoRegister/AutoRegisterAccount");
    ASSERT_TRUE(t.settle());
    EXPECT_TRUE(s.LoginForm().visible());
    EXPECT_FALSE(s.AutoRegister().visible());
    EXPECT_EQ(s.LoginWindow().size(), LoginHandler::kLoginSize);
    EXPECT_EQ(s.LoginUsername().text(), "Alerttruck10000");
    // The generated password is put into the login form, unlike a typed one, which the player has
    // to know. The sign-in below therefore works without any typing.
    EXPECT_EQ(s.LoginPassword().text(), "ABCDEFGHIJKL");
    EXPECT_TRUE(s.RememberDetails().checked());
    t.click("LoginWindow/Login/SigninButton");
    ASSERT_TRUE(t.settle());
    EXPECT_EQ(t.scenes, QStringList{"main"});
    // The generated registration ticked the box itself, so the sign-in wrote the file without the
    // player asking for it.
    EXPECT_EQ(t.file(RememberedLogin::kFileName)->value("Username"), "Alerttruck10000");

    // The same name again is refused; the player reads why on the form in front of them.
    LoginHandler& again = t.open();
    // The number 10000 yields "Alerttruck10000" again, the name registered above, so the refusal
    // comes from the server and not from a check in the form.
    script(10000);
    t.click("LoginWindow/SelectOption/RegisterButton2");
    t.click("LoginWindow/AutoRegister/AutoRegisterAccount");
    ASSERT_TRUE(t.settle());
    EXPECT_TRUE(again.AutoRegister().visible());
    EXPECT_FALSE(again.ContactingServer().visible());
    EXPECT_TRUE(again.AutoRegisterErrorCode().text().startsWith("[center][color=red]"));
    // The markup in front is 19 characters long, so more than 20 means that at least two
    // characters of a reason follow.
    EXPECT_GT(again.AutoRegisterErrorCode().text().size(), 20);
    EXPECT_EQ(again.RegisterErrorCode().text(), again.AutoRegisterErrorCode().text());
    t.rng.expectAllUsed();
}

// The checks come straight after each click, without a settle() in between, so the refusal has to
// happen within the click itself. The overlay staying hidden shows that no request was begun.
TEST(LoginScreen, MissingDetailsAreRefusedBeforeAnythingIsSent) {
    LoginScreen t;
    LoginHandler& s = t.open();
    // A password typed and deleted again counts as none.
    t.click("LoginWindow/SelectOption/LoginButton");
    t.type("LoginWindow/Login/Username", "Eve");
    t.type("LoginWindow/Login/Password", "x");
    t.type("LoginWindow/Login/Password", "");
    t.click("LoginWindow/Login/SigninButton");
    EXPECT_EQ(s.ErrorCode().text(), "[center][color=red]Please Enter Username\nAnd Password");
    EXPECT_FALSE(s.ContactingServer().visible());

    t.click("LoginWindow/Login/LoginBackButton");
    t.click("LoginWindow/SelectOption/RegisterButton");
    struct Case {
        const char *name, *password, *confirm;
    };
    // No password, no name, and a confirmation that differs only in the case of one letter. Each
    // alone must stop the registration.
    for (const Case& c : {Case{"Eve", "", ""}, Case{"", "pw", "pw"}, Case{"Eve", "pw", "pW"}}) {
        t.type("LoginWindow/Register/RegisterUsername", c.name);
        t.type("LoginWindow/Register/RegisterPassword", c.password);
        t.type("LoginWindow/Register/ConfirmPassword", c.confirm);
        // All three cases expect the same text, so without this the message of the previous round
        // would satisfy the check.
        s.RegisterErrorCode().clear();
        t.click("LoginWindow/Register/RegisterAccountButton");
        EXPECT_EQ(s.RegisterErrorCode().text(), "[center][color=red]Please confirm details\n")
            << c.name << "/" << c.password << "/" << c.confirm;
        EXPECT_FALSE(s.ContactingServer().visible());
    }
    EXPECT_TRUE(t.settle());
    EXPECT_TRUE(t.scenes.isEmpty());
}

TEST(LoginScreen, ScreensMoveAsTheButtonsSay) {
    LoginScreen t;
    LoginHandler& s = t.open();
    // Lists the forms that are visible right now. Comparing it with a one-element list checks two
    // things at once: the right form is up and the other four are hidden.
    auto shown = [&s] {
        QStringList out;
        for (auto* screen : {&s.SelectOption(), &s.LoginForm(), &s.Register(), &s.AutoRegister(),
                             &s.MigratingSave()})
            if (screen->visible()) out << screen->name();
        return out;
    };
    // Opening the generated registration draws a name and a password. Their values do not matter
    // here, so each unscripted draw gets 5.
    t.rng.fallBackTo(5);
    struct Step {
        const char* press;
        const char* screen;
        QSizeF size;
    };
    // The order matters, as each row starts on the form the row before it ended on. The last row
    // leaves the information form open for the checks after the loop.
    const Step steps[] = {
        {"SelectOption/RegisterButton", "Register", LoginHandler::kRegistrationSize},
        {"Register/BackButton", "SelectOption", LoginHandler::kLoginSize},
        {"SelectOption/RegisterButton2", "AutoRegister", LoginHandler::kRegistrationSize},
        {"AutoRegister/BackButton", "SelectOption", LoginHandler::kLoginSize},
        {"SelectOption/LoginButton", "Login", LoginHandler::kLoginSize},
        {"Login/LoginBackButton", "SelectOption", LoginHandler::kLoginSize},
        {"SelectOption/MigrateSave", "MigratingSave", LoginHandler::kLoginSize},
        {"MigratingSave/BackMigrate", "SelectOption", LoginHandler::kLoginSize},
        {"SelectOption/WhyAccount", "MigratingSave", LoginHandler::kLoginSize},
    };
    for (const Step& step : steps) {
        t.click(QStringLiteral("LoginWindow/") + step.press);
        EXPECT_EQ(shown(), QStringList{step.screen}) << step.press;
        EXPECT_EQ(s.LoginWindow().size(), step.size) << step.press;
    }
    EXPECT_EQ(s.MigratingTitle().text(), "Account Info");
    EXPECT_TRUE(s.MigratingDescription().text().startsWith("[font_size=30]"));
    // MigrateSave and WhyAccount share one form with different texts. Going back and entering by
    // the other button shows that the title is set on each entry and not left over.
    t.click("LoginWindow/MigratingSave/BackMigrate");
    t.click("LoginWindow/SelectOption/MigrateSave");
    EXPECT_EQ(s.MigratingTitle().text(), "Migrating Saves");
    EXPECT_TRUE(s.MoTD().visible());

    // The mask box shows the password in clear while it is not ticked.
    EXPECT_TRUE(s.LoginPassword().secret());
    t.click("LoginWindow/Login/RememberDetails2");
    EXPECT_FALSE(s.LoginPassword().secret());
}

// A world reply from a scripted server: status and body.
struct WorldCase {
    const char* preferredVersion;
    // Also decides the overlay and the mismatch button, which show exactly when sign-in stays
    // shut.
    bool signInOpens;
};

TEST(LoginScreenWorld, OnlyTheExactVersionTextOpensSignIn) {
    // One exact match against a different letter case, a trailing space, another number and no
    // text at all. The comparison neither trims nor folds case.
    const WorldCase cases[] = {{"Release 1.61", true},
                               {"release 1.61", false},
                               {"Release 1.61 ", false},
                               {"Release 1.62", false},
                               {"", false}};
    for (const WorldCase& c : cases) {
        testing_support::FakeHttpServer server;
        // Has to be set before open(), which sends the world request. It holds references to this
        // round's server and case, both of which live until the end of the round.
        server.onRequest = [&server, &c](int index) {
            const QJsonObject world{{"greetingMessage", "Hello{LB}there{LB}{LB}[color=red]!"},
                                    {"preferredVersion", c.preferredVersion},
                                    {"minimumVersion", ""},
                                    {"month", "May"},
                                    {"year", "2026"}};
            server.answer(
                index, 200,
                QJsonDocument(QJsonObject{{"success", true}, {"message", ""}, {"data", world}})
                    .toJson());
        };
        LoginScreen t(server.address());
        LoginHandler& s = t.open();
        EXPECT_EQ(s.SigninButton().disabled(), !c.signInOpens) << c.preferredVersion;
        EXPECT_EQ(s.ContactingServer().visible(), !c.signInOpens) << c.preferredVersion;
        EXPECT_EQ(s.Mismatchbutton().visible(), !c.signInOpens) << c.preferredVersion;
        // Each {LB} has become a line break, while the colour tag passes through as markup. The
        // greeting is thus treated differently from a refusal reason, which is escaped.
        EXPECT_EQ(s.MoTD().text(), "[center][font_size=25]Hello\nthere\n\n[color=red]!");
        if (c.signInOpens) continue;
        EXPECT_EQ(s.ContactingLabel().text(), "Version Mismatch\nPlease Update");
        t.click("ContactingServer/Mismatchbutton");
        EXPECT_EQ(t.platform.urls, QStringList{s.StorePageUrl});
        // Neither the mismatch nor the trip to the store page sends a second request.
        EXPECT_EQ(server.count(), 1) << "the world is asked once";
    }
}

TEST(LoginScreenWorld, AFailedWorldRequestCanBeSentAgain) {
    testing_support::FakeHttpServer server;
    server.onRequest = [&server](int index) {
        // The index counts requests from 0, so the first one fails and the retry gets the world
        // record.
        if (index == 0) {
            server.answer(index, 500, "oops");
            return;
        }
        const QJsonObject world{{"greetingMessage", "Back"}, {"preferredVersion", "Release 1.61"}};
        server.answer(index, 200,
                      QJsonDocument(QJsonObject{{"success", true}, {"data", world}}).toJson());
    };
    LoginScreen t(server.address());
    LoginHandler& s = t.open();
    EXPECT_TRUE(s.ContactingServer().visible());
    EXPECT_TRUE(s.SigninButton().disabled());
    EXPECT_TRUE(s.RetryButton().visible());
    EXPECT_FALSE(s.Mismatchbutton().visible());
    EXPECT_EQ(s.ContactingLabel().text(), "Server\nUnavailable");

    t.click("ContactingServer/RetryButton");
    // Checked before settle(), so the button has to disappear with the click and not with the
    // reply.
    EXPECT_FALSE(s.RetryButton().visible());
    ASSERT_TRUE(t.settle());
    EXPECT_EQ(server.count(), 2);
    EXPECT_FALSE(s.ContactingServer().visible());
    EXPECT_FALSE(s.SigninButton().disabled());
    EXPECT_EQ(s.MoTD().text(), "[center][font_size=25]Back");
}

TEST(LoginScreenWorld, TheServersReasonShowsAsTextNeverAsMarkup) {
    testing_support::FakeHttpServer server;
    server.onRequest = [&server](int index) {
        const QJsonObject request = server.request(index).json();
        QJsonObject reply{{"success", true},
                          {"data", QJsonObject{{"preferredVersion", "Release 1.61"}}}};
        // This action alone is refused. Others, the world request included, get the successful
        // reply, so the screen opens normally before the sign-in fails.
        if (request["action"] == "getPlayerRecords")
            reply = {{"success", false}, {"message", "[color=green]Welcome[/color] back"}};
        server.answer(index, 200, QJsonDocument(reply).toJson());
    };
    LoginScreen t(server.address());
    LoginHandler& s = t.open();
    t.click("LoginWindow/SelectOption/LoginButton");
    t.type("LoginWindow/Login/Username", "Fay");
    t.type("LoginWindow/Login/Password", "pw");
    t.click("LoginWindow/Login/SigninButton");
    ASSERT_TRUE(t.settle());
    EXPECT_EQ(s.ErrorCode().text(),
              "[center][color=red]" + engine::markup::escape(u"[color=green]Welcome[/color] back"));
    // The check above would still pass if escape() returned its input unchanged. This one fails in
    // that case.
    EXPECT_NE(s.ErrorCode().text(), "[center][color=red][color=green]Welcome[/color] back");
}

} // namespace
