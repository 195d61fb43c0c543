// Through the real window (offscreen): the prize wheel takes the presses that land on its
// panel, so nothing on the grind screen beneath it answers a tap on the wheel or its texts;
// the town's call-out on the grind screen covers none of the screen's other figures.
#include "core/game_manager.h"
#include "engine/button.h"
#include "shell/navigation.h"
#include "shell/shortcuts.h"
#include "window_fixture.h"

#include <QSignalSpy>

namespace {

const QPointF kOpen{0, 180};

class MainScreenWindow : public testing_support::WindowFixture {
protected:
    void SetUp() override { showStartedScene(QStringLiteral("shortcuts")); }
    QPointF centreOf(QObject* model) {
        QQuickItem* item = itemFor(model);
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
    }
};

} // namespace

TEST_F(MainScreenWindow, TheWheelKeepsItsPressesFromTheScreenBeneath) {
    core::GameManager& g = game();
    auto* nav = sceneRoot().find<shell::Navigation>("Canvas/Navigation");
    auto* shortcuts = sceneRoot().find<shell::ShortcutButtons>("Canvas/ShortcutButtons");
    ASSERT_NE(nav, nullptr);
    ASSERT_NE(shortcuts, nullptr);
    // Where the town's shortcut stands, before the wheel covers it.
    const QPointF townShortcut = centreOf(shortcuts->TownButton);
    ASSERT_FALSE(townShortcut.isNull());
    QSignalSpy grinds(&g.grindButton(), &engine::Button::pressed);

    WindowFixture::clickOn(nav->MenuButton);
    frames(12);
    WindowFixture::clickOn(nav->SeasonalButton);
    frames(30);
    ASSERT_EQ(panel("TheWheel").position(), kOpen);

    // Below the spin button, over the grind button; and on the wheel, over the shortcut.
    tapAt({240, 800});
    EXPECT_EQ(grinds.count(), 0) << "the grind button beneath took the press";
    tapAt(townShortcut);
    EXPECT_NE(panel("Town").position(), kOpen) << "the town's shortcut beneath took the press";
    EXPECT_EQ(panel("TheWheel").position(), kOpen);
}

TEST_F(MainScreenWindow, TheTownsCallOutLeavesTheCrucibleKeysAndShortcutsInSight) {
    // The scene's player is in a dungeon with the crucible reached and no town name.
    engine::Node& root = sceneRoot();
    QQuickItem* callout = itemFor(root.find("Canvas/NameTownCallout"));
    ASSERT_NE(callout, nullptr);
    const QRectF at = callout->mapRectToScene(QRectF(0, 0, callout->width(), callout->height()));
    const auto area = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    QList<QPair<const char*, QQuickItem*>> others{
        {"crucible", itemWith("callout", root.find("Canvas/CharacterStats/CrucibleCallout"))},
        {"dungeon keys", itemWith("callout", root.find("Canvas/CharacterStats/DungeonKeyCallout"))},
        {"keys", itemFor(root.find("Canvas/KeyButton"))},
    };
    auto* shortcuts = root.find<shell::ShortcutButtons>("Canvas/ShortcutButtons");
    for (engine::Button* b : {shortcuts->TownButton, shortcuts->GoldButton, shortcuts->BossButton,
                              shortcuts->CrucibleButtonMS})
        others.append({"a shortcut", itemFor(b)});
    for (const auto& [name, item] : others) {
        ASSERT_NE(item, nullptr) << name;
        EXPECT_FALSE(at.intersects(area(item))) << name;
    }
}
