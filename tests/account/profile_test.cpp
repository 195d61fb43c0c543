// The profile panel: its completion section, the account-change dialog and forms against
// the real server, and the log-out.
#include "account/account_services.h"
#include "account/login_credentials.h"
#include "account/login_handler.h"
#include "account/profile.h"
#include "app/app_host.h"
#include "challenges/bosses.h"
#include "panels_scene.h"
#include "pets/steeds.h"

using testing_support::PanelsScene;
using testing_support::TestScene;

namespace {

// Opens the messages of the dialog's local checks and its "Checking name" notice. The expected
// texts are compared with their markup, so tag order matters: the server's results put font_size
// before color and are written out in full where they are tested.
const QString kYellow = QStringLiteral("[center][color=yellow][font_size=45]");

// The reference points into the scene, so it must not be used after the TestScene it came from is
// gone.
account::Profile& profileOf(TestScene& s) {
    return s.find<account::Profile>("Canvas/Profile");
}

TEST(ProfileCompletion, BarsCountWhatThePlayerHasAndLabelsStayHiddenAtNone) {
    TestScene s;
    account::Profile& p = profileOf(s);
    p.UpdateCompletion();
    EXPECT_EQ(p.ToolsLabel->text(), "???");
    EXPECT_EQ(p.PetsLabel->text(), "???");
    EXPECT_EQ(p.TrophyProg->text(), "???");
    EXPECT_EQ(p.SteedLabel->text(), "???");
    EXPECT_EQ(p.GearProg->value(), 0);
    // The title bar's maximum follows the size of the Titles table, so adding a title needs no
    // change here, unlike the fixed 122 expected of the gear bar below.
    EXPECT_EQ(p.TitleProg->maxValue(), double(s.root().Titles.size()));

    core::GameManager& g = s.root();
    g.Titles.insert("The Mayor", 1);
    g.Titles.insert("The Lucky", 1);
    // The gear ladder goes up in powers of four: 64 is 4^3 and reaches three steps, 16777216 is
    // 4^12 and reaches the twelfth. A slot above that is capped at 12, and DeificCount is added as
    // it stands, so the bar shows 3 + 12 + 12 + 2 = 29.
    g.Slots["Helmet"] = 64;      // counts at 4, 16, 64
    g.Slots["Sword"] = 16777216; // all twelve
    g.Slots["Ring"] = 999999999; // above the ladder: still twelve
    g.DeificCount = 2;
    // The three building counts are simply added: 10 + 5 + 1 = 16.
    g.Mills = 10;
    g.Armories = 5;
    g.Stockpiles = 1;
    // Tools count downwards, a lower value being better. The figures fit half steps from 9.5: a 9
    // has passed two of them, and the twelfth is 9.5 - 11 * 0.5 = 4, which the Wand has just
    // reached. Together that makes 14.
    g.Tools["Axe"] = 9;  // counts at 9.5 and 9
    g.Tools["Wand"] = 4; // all twelve
    // Pets are counted by comparing with 1, not by being non-zero. Chronos at 2 therefore adds
    // nothing, and the bar stays at 2 although three pet fields are set.
    g.Timberwolf = g.Warbler = 1;
    g.Chronos = 2; // only 1 is owned
    g.bosses().SnorgTrophy = g.bosses().TheFirstTrophy = 1;
    // The two mount values together give 15, and the levels 3 and 1 are added to it, for 19. The
    // Beastial level counts even though no Beastial mount is set here.
    g.OmenMount = 1;
    g.RadiantMount = 2;
    g.steeds().OmenLevel = 3;
    g.steeds().BeastialLevel = 1;
    p.UpdateCompletion();
    EXPECT_EQ(p.TitleProg->value(), 2);
    EXPECT_EQ(p.GearProg->value(), 3 + 12 + 12 + 2);
    EXPECT_EQ(p.GearProg->maxValue(), 122);
    EXPECT_EQ(p.TownProg->value(), 16);
    EXPECT_EQ(p.ToolsProg->value(), 2 + 12);
    EXPECT_EQ(p.ToolsLabel->text(), "Tools");
    EXPECT_EQ(p.PetProg->value(), 2);
    EXPECT_EQ(p.PetsLabel->text(), "Pets");
    EXPECT_EQ(p.TrophyProg2->value(), 2);
    // TrophyProg is the label of the trophy row despite its name; the bar with the number is
    // TrophyProg2.
    EXPECT_EQ(p.TrophyProg->text(), "Boss Trophies");
    EXPECT_EQ(p.SteedProg->value(), 15 + 3 + 1);
    EXPECT_EQ(p.SteedLabel->text(), "Steeds");
}

TEST(ProfileCompletion, TheButtonOpensAndClosesTheSectionAsOne) {
    TestScene s;
    account::Profile& p = profileOf(s);
    // The exact size is asserted first because the loop below would pass without checking anything
    // if the list were empty. A control added to the section has to be added to this number too.
    ASSERT_EQ(p.CompletionList.size(), 21);
    // The section starts closed, so the first click must show every control in the list and the
    // second must hide them again. The same button does both and changes its caption with the
    // state.
    for (bool open : {true, false}) {
        p.ShowCompletionButton->click();
        for (engine::Control* c : p.CompletionList)
            EXPECT_EQ(c->visible(), open) << c->name().toStdString();
        EXPECT_EQ(p.ShowCompletionButton->text(), open ? "Cancel" : "Show Completion");
    }
}

TEST(ProfileDialog, OpensOnTheCurrentNameAndItsTogglesPickOneSection) {
    TestScene s;
    s.root().Username = "Ann";
    account::Profile& p = profileOf(s);
    // Leftovers are planted before the dialog opens to tell apart what opening resets and what it
    // keeps: the input fields are emptied, the message stays.
    p.NewUsername->setText("typed");
    p.OldPassword->setText("typed");
    p.NameErrorLog->setText("old message");
    p.ChangeUsernameButton->click();
    EXPECT_TRUE(p.ConfirmDetailChange->visible());
    EXPECT_EQ(p.NameLabel->text(), "Ann");
    EXPECT_EQ(p.NewUsername->text(), "");
    EXPECT_EQ(p.OldPassword->text(), "");
    EXPECT_EQ(p.NameErrorLog->text(), "old message") << "messages keep their texts";
    EXPECT_TRUE(p.UsernameSection->visible());
    EXPECT_FALSE(p.PasswordSection->visible());

    // Switching sections, unlike opening the dialog, does clear the name message. The two toggles
    // exclude each other, so choosing one must also uncheck the other.
    p.PasswordButton->click();
    EXPECT_TRUE(p.PasswordSection->visible());
    EXPECT_FALSE(p.UsernameSection->visible());
    EXPECT_FALSE(p.UsernameButton->checked());
    EXPECT_EQ(p.NameErrorLog->text(), "");
    for (engine::LineEdit* f : {p.OldPassword, p.DialogNewPassword, p.DialogConfirmNewPassword})
        EXPECT_TRUE(f->secret());
    // One switch governs all three password fields. They start out hidden, and a single click must
    // reveal them together.
    p.ShowPassword->click();
    for (engine::LineEdit* f : {p.OldPassword, p.DialogNewPassword, p.DialogConfirmNewPassword})
        EXPECT_FALSE(f->secret());
    p.UsernameButton->click();
    EXPECT_TRUE(p.UsernameSection->visible());
    EXPECT_FALSE(p.PasswordSection->visible());

    p.Cancel->click();
    EXPECT_FALSE(p.ConfirmDetailChange->visible());
}

// Covers the checks made before anything is sent, for the dialog first and then for the two
// separate forms. A refused press must leave the channel idle and the typed text in place, so the
// player can correct it.
TEST(ProfileForms, LocalChecksShowTheirMessageSendNothingAndKeepTheTexts) {
    struct Case {
        QString oldPassword, newPassword, confirm, message;
    };
    // The cases fix the order of the checks, as each one passes those before it and fails the
    // next. "old" with no new password gets past the first check and stops at the second; "same"
    // three times gets past the confirmation and stops only because new and current are equal.
    const Case cases[] = {
        {"", "", "", kYellow + "Please enter\ncurrent password"},
        {"old", "", "", kYellow + "Please enter\nnew password"},
        {"old", "new", "neu", kYellow + "Please confirm\nnew password"},
        {"same", "same", "same", kYellow + "That's the same password,\nsilly!"},
    };
    PanelsScene s;
    s.addPlayer("Ann", "pw");
    s.start("Ann", "pw");
    account::Profile& p = s.find<account::Profile>("Canvas/Profile");
    for (const Case& c : cases) {
        p.OldPassword->setText(c.oldPassword);
        p.DialogNewPassword->setText(c.newPassword);
        p.DialogConfirmNewPassword->setText(c.confirm);
        p.NewPasswordButton->click();
        EXPECT_EQ(p.PasswordErrorLog->text(), c.message);
        // A channel is busy from its send until its completion, so an idle channel straight after
        // the click shows that no request went out.
        EXPECT_FALSE(p.changePassword2Channel()->busy());
        EXPECT_EQ(p.OldPassword->text(), c.oldPassword);
    }
    p.NewUsername->setText("");
    p.NewUsernameButton->click();
    EXPECT_EQ(p.NameErrorLog->text(), kYellow + "Please enter\nnew username");
    // The comparison with the current name is exact, including case: "Ann" is refused here, while
    // "ANN" further down goes to the server.
    p.NewUsername->setText("Ann");
    p.NewUsernameButton->click();
    EXPECT_EQ(p.NameErrorLog->text(), kYellow + "That's already your username,\nsilly!");
    EXPECT_FALSE(p.changeUsernameChannel()->busy());
    // Another case of the same name is for the server to judge.
    p.NewUsername->setText("ANN");
    p.NewUsernameButton->click();
    // The request is sent within the click itself, so the busy channel and the disabled button can
    // be checked without waiting. The button is held until the answer arrives, whatever the answer
    // is; this test does not look at the verdict.
    EXPECT_TRUE(p.changeUsernameChannel()->busy());
    EXPECT_TRUE(p.NewUsernameButton->disabled());
    ASSERT_TRUE(PanelsScene::answered(*p.changeUsernameChannel()));
    EXPECT_FALSE(p.NewUsernameButton->disabled());

    // Two blank fields are equal but still refused, so the form must test for emptiness as well as
    // for a mismatch. Both give the same message.
    for (const auto& [first, second] : {std::pair<QString, QString>{"", ""}, {"a", "b"}}) {
        p.NewPassword->setText(first);
        p.ConfirmNewPassword->setText(second);
        p.SubmitNewPasswordButton->click();
        EXPECT_EQ(p.PasswordError->text(), "Confirm New password");
        EXPECT_FALSE(p.changePasswordChannel()->busy());
    }
    // EmailPassword2 takes the new address, not a second password, as the e-mail test further down
    // shows. Leaving it empty is enough to stop the request even when the password is right.
    p.EmailPassword->setText("pw");
    p.EmailPassword2->setText("");
    p.EmailButton->click();
    EXPECT_EQ(p.EmailError->text(), "Confirm Details");
    EXPECT_FALSE(p.changeEmailChannel()->busy());
}

// Each test starts with Ann signed in against a server that also knows Bob. Bob is there so that a
// rename can hit a taken name and a remembered login can belong to somebody else.
class ProfileAccount : public ::testing::Test {
protected:
    PanelsScene s;
    void SetUp() override {
        // A fatal failure inside a helper only returns from that helper. The macro passes it on,
        // so SetUp stops at the first step that failed, and the test body is then not run.
        ASSERT_NO_FATAL_FAILURE(s.addPlayer("Bob", "pw"));
        ASSERT_NO_FATAL_FAILURE(s.addPlayer("Ann", "pw"));
        ASSERT_NO_FATAL_FAILURE(s.start("Ann", "pw"));
    }
    account::Profile& p() { return s.find<account::Profile>("Canvas/Profile"); }
    // The save the change started has gone up under the account's new details.
    bool savedAgain() {
        // This looks at the banner text alone and cannot tell one save from another. A "Saved
        // Game" left standing from an earlier save would satisfy it at once, so it is called only
        // once in a test, after the first change that starts a save.
        return PanelsScene::waitFor(
            [&] { return s.upload().bannerText().text() == QStringLiteral("[center]Saved Game"); });
    }
};

// Tries a taken name first, then a free one. The refusal must leave the local account as it was
// and start no save, since a save sent under a name the server did not grant would not match the
// account.
TEST_F(ProfileAccount, ARenameTakesEffectEverywhereAndTheNextSaveGoesUnderIt) {
    p().ChangeUsernameButton->click();
    p().NewUsername->setText("Bob");
    p().NewUsernameButton->click();
    // This text is visible only while the request is out, so it has to be checked before waiting
    // for the answer, which replaces it.
    EXPECT_EQ(p().NameErrorLog->text(), kYellow + "Checking name\navailability");
    ASSERT_TRUE(PanelsScene::answered(*p().changeUsernameChannel()));
    EXPECT_EQ(p().NameErrorLog->text(),
              "[center][font_size=45][color=red]Username not changed\n[color=orange]That name is "
              "already taken.");
    EXPECT_EQ(s.saves.Username, "Ann");
    EXPECT_EQ(s.root().CurrentlySaving, 0);

    p().NewUsername->setText("Annabel");
    p().NewUsernameButton->click();
    // A program press while the request is out sends nothing and changes nothing.
    p().NewUsername->setText("Zed");
    // The field now holds "Zed" while "Annabel" is with the server. The name adopted on the reply
    // must be the one that was sent, not what the field holds by then, and the press must not
    // start a second request.
    p().NewUsernameButton->press();
    ASSERT_TRUE(PanelsScene::answered(*p().changeUsernameChannel()));
    EXPECT_EQ(p().NameErrorLog->text(),
              "[center][font_size=45][color=green]Username successfully\nchanged");
    // The name is kept in three places, the save manager, the game and the dialog's label, and the
    // reply has to update all of them. The save manager's copy decides which account the next save
    // goes to.
    EXPECT_EQ(s.saves.Username, "Annabel");
    EXPECT_EQ(s.root().Username, "Annabel");
    EXPECT_EQ(p().NameLabel->text(), "Annabel");
    EXPECT_FALSE(p().NewUsernameButton->disabled());
    ASSERT_TRUE(savedAgain());
    // Asks the server directly instead of reading the game's state. Signing in as Annabel shows
    // the account was renamed, and the Username inside the record shows that the following save
    // carried the new name too.
    const auto stored = s.call("getPlayerRecords", {{"playerName", "Annabel"},
                                                    {"playerToken", account::playerToken("pw")}});
    ASSERT_TRUE(stored.success) << stored.message.toStdString();
    EXPECT_EQ(stored.data["primaryRecord"].toObject()["Username"], "Annabel");
}

// The current password is judged by the server, so a wrong one passes the local checks and comes
// back as a refusal.
TEST_F(ProfileAccount, TheDialogsPasswordChangeNeedsTheCurrentOneAndTheNextSaveUsesTheNew) {
    p().PasswordButton->click();
    p().OldPassword->setText("wrong");
    p().DialogNewPassword->setText("fresh");
    p().DialogConfirmNewPassword->setText("fresh");
    p().NewPasswordButton->click();
    EXPECT_TRUE(p().NewPasswordButton->disabled());
    ASSERT_TRUE(PanelsScene::answered(*p().changePassword2Channel()));
    // Only the start is compared, which leaves the wording of the server's reason open.
    EXPECT_TRUE(p().PasswordErrorLog->text().startsWith(
        "[center][font_size=45][color=red]Password not changed\n[color=orange]"));
    // The token in the save manager authenticates later saves, so it may change only once the
    // server has accepted the new password. Changing it on a refusal would make the next save
    // fail.
    EXPECT_EQ(s.saves.Password, account::playerToken("pw"));
    EXPECT_EQ(p().OldPassword->text(), "wrong") << "a refusal keeps the fields";
    EXPECT_FALSE(p().NewPasswordButton->disabled());

    // Only the current password is typed again. The new one and its confirmation are still in
    // their fields from the refused attempt, so this step also relies on them having been kept.
    p().OldPassword->setText("pw");
    p().NewPasswordButton->click();
    ASSERT_TRUE(PanelsScene::answered(*p().changePassword2Channel()));
    EXPECT_EQ(p().PasswordErrorLog->text(),
              "[center][font_size=45][color=green]Password successfully\nchanged");
    EXPECT_EQ(s.saves.Password, account::playerToken("fresh"));
    for (engine::LineEdit* f :
         {p().OldPassword, p().DialogNewPassword, p().DialogConfirmNewPassword})
        EXPECT_EQ(f->text(), "");
    ASSERT_TRUE(savedAgain()) << "the save after the change authenticates with the new token";
    // Both directions are checked: the new password has to work and the old one has to stop
    // working.
    EXPECT_TRUE(s.signsIn("Ann", "fresh"));
    EXPECT_FALSE(s.signsIn("Ann", "pw"));
}

// This form is separate from the dialog and has its own channel. It wants the e-mail address as
// well as the current password, and a success here starts no save.
TEST_F(ProfileAccount, TheFormsPasswordChangeNeedsTheCurrentPasswordAndTheEmail) {
    p().ChangePasswordButton->click();
    EXPECT_TRUE(p().ChangePassword->visible());
    EXPECT_EQ(p().ChangePasswordButton->text(), "Cancel");
    p().NewPassword->setText("fresh");
    p().ConfirmNewPassword->setText("fresh");
    p().EnterEmail2->setText("1");
    // The e-mail address alone, which every account made in the game shares, is no proof.
    p().SubmitNewPasswordButton->click();
    EXPECT_EQ(p().PasswordError->text(), "Enter Current password");
    EXPECT_FALSE(p().changePasswordChannel()->busy());

    struct Case {
        QString current, email;
    };
    // Each case gets one of the two proofs wrong: a wrong password with the right address, then
    // the right password with no address. Both reach the server, as the disabled button shows,
    // whereas a missing current password is caught locally above.
    for (const Case& c : {Case{"wrong", "1"}, Case{"pw", ""}}) {
        SCOPED_TRACE(c.current.toStdString());
        p().CurrentPassword->setText(c.current);
        p().EnterEmail2->setText(c.email);
        p().SubmitNewPasswordButton->click();
        EXPECT_TRUE(p().SubmitNewPasswordButton->disabled());
        ASSERT_TRUE(PanelsScene::answered(*p().changePasswordChannel()));
        EXPECT_FALSE(p().PasswordError->text().isEmpty());
        EXPECT_NE(p().PasswordError->text(), "[center]Password Changed");
        // Checked on both sides after each refusal: the token the game holds and the password the
        // server accepts must both still be the old ones, or later saves would no longer match the
        // account.
        EXPECT_EQ(s.saves.Password, account::playerToken("pw"));
        EXPECT_TRUE(s.signsIn("Ann", "pw")) << "the old password still signs in";
        EXPECT_FALSE(s.signsIn("Ann", "fresh"));
    }

    p().CurrentPassword->setText("pw");
    p().EnterEmail2->setText("1");
    p().SubmitNewPasswordButton->click();
    ASSERT_TRUE(PanelsScene::answered(*p().changePasswordChannel()));
    EXPECT_EQ(p().PasswordError->text(), "[center]Password Changed");
    EXPECT_EQ(s.saves.Password, account::playerToken("fresh"));
    EXPECT_FALSE(p().SubmitNewPasswordButton->disabled());
    EXPECT_EQ(s.root().CurrentlySaving, 0) << "no save follows";
    EXPECT_TRUE(s.signsIn("Ann", "fresh"));
    EXPECT_FALSE(s.signsIn("Ann", "pw"));

    p().ChangePasswordButton->click();
    EXPECT_FALSE(p().ChangePassword->visible());
    EXPECT_EQ(p().ChangePasswordButton->text(), "Change Password");
}

TEST_F(ProfileAccount, TheRememberedLoginFollowsTheAccountsNewTokenAndName) {
    const account::DataFolder& folder = s.saves.folder();
    // The extra parentheses are needed because braces do not shield commas in a macro argument;
    // without them the preprocessor would split the initializer in two.
    ASSERT_TRUE((account::RememberedLogin{"Ann", account::playerToken("pw")}.write(folder)));

    p().PasswordButton->click();
    p().OldPassword->setText("pw");
    p().DialogNewPassword->setText("fresh");
    p().DialogConfirmNewPassword->setText("fresh");
    p().NewPasswordButton->click();
    ASSERT_TRUE(PanelsScene::answered(*p().changePassword2Channel()));
    // Waits until the save that follows the password change is through, so the rename below does
    // not start while it is still running.
    ASSERT_TRUE(savedAgain());
    auto remembered = account::RememberedLogin::read(folder);
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->Username, "Ann");
    EXPECT_EQ(remembered->PlayerToken, account::playerToken("fresh"));

