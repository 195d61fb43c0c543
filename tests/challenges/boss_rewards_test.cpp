// What a kill pays: the report, the resource rolls, the gear drop, kill-count titles, the
// Celestial shard, the trophy and the boss's title; and the markers on the boss list.
#include "boss_scene.h"
#include "challenges/boss_roster.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/notification.h"
#include "events/random_event.h"
#include "loot_draws.h"

#include <gtest/gtest.h>

using testing_support::BossScene;
using testing_support::ScriptedRng;

namespace {

// A boss chosen and fought down to 1 health, its last sequence tapped: the next frame's
// hit (a draw from Power / 2 to Power) kills it.
struct KillScene : BossScene {
    // `gear` fills every slot with the same value, which decides whether a later drop is an
    // upgrade.
    explicit KillScene(qint64 gear = 1) {
        for (auto& slot : root().Slots)
            slot.second = gear;
        testing_support::readyForLoot(root());
        advance();
    }
    challenges::Bosses& b() { return bosses(); }
    // Boss k chosen with `granted` (bosses 1 to 6 draw it) and `lootRolls`, then at its last
    // hit point with the sequence done.
    void atLastHit(int k, const char* button, qint64 lootRolls, qint64 granted = 0) {
        // Bosses are counted from 1, the roster from 0.
        const BossInfo& info = challenges::bossRoster()[k - 1];
        // A boss whose two bounds are equal has a fixed amount and makes no draw; `granted` is
        // then ignored.
        if (info.grantedLow != info.grantedHigh)
            rng().expect(info.grantedLow, info.grantedHigh, granted);
        rng().expect(1, 3, lootRolls);
        // The click makes the draws scripted above, so they have to be queued in this order before
        // it: first the amount, then the loot rolls.
        listButton(button).click();
        // Skips the spawn wait, the facing and the sequence: Spawning 3 is the fight, and
        // Repeating 1 with no sigils left to tap counts as a finished sequence. As the boss is
        // never faced, the hold on the event timer is not taken either.
        b().Spawning = 3;
        b().Repeating = 1;
        b().BossHealth = 1;
    }
    using BossInfo = challenges::BossInfo;
    // The hit, the resource picks and the loot roll of the gear drop into `slotIndex`.
    void expectHitAndDrop(std::initializer_list<qint64> resources, qint64 slotIndex, bool upgrade) {
        // Read when the script is written, so a test that changes Slots runs a frame before it
        // calls this.
        const qint64 power = root().Power;
        rng().expect(power / 2, power, power);
        // One pick for each loot roll, so the list must be as long as the `lootRolls` given to
        // atLastHit.
        for (qint64 r : resources)
            rng().expect(0, 4, r);
        rng().expect(power / 2, power, power); // the gathering amount, unused
        rng().expect(0, 9, slotIndex);
        // Both bounds are the boss's tier, so the result is fixed, but it is still a draw and
        // needs its place in the script.
        rng().expect(b().GearTier, b().GearTier, b().GearTier);
        // The draw after the item depends on its fate: 0 to 99 if it upgrades the slot, 0 to 499
        // if it does not.
        if (upgrade)
            rng().expect(0, 99, 50);
        else
            rng().expect(0, 499, 50);
        testing_support::expectQuietSideRolls(rng(), root());
    }
    // The trophy and title draws that win nothing.
    void expectNoTrophyNoTitle() { rng().expect(0, 24, 3).expect(0, 9, 4); }
    QString log() { return root().lootLog().text(); }
    QString popUp() { return root().notification().Text->text(); }
};

} // namespace

TEST(BossKill, SnorgPaysItsRollsAndACommonItemThenReturnsToTheListUnpaused) {
    // Slots of value 1 are lower than any drop used here, so the item upgrades.
    KillScene s;
    // The fight's own hold, as facing the boss takes it.
    s.root().holds().take(core::HoldOwner::BossFight, {core::Held::EventTimer});
    s.atLastHit(1, "RatKingButton", 3, 420);
    const qint64 gold = s.root().Gold;
    // Pick 0 is gold and 4 is mana, each paying the granted 420: gold twice makes 840, mana once
    // 420. Slot index 2 is the legs.
    s.expectHitAndDrop({0, 4, 0}, 2, true);
    s.expectNoTrophyNoTitle();
    s.advance();
    s.rng().expectAllUsed();

    EXPECT_EQ(s.root().Gold, gold + 840);
    EXPECT_EQ(s.root().Mana, 420);
    EXPECT_EQ(s.root().Slots.value("Legs"), 4) << "a Common item in a slot without gear";
    EXPECT_EQ(s.root().BossKC, 1);
    EXPECT_TRUE(
        s.log().contains("\nEarned 3 resource rolls and 1 loot roll from [color=red]Snorg[/color]"
                         "\nGained 420 [color=yellow]Gold[/color] from [color=red]Snorg[/color]"
                         "\nGained 420 [color=pink]Mana[/color] from [color=red]Snorg[/color]"
                         "\nGained 420 [color=yellow]Gold[/color] from [color=red]Snorg[/color]"
                         "\nUpgraded to "));
    challenges::Bosses& b = s.b();
    EXPECT_EQ(b.Spawning, 0);
    EXPECT_EQ(b.CurrentBoss, 0);
    EXPECT_EQ(b.Lives, 3);
    EXPECT_EQ(b.Repeating, 0);
    EXPECT_FALSE(s.root().randomEvent().RandomEventTimer->paused());
    // The views follow the state a frame later, so they are checked only after this.
    s.advance();
    EXPECT_TRUE(s.find<engine::Control>("Canvas/Bosses/BossList").visible());
    EXPECT_FALSE(s.find<engine::Control>("Canvas/Bosses/BossFight").visible());
    EXPECT_EQ(s.find<engine::RichLabel>("Canvas/Bosses/Label2").text(), "Boss Kills: 1");
}

