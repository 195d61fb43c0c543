/*
 * Checks the help window from both ends: buttons and HelpHandler slots put a title and a marked-up
 * text into it, and pressing the window hides and empties it. Fixed topics are compared with their
 * markup or with help::fixedTopic(), the map's help depends on the open tab, and quest logs are
 * put together from the stage and shard count in the game state when they are opened. The small
 * helpers above the tests reach the window, its handler and its two texts, so each check reads
 * what the window holds at that moment.
 */
#include "core/game_manager.h"
#include "engine/rich_label.h"
#include "engine/tab_container.h"
#include "shell/help.h"
#include "shell/help_texts.h"
#include "shell_scene.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using shell_test::TestScene;

namespace {

shell::HelpWindow& window(TestScene& s) {
    return s.find<shell::HelpWindow>("Canvas/HelpWindow");
}
shell::HelpHandler& handler(TestScene& s) {
    return s.find<shell::HelpHandler>("HelpHandler");
}
QString title(TestScene& s) {
    return window(s).Title->text();
}
QString text(TestScene& s) {
    return window(s).Description->text();
}
// Closes the guides and written quest logs but not the credits; the comparisons are exact, markup
// included.
const QString kDismiss = QStringLiteral("[color=red]Tap outside this window to dismiss.[/color]");

} // namespace

TEST(Help, EveryButtonOpensItsTopicWithTheMarkupOfAGuide) {
    TestScene s;
    // Each help button stands on the panel whose feature its topic explains.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Pets/HelpButton", "Pets"},
        {"Dungeons/HelpButton", "Dungeons"},
        {"Rituals/HelpButton", "Rituals"},
        {"Town/HelpButton", "Town"},
        {"Crucible/HelpButton", "Crucible"},
        {"Bosses/HelpButton", "Bosses"},
        {"Gathering/HelpButton", "Gathering"},
        {"Alchemy/HelpButton", "Alchemy"},
        {"Charms/HelpButton", "Charms"},
        {"Store/HelpButton", "Store"},
        {"Navigation/VboxRight/HelpButton", "Welcome"},
        {"Bones/HelpButton", "Bones"},
        {"Dungeons/DistantHelpButton", "Distant Lands"},
        {"Steeds/HelpButton", "Steeds"},
        {"TheWheel/SeasonalInfo", "The Wheel"},
        {"BattleArena/PetInfo", "Pet Arena"},
        {"Quests/Questinfob", "Quests"},
    };
    EXPECT_FALSE(window(s).visible());
    for (const auto& [path, name] : cases) {
        s.find<engine::Button>(QStringLiteral("Canvas/") + path).click();
        EXPECT_TRUE(window(s).visible()) << name;
        // Fixed topics use title size 80, whereas quest logs use 45 or 40.
        EXPECT_EQ(title(s), QStringLiteral("[center][font_size=80]") + name);
        EXPECT_TRUE(text(s).startsWith(QStringLiteral("[center][font_size=30]"))) << name;
        EXPECT_TRUE(text(s).endsWith(kDismiss)) << name;
        EXPECT_TRUE(text(s).contains(QStringLiteral("\n\n"))) << name;
        // Closing empties the window, so the next topic cannot pass on text left behind by this
        // one. That matters for "Welcome", which the window also holds at the start.
        window(s).press();
        EXPECT_FALSE(window(s).visible());
    }
}

TEST(Help, QuestLogAtAStageWithoutALogNeverShowsTheTopicBefore) {
    // The window holds the welcome topic until its first close.
    TestScene s;
    // The window has not been closed yet, so the blank text must come from opening the log itself.
    // The title is written even at a stage that has no log.
    s.find<engine::Button>("Canvas/Quests/QuestLogs/OmenButton").click();
    EXPECT_EQ(title(s), "[center][font_size=45]The Prophecised Rider");
    EXPECT_EQ(text(s), "");
}