    p().UsernameButton->click();
    p().NewUsername->setText("Annabel");
    p().NewUsernameButton->click();
    ASSERT_TRUE(PanelsScene::answered(*p().changeUsernameChannel()));
    ASSERT_EQ(s.saves.Username, "Annabel");
    // Read from the folder again, because the earlier value is a copy. The rename must replace
    // only the name and keep the token that the password change wrote.
    remembered = account::RememberedLogin::read(folder);
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->Username, "Annabel");
    EXPECT_EQ(remembered->PlayerToken, account::playerToken("fresh"));
    EXPECT_TRUE(s.signsIn(remembered->Username, "fresh"));
}

TEST_F(ProfileAccount, AnotherAccountsRememberedLoginOrNoneIsLeftAsItIs) {
    const account::DataFolder& folder = s.saves.folder();
    // Bob's token is made from the same password as Ann's, so the stored login can be told apart
    // from hers only by its name. Matching on the token would overwrite Bob's entry.
    const account::RememberedLogin bob{"Bob", account::playerToken("pw")};
    ASSERT_TRUE(bob.write(folder));
    p().UsernameButton->click();
    p().NewUsername->setText("Annabel");
    p().NewUsernameButton->click();
    ASSERT_TRUE(PanelsScene::answered(*p().changeUsernameChannel()));
    ASSERT_EQ(s.saves.Username, "Annabel");
    EXPECT_EQ(account::RememberedLogin::read(folder)->Username, "Bob");

    // With the file gone, a second rename must not create it: an account change may update a
    // remembered login but not introduce one.
    ASSERT_TRUE(folder.remove(account::RememberedLogin::kFileName));
    p().NewUsername->setText("Anna");
    p().NewUsernameButton->click();
    ASSERT_TRUE(PanelsScene::answered(*p().changeUsernameChannel()));
    ASSERT_EQ(s.saves.Username, "Anna");
    EXPECT_FALSE(folder.exists(account::RememberedLogin::kFileName))
        << "nobody chose to be remembered";
}