TEST(BossKill, NecrotisDropsAShroudedItemThatUpgradesOrSells) {
    for (const bool lowSlot : {true, false}) {
        KillScene s(4096);
        // The dropped item is worth 16384: it replaces gloves of 4096, but is sold when they are
        // at 65536.
        if (!lowSlot) s.root().Slots[QStringLiteral("Gloves")] = 65536;
        s.advance();
        // No granted amount is passed, as this boss has a fixed one: the single roll pays 75000000
        // wood.
        s.atLastHit(7, "NecrotisButton", 1);
        const qint64 gold = s.root().Gold;
        s.expectHitAndDrop({1}, 3, lowSlot);
        s.expectNoTrophyNoTitle();
        s.advance();
        s.rng().expectAllUsed();
        EXPECT_EQ(s.root().Wood, 75000000);
        if (lowSlot) {
            EXPECT_EQ(s.root().Slots.value("Gloves"), 16384);
            EXPECT_EQ(s.root().Gold, gold);
        } else {
            EXPECT_EQ(s.root().Slots.value("Gloves"), 65536);
            EXPECT_EQ(s.root().Gold, gold + 16384) << "sold at its value";
        }
    }
}

TEST(BossKill, ReportFilterOffStillPays) {
    KillScene s;
    // Hides the lines only: pick 2 still pays its 350 herbs.
    s.root().lootLogFiltering().BossReport = 0;
    s.atLastHit(1, "RatKingButton", 1, 350);
    s.expectHitAndDrop({2}, 0, true);
    s.expectNoTrophyNoTitle();
    s.advance();
    EXPECT_EQ(s.root().Herbs, 350);
    EXPECT_FALSE(s.log().contains("Earned"));
    EXPECT_FALSE(s.log().contains("Gained 350"));
}

TEST(BossKill, KillCountTitlesComeInOrderAtTheirThresholds) {
    struct Case {
        qint64 killsBefore;
        QStringList earned;
    };
    for (const Case& c :
         {Case{8, {}}, Case{9, {"The Bloodied"}}, Case{55, {"The Bloodied", "The Slayer"}},
          Case{300,
               {"The Bloodied", "The Slayer", "The Wrathbringer", "The Vanquisher", "The Conqueror",
                "The Harbinger"}}}) {
        KillScene s;
        s.root().BossKC = c.killsBefore;
        s.atLastHit(1, "RatKingButton", 1, 350);
        s.expectHitAndDrop({0}, 0, true);
        s.expectNoTrophyNoTitle();
        s.advance();
        // Joined into one block, so that the search below also checks the order and that nothing
        // stands in between.
        QString lines;
        for (const QString& t : c.earned) {
            EXPECT_EQ(s.root().Titles.value(t), 1) << t.toStdString();
            lines += "\nGained [color=orangered]" + t + "[/color] Title";
        }
        // Rules out titles beyond those listed. For the case without titles this is the check that
        // counts, as an empty block is found in any log.
        EXPECT_EQ(s.log().count("[color=orangered]"), c.earned.size()) << c.killsBefore;
        EXPECT_TRUE(s.log().contains(lines));
        if (!c.earned.isEmpty())
            EXPECT_EQ(s.popUp(),
                      "[center][color=orangered]\n" + c.earned.last() + "[/color]\nTitle Earned!");
    }
}