TEST(Help, BonesTopicShowsItsThreeSigilsAndTheArenaItsTable) {
    TestScene s;
    handler(s)._on_button_bones_pressed();
    // Inline icons carry a fixed 50x50 size, while the arena table below is embedded without one.
    for (const char* icon : {"goldicon", "bossicon7", "bossicon1"})
        EXPECT_TRUE(text(s).contains(QStringLiteral("[img=50x50]assets/%1.png[/img]").arg(icon)));
    handler(s)._on_pet_info_pressed();
    EXPECT_TRUE(text(s).contains(QStringLiteral("[img]assets/pets/table.png[/img]")));
}

// The tab indexes are 0 for the map's own topic, 1 for dungeons and 2 for gathering. The window is
// not closed in between, so each opening has to replace the topic before it.
TEST(Help, MapButtonFollowsTheOpenTab) {
    TestScene s;
    auto& tabs = s.find<engine::TabContainer>("Canvas/Map/LocationContainer");
    const shell::help::Topic dungeons = shell::help::fixedTopic("Dungeons");
    const shell::help::Topic gathering = shell::help::fixedTopic("Gathering");

    tabs.setCurrentTab(0);
    s.find<engine::Button>("Canvas/Map/HelpButton").click();
    EXPECT_EQ(title(s), "[center][font_size=80]Map");
    // Makes sure the first tab has a text of its own, as the comparisons that follow would mean
    // little if the topics were alike.
    EXPECT_NE(text(s), dungeons.text);

    tabs.setCurrentTab(1);
    // The same slot gives the dungeon topic here and the gathering topic after the switch to tab
    // 2, so the tab is read at each press.
    handler(s)._on_button_2_pressed();
    EXPECT_EQ(title(s), dungeons.title);
    EXPECT_EQ(text(s), dungeons.text);
    handler(s)._on_button_3_pressed();
    EXPECT_EQ(text(s), dungeons.text);

    tabs.setCurrentTab(2);
    handler(s)._on_button_2_pressed();
    EXPECT_EQ(title(s), gathering.title);
    EXPECT_EQ(text(s), gathering.text);
}

TEST(Help, CloseEmptiesBothTextsAndScrollsBackToTheTop) {
    TestScene s;
    handler(s)._on_button_bones_pressed();
    // Made after the topic is opened, so that only scroll requests from the close are counted;
    // exactly one is expected.
    QSignalSpy scrolled(window(s).Description, &engine::RichLabel::scrollRequestChanged);
    window(s).click();
    EXPECT_FALSE(window(s).visible());
    EXPECT_EQ(title(s), "");
    EXPECT_EQ(text(s), "");
    EXPECT_EQ(scrolled.count(), 1);
    // A window that has been emptied must still take a new topic.
    handler(s)._on_button_5_pressed();
    EXPECT_EQ(title(s), "[center][font_size=80]Town");
}

TEST(Help, CreditsListTheirSectionsAndHaveNoDismissLine) {
    TestScene s;
    s.find<engine::Button>("Canvas/Settings/CreditsButton").click();
    EXPECT_EQ(title(s), "[center][font_size=80]Credits");
    EXPECT_FALSE(text(s).contains(kDismiss));
    for (const char* heading : {"[font_size=50][color=green]Font", "[color=orange]Monster Sprites",
                                "[color=cyan]Gear Sprites", "[color=lightcoral]Contributors",
                                "[color=purple]A Game By Tovik"})
        EXPECT_TRUE(text(s).contains(QString::fromLatin1(heading))) << heading;
    // These counts are tied to the credits text: adding or removing an entry with such an icon or
    // role means changing the number here too.
    EXPECT_EQ(text(s).count(QStringLiteral("[img=50x50]")), 22);
    EXPECT_TRUE(text(s).contains(QStringLiteral("[img=200x200]assets/etfacepause.png[/img]")));
    EXPECT_EQ(text(s).count(QStringLiteral("(Playtesting)")), 6);
    EXPECT_EQ(text(s).count(QStringLiteral("(Networking)")), 1);
    // The credits close like any other topic although they do not say so.
    window(s).press();
    EXPECT_FALSE(window(s).visible());
}