TEST_F(ProfileAccount, TheEmailChangeCarriesTheTitleOfThatMomentToTheBoard) {
    p().EmailPassword->setText("wrong");
    p().EmailPassword2->setText("ann@example.org");
    p().EmailButton->click();
    ASSERT_TRUE(PanelsScene::answered(*p().changeEmailChannel()));
    EXPECT_FALSE(p().EmailError->text().isEmpty());
    EXPECT_NE(p().EmailError->text(), "[center]Email Changed");
    // "1" is the address the account was made with. After a refusal the local copy must still hold
    // it.
    EXPECT_EQ(s.saves.Email, "1");

    // The title is picked after the refused attempt, so the request that succeeds must read it at
    // the moment of sending. The address is still in its field, so only the password is entered
    // again.
    s.root().Titles.insert("The Lucky", 1);
    p().ChangeTitleButton->click();
    s.find<engine::Button>("Canvas/Profile/TitleList/LuckyButton").press(); // on page 3
    p().EmailPassword->setText("pw");
    p().EmailButton->click();
    ASSERT_TRUE(PanelsScene::answered(*p().changeEmailChannel()));
    EXPECT_EQ(p().EmailError->text(), "[center]Email Changed");
    EXPECT_EQ(s.saves.Email, "ann@example.org");
    EXPECT_EQ(s.root().CurrentlySaving, 0) << "no save follows";
    // As no save has run, the title found here can only have come with the e-mail request itself.
    const auto details = s.call(
        "getPlayerDetails", {{"playerName", "Ann"}, {"playerToken", account::playerToken("pw")}});
    EXPECT_EQ(details.data["playerEmail"].toString(), "ann@example.org");
    EXPECT_EQ(details.data["playerTitle"].toString(), "[color=yellowgreen]The Lucky[/color]");
}

