// Where the menu's panels stand in the real window: open, each ends above the collapsed loot
// log, so that no panel's edge cuts through the log's top line.
#include "engine/control.h"
#include "shell/navigation.h"
#include "window_fixture.h"

namespace {

class PanelPlace : public testing_support::WindowFixture {
protected:
    // Where the item that shows `model` (as its `property`) is drawn in the window.
    QRectF drawnAt(const char* property, QObject* model) const {
        QQuickItem* item = itemWith(property, model);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
};

TEST_F(PanelPlace, EveryOpenPanelEndsAboveTheCollapsedLootLog) {
    ASSERT_NO_FATAL_FAILURE(showStartedScene(QStringLiteral("main-screen")));
    const QRectF log = drawnAt("log", game().find("Canvas/LogButton/LootLog"));
    ASSERT_FALSE(log.isEmpty());
    ASSERT_EQ(log.bottom(), 1280) << "the log is collapsed along the bottom";
    for (const char* name :
         {"Alchemy",   "Bosses",   "Charms", "Crucible", "Rituals", "LeaderboardUI", "Profile",
          "Settings",  "TheWheel", "Store",  "Map",      "Town",    "Bones",         "Dungeons",
          "Gathering", "Defence",  "Pets",   "Steeds",   "Quests",  "BattleArena",   "PetDogs"}) {
        SCOPED_TRACE(name);
        engine::Control& open = panel(QString::fromLatin1(name));
        nav().SwitchMenus(&open);
        frames(30);
        ASSERT_EQ(open.position(), shell::Navigation::kPanelOpen);
        // Every panel's backdrop takes the panel's whole area.
        const QRectF at = drawnAt("panel", &open);
        ASSERT_FALSE(at.isEmpty());
        EXPECT_LE(at.bottom(), log.top()) << "the panel's bottom edge crosses the log";
    }
}

} // namespace