// One row of the quest log table. The member pointers let a single loop serve all four quests:
// open selects the handler slot, while stage and shards select the fields to fill before it is
// called.
struct QuestCase {
    const char* name;
    void (shell::HelpHandler::*open)();
    qint64 core::GameState::*stage;
    qint64 core::GameState::*shards;
    qint64 stageValue;
    qint64 shardValue;
    const char* status; // empty: no status line
    bool secondLog;
    // False for a stage that has no log, where a title over an empty text is expected.
    bool written;
};

// Goes through the stages of each quest, with the expected status line, the number of logs and
// whether there is any text at all.
TEST(Help, QuestLogsFollowStageAndShards) {
    using H = shell::HelpHandler;
    using G = core::GameState;
    // The stage that brings the second log differs: 3 for the omen and celestial quests, 2 for the
    // beast and radiant ones. Stage 0 is also not alike, since the celestial quest already has a
    // log there and the omen and radiant quests have none.
    const QuestCase cases[] = {
        {"omen 1", &H::_on_omen_button_pressed, &G::OmenQuest, &G::OmenShards, 1, 7,
         "[color=red]Omen Shards Collected: 7 / 13[/color]\n\n", false, true},
        {"omen 2", &H::_on_omen_button_pressed, &G::OmenQuest, &G::OmenShards, 2, 13,
         "[color=red]All Omen Shards have been collected.\nYou must wait.[/color]\n\n", false,
         true},
        {"omen 3", &H::_on_omen_button_pressed, &G::OmenQuest, &G::OmenShards, 3, 13, "", true,
         true},
        {"omen 0", &H::_on_omen_button_pressed, &G::OmenQuest, &G::OmenShards, 0, 0, "", false,
         false},
        {"beast 1", &H::_on_beastial_button_pressed, &G::BeastialQuest, &G::BeastialShards, 1, 3,
         "[color=green]Beast Shards Collected: 3 / 5[/color]\n\n", false, true},
        {"beast 2", &H::_on_beastial_button_pressed, &G::BeastialQuest, &G::BeastialShards, 2, 5,
         "", true, true},
        {"beast 3", &H::_on_beastial_button_pressed, &G::BeastialQuest, &G::BeastialShards, 3, 5,
         "", false, false},
        {"celestial 0", &H::_on_celestial_button_pressed, &G::CelestialQuest, &G::CelestialShards,
         0, 0, "[color=cyan]Celestial Shards Collected: 0 / 10[/color]\n\n", false, true},
        {"celestial 2", &H::_on_celestial_button_pressed, &G::CelestialQuest, &G::CelestialShards,
         2, 10, "[color=cyan]Celestial Shards Collected: 10 / 10[/color]\n\n", false, true},
        {"celestial 3", &H::_on_celestial_button_pressed, &G::CelestialQuest, &G::CelestialShards,
         3, 10, "", true, true},
        {"radiant 1", &H::_on_radiant_button_pressed, &G::RadiantQuest, &G::RadiantShards, 1, 4,
         "[color=yellow]Radiant Shards Collected: 4 / 10[/color]\n\n", false, true},
        {"radiant 2", &H::_on_radiant_button_pressed, &G::RadiantQuest, &G::RadiantShards, 2, 10,
         "", true, true},
        {"radiant 0", &H::_on_radiant_button_pressed, &G::RadiantQuest, &G::RadiantShards, 0, 0, "",
         false, false},
    };
    for (const QuestCase& c : cases) {
        // Each row gets a scene of its own, so stages and shards set for one quest cannot affect
        // the next.
        TestScene s;
        // The values go in before the slot is called, because a log that is already open does not
        // follow later changes.
        s.root().*c.stage = c.stageValue;
        s.root().*c.shards = c.shardValue;
        (handler(s).*c.open)();
        window(s).press(); // a stage without a log keeps what the window held: empty after a close
        (handler(s).*c.open)();
        EXPECT_TRUE(window(s).visible()) << c.name;
        // The prefix stops after the 4 so that it fits both title sizes, 45 and 40.
        EXPECT_TRUE(title(s).startsWith("[center][font_size=4")) << c.name;
        if (!c.written) {
            EXPECT_EQ(text(s), "") << c.name;
            // An unwritten stage has no dismiss line either, so the remaining checks do not apply.
            continue;
        }
        // The status line has to come directly after the opening markup. For "omen 1" the text
        // therefore begins with the size tag and then "Omen Shards Collected: 7 / 13" in red.
        EXPECT_EQ(text(s).startsWith(QStringLiteral("[center][font_size=30]") + c.status), true)
            << c.name;
        EXPECT_TRUE(text(s).contains("[color=yellow]Quest Log 1:[/color]")) << c.name;
        // Compared with the flag rather than only looked for, so a second log that appears too
        // early fails as well.
        EXPECT_EQ(text(s).contains("Quest Log 2:"), c.secondLog) << c.name;
        EXPECT_TRUE(text(s).endsWith(kDismiss)) << c.name;
    }
}