TEST_F(ProfileAccount, TheLogOutSavesFirstAndLeavesOnceTheServerHasIt) {
    s.root().Gold = 12345;
    // Logging out is a sequence: the click holds the button and starts a save, and the log-out is
    // reported only when the server has answered. The checks below catch the state in between.
    p().LogoutButton->click();
    EXPECT_EQ(s.logOuts, 0) << "not before the save is in";
    EXPECT_TRUE(p().LogoutButton->disabled());
    EXPECT_TRUE(s.upload().SaveFile().busy());
    p().LogoutButton->press(); // a program press while it waits asks for nothing more
    ASSERT_TRUE(PanelsScene::waitFor([&] { return s.logOuts > 0; }));
    // Exactly one, although the button was pressed twice: the second press must not queue another
    // log-out.
    EXPECT_EQ(s.logOuts, 1);
    EXPECT_FALSE(p().LogoutConfirm->visible());
    const auto stored = s.call(
        "getPlayerRecords", {{"playerName", "Ann"}, {"playerToken", account::playerToken("pw")}});
    EXPECT_EQ(stored.data["primaryRecord"].toObject()["Gold"].toInteger(), 12345);
}

TEST_F(ProfileAccount, ALogOutWhoseSaveIsRefusedAsksBeforeDroppingTheGame) {
    // Only the game's copy of the token is changed; the account on the server keeps its password.
    // The save is therefore answered with a refusal, which leads to the question instead of the
    // log-out.
    s.saves.Password = account::playerToken("changed elsewhere"); // the server refuses the save
    s.root().Gold = 12345;
    p().LogoutButton->click();
    ASSERT_TRUE(PanelsScene::waitFor([&] { return p().LogoutConfirm->visible(); }));
    EXPECT_EQ(p().LogoutQuestion->text(), "Log out without saving?");
    EXPECT_EQ(s.logOuts, 0);
    EXPECT_FALSE(p().LogoutButton->disabled()) << "the hold is freed";

    // Staying closes the question and keeps the game. The box has to be seen hidden here, or the
    // next wait for it would be met by the first question still standing.
    p().LogoutStay->click();
    EXPECT_FALSE(p().LogoutConfirm->visible());
    EXPECT_EQ(s.logOuts, 0);
    // Asked again at once: a new save goes up without waiting for the failed run's watchdog.

    p().LogoutButton->click();
    ASSERT_TRUE(PanelsScene::waitFor([&] { return p().LogoutConfirm->visible(); }));
    // The only path here that leaves without a stored save, and it takes the player's explicit
    // answer.
    p().LogoutAnyway->click();
    EXPECT_EQ(s.logOuts, 1);
    EXPECT_FALSE(p().LogoutConfirm->visible());
}

} // namespace

