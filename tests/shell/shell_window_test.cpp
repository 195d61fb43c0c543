// The shortcuts and a panel's close button through the real window: keys and clicks reach
// the models the way a player's do.
#include "core/game_manager.h"
#include "shell/navigation.h"
#include "shell/shortcuts.h"
#include "window_fixture.h"

namespace {

const QPointF kOpen{0, 180};

class Window : public testing_support::WindowFixture {
protected:
    void SetUp() override {
        showScene(QStringLiteral("shortcuts"));
        frames(int(shell::KeyHandler::kStartUpSeconds * engine::FrameLoop::kRate) + 1);
    }

    engine::Node& root() { return sceneRoot(); }
    shell::Navigation& nav() { return *root().find<shell::Navigation>("Canvas/Navigation"); }
    engine::Control& panel(const QString& name) {
        return *root().find<engine::Control>("Canvas/" + name);
    }
    void clickOn(const QString& path) {
        WindowFixture::clickOn(root().find(path));
        frames(12);
    }
};

} // namespace

TEST_F(Window, AKeyOpensItsPanelAndSpaceTheMenu) {
    ASSERT_NE(panel("Bosses").position(), kOpen);
    QTest::keyClick(window, Qt::Key_B);
    frames(12);
    EXPECT_EQ(panel("Bosses").position(), kOpen);
    EXPECT_EQ(nav().opened, 0);
    QTest::keyClick(window, Qt::Key_Space);
    frames(12);
    EXPECT_EQ(nav().opened, 1);
}

TEST_F(Window, AShortcutOpensThePanelAndItsCloseButtonSendsItOut) {
    clickOn("Canvas/GoldButton");
    EXPECT_EQ(panel("Store").position(), kOpen);
    clickOn("Canvas/Store/CloseButton");
    EXPECT_EQ(panel("Store").position(), QPointF(782, 180));
    EXPECT_EQ(nav().opened, 0);
}