TEST(Help, QuestTitlesAndSpokenEffects) {
    TestScene s;
    // These three quests need stage 1 before they have a log. The celestial quest is left alone,
    // as its log is already there at stage 0.
    s.root().OmenQuest = 1;
    s.root().BeastialQuest = 1;
    s.root().RadiantQuest = 1;
    using H = shell::HelpHandler;
    // The effect tags are matched with all their parameters, so retuning an animation in the quest
    // texts means updating this table.
    const std::tuple<void (H::*)(), const char*, const char*> cases[] = {
        {&H::_on_omen_button_pressed, "[center][font_size=45]The Prophecised Rider",
         "[shake rate=20.0 level=5 connected=1]"},
        {&H::_on_beastial_button_pressed, "[center][font_size=45]The King Of Beasts",
         "[pulse freq=1.0 color=#ffffff40 ease=-2.0]"},
        {&H::_on_celestial_button_pressed, "[center][font_size=40]The Celestial Concordiant",
         "[wave amp=50.0 freq=5.0 connected=1]"},
        {&H::_on_radiant_button_pressed, "[center][font_size=45]The Glimmering",
         "[pulse freq=1.0 color=#ffffff40 ease=-2.0]"},
    };
    for (const auto& [open, expectedTitle, effect] : cases) {
        (handler(s).*open)();
        // The window stays open between rows, so every title has to replace the one before.
        EXPECT_EQ(title(s), expectedTitle);
        EXPECT_TRUE(text(s).contains(QString::fromLatin1(effect))) << expectedTitle;
    }
}

// The shard count is written into the text once, on opening. After the change to 8 and three more
// frames the window still reads 7 / 13; the log must be opened again to show the new count.
TEST(Help, AnOpenQuestLogDoesNotFollowANewShard) {
    TestScene s;
    s.root().OmenQuest = 1;
    s.root().OmenShards = 7;
    handler(s)._on_omen_button_pressed();
    s.root().OmenShards = 8;
    s.advance(3);
    EXPECT_TRUE(text(s).contains("Omen Shards Collected: 7 / 13"));
}

// No button is used here: the welcome topic is in place as soon as the scene is built, and only
// the window's visibility is off.
TEST(Help, WindowStartsHiddenHoldingTheWelcomeTopic) {
    TestScene s;
    EXPECT_FALSE(window(s).visible());
    EXPECT_EQ(title(s), "[center][font_size=80]Welcome");
    EXPECT_EQ(text(s), shell::help::fixedTopic("Welcome").text);
}
