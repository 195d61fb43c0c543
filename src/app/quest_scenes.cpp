// Scenes of the quests for the screenshot tool: the quest log open on the Omen chain's shard
// stage with its scan lines and glow behind, and the main screen with the Beastial, Radiant
// and Celestial backdrops under way together.
#include "app/app_host.h"
#include "app/picture_scene.h"
#include "core/game_manager.h"
#include "events/quest_daily.h"
#include "events/quests.h"
#include "shell/navigation.h"

namespace app {

namespace {

std::unique_ptr<core::GameManager> questPlayer(AppHost& host) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    g.Hills = g.Forest = g.Lake = g.Desert = g.Volcano = g.Void = 1;
    for (auto& slot : g.Slots)
        slot.second = 4096; // Mythical gear everywhere
    return root;
}

// Seven Omen shards found; the log page shows the counter, the first log and the
// prophecy's transcript.
std::unique_ptr<QObject> questLogScene(AppHost& host) {
    auto root = questPlayer(host);
    core::GameManager& g = *root;
    g.OmenQuest = 1;
    g.OmenShards = 7;
    g.BeastialQuest = 2;
    g.loop().advance(1);
    auto* nav = &openMenu(g);
    nav->QuestsButton->press();
    g.quests().OmenButton->press();
    g.loop().advance(20);
    return root;
}

// Three chains under way at once, a few seconds in so the shines and bars have moved.
std::unique_ptr<QObject> questBackdropsScene(AppHost& host) {
    auto root = questPlayer(host);
    core::GameManager& g = *root;
    g.BeastialQuest = g.RadiantQuest = g.CelestialQuest = 1;
    g.loop().advance(240);
    return root;
}

// The daily quest panel on the 8th of the month, Snorg's Scheme's second room with its
// choices.
std::unique_ptr<QObject> dailyQuestScene(AppHost& host) {
    engine::ManualClock eighth(
        QDateTime(QDate(2027, 1, 8), QTime(10, 0), QTimeZone::utc()).toSecsSinceEpoch());
    engine::Services s = host.services();
    auto panel =
        std::make_unique<events::DailyQuests>(engine::Services{s.loop, s.rng, eighth, s.platform});
    panel->BeginButton->press();
    panel->BeginButton->press();
    // The room's story already typed out.
    panel->Body->setVisibleCharacters(int(panel->Body->text().size()));
    return panel;
}

} // namespace

void registerQuestScenes(AppHost& host) {
    const QString view = QStringLiteral("core/MainScene.qml");
    host.scenes().registerScene(QStringLiteral("quests"), view,
                                [&host] { return questLogScene(host); });
    host.scenes().registerScene(QStringLiteral("quest-backdrops"), view,
                                [&host] { return questBackdropsScene(host); });
    host.scenes().registerScene(QStringLiteral("daily-quest"),
                                QStringLiteral("events/QuestDaily.qml"),
                                [&host] { return dailyQuestScene(host); });
}

} // namespace app
