// The profile's account dialog and its log-out question in the real window, opened the way a
// player opens them: the menu, then the profile's buttons.
#include "account/profile.h"
#include "engine/button.h"
#include "shell/navigation.h"
#include "signed_in_window.h"

namespace {

class ProfileWindow : public testing_support::SignedInWindow {
protected:
    account::Profile& profile() { return *game().find<account::Profile>("Canvas/Profile"); }
    bool shows(QObject* model) const { return itemFor(model) != nullptr; }
    void press(QObject* model) {
        clickOn(model);
        frames(30);
    }
};

TEST_F(ProfileWindow, TheAccountDialogShowsAloneAndTheQuestionOnlyAfterAFailedSave) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    tapAt({5, 450}); // beside the new player's welcome, which that tap dismisses
    press(nav().MenuButton);
    press(nav().ProfileButton);
    ASSERT_EQ(profile().position(), QPointF(0, 180));

    press(profile().ChangeUsernameButton);
    ASSERT_TRUE(profile().ConfirmDetailChange->visible());
    EXPECT_TRUE(shows(profile().Cancel));
    EXPECT_FALSE(shows(profile().LogoutStay)) << "no question over the dialog";
    press(profile().Cancel);
    EXPECT_FALSE(profile().ConfirmDetailChange->visible()) << "Cancel reaches the dialog";
    EXPECT_FALSE(shows(profile().Cancel));

    // The server no longer takes this token, so the save before the log-out fails.
    saves().Password = account::playerToken(QStringLiteral("changed elsewhere"));
    press(profile().LogoutButton);
    ASSERT_TRUE(until([&] { return profile().LogoutConfirm->visible(); }));
    frames(2);
    EXPECT_TRUE(shows(profile().LogoutStay));
    press(profile().LogoutStay);
    EXPECT_FALSE(profile().LogoutConfirm->visible());
    EXPECT_FALSE(shows(profile().LogoutStay));
    EXPECT_EQ(host.scenes().scene(), "main") << "the player stays in the game";
}

} // namespace