namespace {

// Through the game's own scenes: the profile's log-out saves what was played, and signing in
// again brings it back; the log-out screen's way back.
TEST(ProfileLogOut, WhatWasPlayedIsSavedAndTheNextSignInBringsItBack) {
    QTemporaryDir dir;
    account::AccountServices accounts({QString(), PanelsScene::kToken},
                                      account::DataFolder(dir.filePath("user data")));
    // These are declared before the host because it is given references to them. Locals are
    // destroyed in reverse order, so the host goes first.
    engine::FrameLoop loop;
    testing_support::ScriptedRng rng;
    rng.fallBackTo(7);
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    app::AppHost host({loop, rng, clock, platform}, &accounts);
    QObject owner;
    // Talks to the server past the game, over a channel of its own for each call. A refusal yields
    // an object with "refused" set, so the wait ends either way, while no reply in five seconds
    // fails the test and yields an empty object. The game's frames stand still meanwhile.
    auto call = [&](const QString& action, const QJsonObject& fields) {
        account::RequestChannel channel(accounts.server(), action, action, &owner);
        std::optional<QJsonObject> data;
        QObject::connect(&channel, &account::RequestChannel::completed,
                         [&](bool ok, const QString&, const QJsonValue& d) {
                             data = ok ? d.toObject() : QJsonObject{{"refused", true}};
                         });
        channel.send(fields);
        EXPECT_TRUE(QTest::qWaitFor([&] { return data.has_value(); }, 5000));
        return data.value_or(QJsonObject{});
    };
    // Frames run while the replies come in, as in the game.
    auto until = [&](const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                loop.advance(1);
                return done();
            },
            10000);
    };
    const QString token = account::playerToken("pw");
    call("addPlayer", {{"playerName", "Ann"}, {"playerToken", token}, {"playerEmail", "1"}});
    // The main scene is entered without the login scene, so what a sign-in would leave in the save
    // manager is filled in by hand: name, token and a fetched record.
    account::SaveManager& saves = accounts.saveManager();
    saves.Username = "Ann";
    saves.Password = token;
    saves.FetchedData = account::newPlayerRecord();
    saves.FetchedData["Username"] = "Ann";
    ASSERT_TRUE(host.scenes().switchTo("main"));
    auto* root = qobject_cast<core::GameManager*>(host.scenes().root());
    ASSERT_TRUE(root);
    // Lets any save begun on entering the scene finish first. The gold is set after it, so the
    // amount found on the server later must come from the log-out's own save.
    ASSERT_TRUE(until([&] { return root->CurrentlySaving == 0; }));

    root->Gold = 987654;
    root->find<engine::Button>("Canvas/Profile/LogoutButton")->click();
    ASSERT_TRUE(until([&] { return host.scenes().scene() == "login"; }));
    // Leaving wipes the name, the token and the record. That makes the second half meaningful: the
    // gold seen after signing in again cannot be left over in memory and must have come from the
    // server.
    EXPECT_TRUE(saves.Username.isEmpty());
    EXPECT_TRUE(saves.Password.isEmpty());
    EXPECT_TRUE(saves.FetchedData.isEmpty());
    const QJsonObject stored =
        call("getPlayerRecords", {{"playerName", "Ann"}, {"playerToken", token}});
    EXPECT_EQ(stored["primaryRecord"].toObject()["Gold"].toInteger(), 987654);

    // The scene's root is now the login handler. The earlier root pointer belongs to the scene
    // that was left and is not used from here on.
    auto* login = qobject_cast<account::LoginHandler*>(host.scenes().root());
    ASSERT_TRUE(login);
    ASSERT_TRUE(until([&] { return !login->ContactingServer().visible(); }));
    login->LoginUsername().setText("Ann");
    login->LoginPassword().setText("pw");
    login->find<engine::Button>("LoginWindow/Login/SigninButton")->press();
    // The cast gives null while the login scene is still up, so the condition holds only once the
    // game's scene has replaced it and its Loading is 1. Reading the gold earlier could see a
    // value not yet loaded.
    ASSERT_TRUE(until([&] {
        auto* game = qobject_cast<core::GameManager*>(host.scenes().root());
        return game && game->Loading == 1;
    })) << login->ErrorCode().text().toStdString();
    EXPECT_EQ(qobject_cast<core::GameManager*>(host.scenes().root())->Gold, 987654);

    // The log-out screen is opened directly, as the log-out above led to the login scene. Its
    // button needs no frames to run, only the event loop, hence the plain wait.
    ASSERT_TRUE(host.scenes().switchTo("logged-out"));
    host.scenes().root()->findChild<engine::Button*>("LoginButton")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.scenes().scene() == "login"; }, 5000));
}

} // namespace