TEST(BossKill, TrophyOnZeroOnceAndRaidLeaderRedraws) {
    struct Case {
        const char* name;
        bool raidLeader;
        bool owned;
        QList<std::pair<qint64, qint64>> draws; // after the drop: (hi, value)
        bool won;
        bool petLine;
    };
    // A trophy is won on a 0 from 0 to 24. With Raid Leader a second draw follows: up to 40 it
    // fires, and a new draw from 0 to 18 replaces the first result, so even a first 0 can be lost.
    // At 41 the first result stands.
    const QList<Case> cases{
        {"plain win", false, false, {{24, 0}}, true, false},
        {"plain miss", false, false, {{24, 1}}, false, false},
        {"owned", false, true, {{24, 0}}, false, false},
        {"pet fires, redraw wins", true, false, {{24, 7}, {99, 40}, {18, 0}}, true, true},
        {"pet fires, redraw loses", true, false, {{24, 0}, {99, 40}, {18, 1}}, false, true},
        {"pet idle", true, false, {{24, 0}, {99, 41}}, true, false},
    };
    for (const Case& c : cases) {
        KillScene s;
        if (c.raidLeader) s.root().ActivePet = QStringLiteral("Raid Leader");
        s.b().SnorgTrophy = c.owned ? 1 : 0;
        s.atLastHit(1, "RatKingButton", 1, 350);
        s.expectHitAndDrop({0}, 0, true);
        for (const auto& [hi, value] : c.draws)
            s.rng().expect(0, hi, value);
        // The title draw comes last, and 4 misses it.
        s.rng().expect(0, 9, 4);
        // Emptied so that the pop-up check cannot match a text from before the kill.
        s.root().notification().Text->setText({});
        s.advance();
        s.rng().expectAllUsed();
        EXPECT_EQ(s.b().SnorgTrophy, c.won || c.owned ? 1 : 0) << c.name;
        EXPECT_EQ(s.log().contains("\nGained [color=red]Snorg Trophy[/color]"), c.won) << c.name;
        EXPECT_EQ(s.popUp() == "[center][color=red]\nSnorg[/color]\nTrophy Earned!", c.won)
            << c.name;
        EXPECT_EQ(s.log().contains("\nRaidleader doubled your Trophy chance!"), c.petLine)
            << c.name;
    }
}

TEST(BossKill, BossTitleOnZeroWithItsColourUnlessOwned) {
    for (const bool owned : {false, true}) {
        KillScene s(4194304);
        // The title is stored under this key, while the log and the pop-up call it The Ancient.
        s.root().Titles.insert(QStringLiteral("The Eldest"), owned ? 1 : 0);
        s.root().BossKC = 100; // its titles are owned below, so only the boss's title shows
        for (const char* t : {"The Bloodied", "The Slayer", "The Wrathbringer"})
            s.root().Titles.insert(QString::fromLatin1(t), 1);
        s.atLastHit(12, "TheFirstButton", 1);
        s.expectHitAndDrop({3}, 0, true);
        // The trophy draw misses with 5, then the title draw hits with 0. An owned title is drawn
        // for as well, but is not announced again.
        s.rng().expect(0, 24, 5).expect(0, 9, 0);
        s.root().notification().Text->setText({});
        s.advance();
        s.rng().expectAllUsed();
        EXPECT_EQ(s.root().Titles.value("The Eldest"), 1);
        EXPECT_EQ(s.log().contains("\nGained [color=plum]The Ancient[/color] Title"), !owned);
        EXPECT_EQ(s.popUp() == "[center][color=plum]\nThe Ancient[/color]\nTitle Earned!", !owned);
    }
}

TEST(BossKill, TheTenthCelestialShardFinishesTheQuestInTheSameKill) {
    KillScene s;
    s.root().CelestialQuest = 1;
    // One short of ten, so the single shard of this kill completes the quest and moves
    // CelestialQuest from 1 to 2.
    s.root().CelestialShards = 9;
    s.atLastHit(1, "RatKingButton", 1, 350);
    s.expectHitAndDrop({0}, 0, true);
    // The shard is drawn after the gear drop and before the trophy and title, and only a running
    // quest adds this draw.
    s.rng().expect(0, 9, 0); // the shard
    s.rng().fallBackTo(3);   // whatever the finishing event draws, then trophy and title
    s.advance();
    EXPECT_EQ(s.root().CelestialShards, 10);
    EXPECT_EQ(s.root().CelestialQuest, 2);
    EXPECT_TRUE(s.log().contains(
        "\n[wave amp=50.0 freq=5.0 connected=1][color=cyan]You find 1 Celestial Shard.\nYou now "
        "have 10 Celestial Shards.[/color][/wave]"));
    EXPECT_TRUE(s.root().randomEvent().Title->text().contains("The Age Of Stars"))
        << "the finishing event opens";
}

TEST(BossList, MarkersShowOwnedTitlesAndTrophiesWhenChecked) {
    BossScene s;
    s.root().Titles.insert(QStringLiteral("The Deep"), 1);
    s.bosses().SnorgTrophy = 1;
    // The markers are looked up below the boss's own button, since each button has a Trophy and a
    // Title of its own.
    auto marker = [&s](const char* button, const char* which) {
        return s.listButton(button).find<engine::Control>(QString::fromLatin1(which))->visible();
    };
    s.advance();
    EXPECT_FALSE(marker("RatKingButton", "Trophy")) << "only the check refreshes them";
    s.bosses().TrophyTitleCheck();
    EXPECT_TRUE(marker("RatKingButton", "Trophy"));
    EXPECT_FALSE(marker("RatKingButton", "Title"));
    EXPECT_TRUE(marker("LeviathanButton", "Title"));
    EXPECT_FALSE(marker("LeviathanButton", "Trophy"));
    // The entry stays in the map with the value 0, which has to count as not owned.
    s.root().Titles.insert(QStringLiteral("The Deep"), 0);
    s.find<engine::Button>("Canvas/Navigation/VboxLeft2/BossesButton").click();
    EXPECT_FALSE(marker("LeviathanButton", "Title")) << "the menu's entry checks them";
}
