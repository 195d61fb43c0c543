// What a kill pays: resource rolls, the boss's gear drop, the kill count with its titles, a
// Celestial shard, the trophy and the boss's title; then the panel returns to the list and
// the game is saved.
#include "challenges/boss_roster.h"
#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "engine/timer.h"
#include "events/random_event.h"

namespace challenges {

namespace {
// Pairs a counter in the game state with its log text. The pointer to member lets kill() add to
// whichever counter was rolled without a switch.
struct ResourceKind {
    qint64 core::GameState::*field;
    const char* part;
};
// kill() picks an entry by a roll from 0 to 4, so that range has to change together with the
// number of entries here.
constexpr ResourceKind kResources[] = {
    {&core::GameState::Gold, " [color=yellow]Gold[/color]"},
    {&core::GameState::Wood, " [color=brown]Wood[/color]"},
    {&core::GameState::Herbs, " [color=green]Herbs[/color]"},
    {&core::GameState::Ore, " [color=lightgray]Ore[/color]"},
    {&core::GameState::Mana, " [color=pink]Mana[/color]"},
};
} // namespace

// The order matters: the trophy and title rolls need CurrentBoss, so it is cleared only after
// them, and the save comes last so that it includes everything paid out here.
void Bosses::kill() {
    const BossInfo* boss = currentInfo();
    const QString name = bossName();
    const QString from = QStringLiteral(" from [color=red]") + name + QStringLiteral("[/color]");
    const core::LootLogFiltering& filters = root_.lootLogFiltering();
    core::LootLog& log = root_.lootLog();

    root_.holds().release(core::HoldOwner::BossFight, {core::Held::EventTimer});
    Lives = 3;
    Repeating = 0;
    // Ends the state that getReadyCountdown tests for, so the splash stays hidden until another
    // fight begins.
    Spawning = 0;
    log.appendIf(filters.BossReport, QStringLiteral("\nEarned ") + QString::number(LootRolls) +
                                         QStringLiteral(" resource rolls and 1 loot roll") + from);
    // Each pass picks its resource afresh, so one kind can come up several times. With LootRolls 3
    // and Granted 50 the kill pays 150 in total, spread over one to three kinds.
    for (qint64 i = 0; i < LootRolls; ++i) {
        const ResourceKind& kind = kResources[root_.rng().randi_range(0, 4)];
        root_.*kind.field += Granted;
        log.appendIf(filters.BossReport, QStringLiteral("\nGained ") + QString::number(Granted) +
                                             QString::fromLatin1(kind.part) + from);
    }
    root_.RollLoot(GearTier, GearTier, boss ? boss->bossLoot : 0, 1);
    RollTrophy(CurrentBoss);
    RollBossTitle(CurrentBoss);
    CurrentBoss = 0;
    BossFight->hide();
    BossListBox->show();
    SpawnBoss->show();
    root_.JsonSave(QStringLiteral("No"));
}

// The argument is unused; the boss is read from CurrentBoss, which must still be set when this
// runs. The kill count and the shard roll come first and do not depend on whether a trophy is won.
void Bosses::RollTrophy(qint64) {
    const core::LootLogFiltering& filters = root_.lootLogFiltering();
    core::LootLog& log = root_.lootLog();

    root_.BossKC += 1;
    // The loop goes through the whole list instead of stopping at the first match, so a title
    // missed earlier is made up for: at 50 kills with neither title owned, both The Bloodied and
    // The Slayer are granted. The ownership test keeps a title from being announced again on later
    // kills.
    for (const KillTitle& t : killTitles()) {
        if (root_.BossKC < t.kills || root_.Titles.value(t.title) == 1) continue;
        root_.Titles.insert(t.title, 1);
        root_.Notify(QStringLiteral("Title"), QStringLiteral("[center][color=orangered]\n") +
                                                  t.title +
                                                  QStringLiteral("[/color]\nTitle Earned!"));
        log.appendIf(filters.GainTitle, QStringLiteral("\nGained [color=orangered]") + t.title +
                                            QStringLiteral("[/color] Title"));
    }

    // Shards drop on one kill in ten, and only while the quest stands at 1. The tenth shard moves
    // it to 2, which also ends the drops.
    if (root_.CelestialQuest == 1 && root_.rng().randi_range(0, 9) == 0) {
        root_.CelestialShards += 1;
        root_.Notify(QStringLiteral("Shard"),
                     QStringLiteral("[center][color=cyan]\nCelestial Shard[/color]\nFound!"));
        log.appendIf(filters.QuestShards,
                     QStringLiteral("\n[wave amp=50.0 freq=5.0 connected=1][color=cyan]You find 1 "
                                    "Celestial Shard.\nYou now have ") +
                         QString::number(root_.CelestialShards) +
                         QStringLiteral(" Celestial Shards.[/color][/wave]"));
        if (root_.CelestialShards >= 10) {
            root_.CelestialQuest = 2;
            // The Celestial quest's finishing event belongs to the random event panel.
            root_.randomEvent().CelestialQuestFinish();
        }
    }

    bool won = root_.rng().randi_range(0, 24) == 0;
    if (root_.ActivePet == u"Raid Leader" && root_.petChance(4)) {
        won = root_.rng().randi_range(0, 18) == 0;
        log.appendIf(filters.PetActivation,
                     QStringLiteral("\nRaidleader doubled your Trophy chance!"));
    }
    const BossInfo* boss = currentInfo();
    // The test for a missing boss comes before trophy() is called with its number. An owned trophy
    // also stops here, so it is neither logged nor announced twice.
    if (!won || !boss || trophy(int(CurrentBoss)) != 0) return;
    trophy(int(CurrentBoss)) = 1;
    log.appendIf(filters.GainTrophy, QStringLiteral("\nGained [color=red]") + boss->trophyLine +
                                         QStringLiteral("[/color]"));
    root_.Notify(QStringLiteral("Trophy"), QStringLiteral("[center][color=red]\n") +
                                               boss->trophyPopUp +
                                               QStringLiteral("[/color]\nTrophy Earned!"));
}

// Boss counts from 1 while the roster counts from 0, so the range check guards the lookup below
// it; 0, the value for no boss, returns at once. The title itself is a one in ten roll.
void Bosses::RollBossTitle(qint64 Boss) {
    if (Boss < 1 || Boss > bossRoster().size()) return;
    const BossInfo& boss = bossRoster()[Boss - 1];
    if (root_.rng().randi_range(0, 9) != 0 || root_.Titles.value(boss.titleKey) == 1) return;
    // Ownership is stored under titleKey, the same key TrophyTitleCheck looks up. The wording
    // shown to the player comes from separate fields and can differ from the key, so changing a
    // key would orphan titles already earned.
    root_.Titles.insert(boss.titleKey, 1);
    root_.Notify(QStringLiteral("Title"), QStringLiteral("[center][color=") + boss.titleColour +
                                              QStringLiteral("]\n") + boss.titlePopUp +
                                              QStringLiteral("[/color]\nTitle Earned!"));
    root_.lootLog().appendIf(root_.lootLogFiltering().GainTitle,
                             QStringLiteral("\nGained [color=") + boss.titleColour + u']' +
                                 boss.titleLog + QStringLiteral("[/color] Title"));
}

// Sets both badges on each boss button from the current state, hiding as well as showing them. A
// title that was never earned has no entry in Titles, and value() then gives 0, which hides the
// badge.
void Bosses::TrophyTitleCheck() {
    const QList<BossInfo>& roster = bossRoster();
    for (int k = 1; k <= roster.size(); ++k) {
        engine::Button* b = bossButton(k);
        b->require<engine::Control>(QStringLiteral("Title"))
            ->setVisible(root_.Titles.value(roster[k - 1].titleKey) == 1);
        b->require<engine::Control>(QStringLiteral("Trophy"))->setVisible(trophy(k) != 0);
    }
}

} // namespace challenges
