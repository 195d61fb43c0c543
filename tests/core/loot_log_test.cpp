/*
 * Checks that the loot log stays short and that filters decide which lines enter it. TrimLog is
 * tested alone at its limit and then through real loot rolls, and the filters through their check
 * boxes and through flags set before start-up.
 */
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "engine/check_box.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {
// The log's first line and then lines "line 1" ... "line n-1".
void fill(core::LootLog& log, int lines) {
    // Counting starts at 1 because the log already holds its first line: 150 lines means adding
    // 149.
    for (int i = 1; i < lines; ++i)
        log.appendText(QStringLiteral("\nline %1").arg(i));
}
} // namespace

TEST(LootLog, CutKeepsTheFirstLineAndTheLastHundred) {
    TestScene s;
    core::LootLog& log = s.root().lootLog();
    const QString first = log.text();
    fill(log, 150);
    log.TrimLog();
    const QStringList lines = log.text().split('\n');
    ASSERT_EQ(lines.size(), 101);
    EXPECT_EQ(lines.first(), first);
    EXPECT_EQ(lines.at(1), "line 50");
    EXPECT_EQ(lines.last(), "line 149");
    EXPECT_EQ(log.lineCount(), 101);
}

TEST(LootLog, LogsBelowTheLimitStayWhole) {
    TestScene s;
    core::LootLog& log = s.root().lootLog();
    // One line below the limit of 150, so nothing is cut.
    fill(log, 149);
    const QString before = log.text();
    log.TrimLog();
    EXPECT_EQ(log.text(), before);
}

TEST(LootLog, EveryLootRollKeepsTheLogBounded) {
    TestScene s;
    s.rng().fallBackTo(7);
    // The starting Power of 10 fills a bar of 10 in one step, so each pass makes a loot roll. 400
    // passes would far exceed the limit without a cut.
    s.root().Workload = 10;
    for (int i = 0; i < 400; ++i) {
        s.root().lootLog().appendText(QStringLiteral("\n[color=green]found[/color]"));
        s.root().grind();
        ASSERT_LT(s.root().lootLog().lineCount(), 150);
    }
}

TEST(LootLogFilters, BoxesSetTheirFlagsAndAZeroHidesTheLine) {
    TestScene s;
    core::LootLogFiltering& filters = s.root().lootLogFiltering();
    ASSERT_EQ(core::LootLogFiltering::filters().size(), 17);
    auto& box = s.find<engine::CheckBox>("Canvas/Settings/LootLogFiltering/Options/PetActivation");
    box.click();
    EXPECT_EQ(filters.PetActivation, 0);
    const QString before = s.root().lootLog().text();
    s.root().lootLog().appendIf(filters.PetActivation, "\nTome looks for a quest");
    EXPECT_EQ(s.root().lootLog().text(), before);
    box.click();
    EXPECT_EQ(filters.PetActivation, 1);
}

TEST(LootLogFilters, StartUpClearsTheBoxesOfZeroFlagsOnly) {
    // The flags are set before start-up because that is when the boxes take their state from them.
    TestScene s({.beforeStartUp = [](TestScene& t) {
        t.root().lootLogFiltering().Trading = 0;
        t.root().lootLogFiltering().Alchemy = 0;
    }});
    core::LootLogFiltering& filters = s.root().lootLogFiltering();
    // Going through the whole list also shows that the other boxes stay checked.
    for (const auto& f : core::LootLogFiltering::filters()) {
        const bool off = QString(f.name) == "Trading" || QString(f.name) == "Alchemy";
        EXPECT_EQ(filters.box(f)->checked(), !off) << f.name;
        EXPECT_EQ(filters.flag(f), off ? 0 : 1) << f.name;
    }
}
