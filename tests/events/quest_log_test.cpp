/*
 * Presses the buttons of the quest log and reads the one text label they share. For the four story
 * chains the page depends on the chain's stage on root: a teaser at 0, a shard counter and first
 * log entry while under way, both entries with their transcripts once finished. The rarity buttons
 * show plain introductions, and the common one also carries a level that advances when it is
 * pressed at a full count. Pages are built at the press, so a test sets its stages and shards
 * first and presses afterwards.
 */
#include "event_fixture.h"
#include "events/quests.h"
#include "shell/navigation.h"

using events::Quests;

namespace {

struct QuestLog : EventTest {
    // The panel that root owns, so stages written to root are the ones its pages are built from.
    Quests& quests = root.quests();

    // Returns whatever the last press left; a press that writes nothing leaves the older page
    // here.
    QString page() const { return quests.QuestInfo->text(); }
};

TEST_F(QuestLog, NewPlayerSeesEachHeadingAndTeaserOnly) {
    // Spelled out in full because the headings aren't uniform: two put the font size tag before
    // the blank line and two after it, and the Celestial heading uses size 35 instead of 40.
    const std::pair<engine::Button*, const char*> cases[] = {
        {quests.OmenButton, "[center][font_size=40][color=red]The Prophecised Rider[/color]"
                            "[font_size=25]\n\n"},
        {quests.BeastialButton, "[center][font_size=40][color=green]The King Of Beasts[/color]"
                                "[font_size=25]\n\n"},
        {quests.CelestialButton, "[center][font_size=35][color=cyan]The Celestial "
                                 "Concordiant[/color]\n\n[font_size=25]"},
        {quests.RadiantButton,
         "[center][font_size=40][color=yellow]The Glimmering[/color]\n\n[font_size=25]"},
    };
    for (auto [button, heading] : cases) {
        button->press();
        EXPECT_TRUE(page().startsWith(heading)) << page().toStdString();
        // At least a hundred characters of teaser must follow the heading. strlen counts bytes,
        // which equals the count of characters only while the headings stay plain ASCII.
        EXPECT_GT(page().size(), qsizetype(strlen(heading)) + 100);
        EXPECT_FALSE(page().contains("Quest Log")) << heading;
        EXPECT_FALSE(page().contains("Collected")) << heading;
    }
}

TEST_F(QuestLog, OmenPageAtEachStage) {
    root.OmenQuest = 1;
    root.OmenShards = 12;
    quests.OmenButton->press();
    // The counter stands between the heading and the first log entry, with a blank line on both
    // sides.
    EXPECT_TRUE(page().contains("[font_size=25]\n\n[color=red]Omen Shards Collected: 12 / "
                                "13[/color]\n\n[color=yellow]Quest Log 1:[/color]\n"));
    EXPECT_FALSE(page().contains("Quest Log 2:"));

    // OmenShards is still 12 here, yet the page says that all are collected: the status line goes
    // by the stage, not by the count.
    root.OmenQuest = 2;
    quests.OmenButton->press();
    EXPECT_TRUE(page().contains(
        "[color=red]All Omen Shards have been collected.\nYou must wait.[/color]\n\n"));
    EXPECT_FALSE(page().contains("Collected:"));

    root.OmenQuest = 3;
    quests.OmenButton->press();
    EXPECT_FALSE(page().contains("Collected"));
    EXPECT_FALSE(page().contains("You must wait"));
    // One transcript for the start event and one for the finish event.
    EXPECT_EQ(page().count("[color=yellow]Quest Text Transcript:[/color]"), 2);
    EXPECT_LT(page().indexOf("Quest Log 1:"), page().indexOf("Quest Log 2:"));
}

TEST_F(QuestLog, TranscriptsRepeatTheEventStoriesWordForWord) {
    struct Case {
        qint64 core::GameManager::*stage;
        // The stage at which both transcripts are on the page: 3 for Omen and Celestial, 2 for
        // Beastial and Radiant.
        qint64 finished;
        engine::Button* button;
        // The start transcript under its heading, as far as its first sentence.
        const char* startOpening;
        // The creature's words that close the start story.
        const char* startWords;
        // The finish transcript under its heading, and the end of the page.
        const char* finishOpening;
        // Compared with the very end of the page, closing tags included, so nothing may come after
        // the finish transcript.
        const char* finishEnd;
    };
    // The openings run on into the story's first sentence because the heading alone occurs twice
    // on most of these pages and would not tell the start from the finish. The first Radiant
    // heading reads "Quest Log Transcript", unlike the others.
    const Case cases[] = {
        {&core::GameManager::OmenQuest, 3, quests.OmenButton,
         "[color=yellow]Quest Text Transcript:[/color]\n\nYou walk until the ground thins beneath "
         "your feet and the stars go out one by one.",
         "[color=red][shake rate=20.0 level=5 connected=1]THE OMEN STEED AWAITS HIS RIDER. SEEK "
         "HIM IN THE DARKEST OF PLACES, WHERE THE FACELESS ONE IS FOUND.[/shake][/color]",
         "[color=yellow]Quest Text Transcript:[/color]\n[color=red][shake rate=20.0 level=5 "
         "connected=1]THIRTEEN SHARDS. THIRTEEN SEALS BROKEN.",
         "RIDE, PROPHECISED ONE. RIDE, AND LET THE WORLD TREMBLE.[/shake][/color]"},
        {&core::GameManager::BeastialQuest, 2, quests.BeastialButton,
         "[color=yellow]Quest Text Transcript:[/color]\n\nA blow meant for you never lands: your "
         "pet leaps in its way and takes it, then limps back to your side.",
         "[pulse freq=1.0 color=#ffffff40 ease=-2.0][color=green]\"I am the King of all Beasts.",
         "[color=yellow]Quest Text Transcript:[/color]\n\nThe ground trembles and the birds fall "
         "silent.",
         "From this day we fight side by side.\"[/color][/pulse]"},
        {&core::GameManager::CelestialQuest, 3, quests.CelestialButton,
         "[color=yellow]Quest Text Transcript:[/color]\n\nThe town is loud with traders and "
         "travellers when the first shooting star crosses the sky.",
         "[wave amp=50.0 freq=5.0 connected=1][color=cyan]\"Evil-doers rule in their domains, far "
         "from the light of the stars.",
         "[color=yellow]Quest Text Transcript:[/color]\n\nThe battle is over, and the last of the "
         "evil-doers lies still.",
         "an age of stars, and you shall ride at its head.\"[/color][/wave]"},
        {&core::GameManager::RadiantQuest, 2, quests.RadiantButton,
         "[color=yellow]Quest Log Transcript:[/color]\n\nYou kneel to gather, and the ground "
         "before you begins to glow.",
         "[pulse freq=1.0 color=#ffffff40 ease=-2.0][color=yellow]\"I am the light that judges.",
         "[color=yellow]Quest Text Transcript:[/color]\n\nYour offering is complete.",
         "Take my light, and carry my judgement into the world.\"[/color][/pulse]"},
    };
    for (const Case& c : cases) {
        // Only the stage is set; a finished chain's page doesn't need its shard count.
        root.*c.stage = c.finished;
        c.button->press();
        const QString text = page();
        // The heading of the second entry divides the page: the start story must lie before it and
        // the finish story after it.
        const qsizetype second = text.indexOf("[color=yellow]Quest Log 2:[/color]\n");
        EXPECT_LT(text.indexOf(c.startOpening), text.indexOf(c.startWords)) << c.startOpening;
        EXPECT_LT(text.indexOf(c.startWords), second) << c.startWords;
        EXPECT_LT(second, text.indexOf(c.finishOpening)) << c.finishOpening;
        // indexOf gives -1 for text that isn't found. With the first position at 0 or above and
        // the positions rising strictly after it, all four texts must be present.
        EXPECT_GE(text.indexOf(c.startOpening), 0) << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.finishEnd)) << text.toStdString();
    }
}

TEST_F(QuestLog, CounterOfEachChainUnderWay) {
    // value is written to the stage field and count to the shard field of the same chain.
    struct Case {
        qint64 core::GameManager::*stage;
        qint64 core::GameManager::*shards;
        qint64 value, count;
        engine::Button* button;
        const char* status;
    };
    // The first row has more shards than needed, and the page must show 6 / 5 as it stands,
    // without cutting the count down to the target.
    const Case cases[] = {
        {&core::GameManager::BeastialQuest, &core::GameManager::BeastialShards, 1, 6,
         quests.BeastialButton, "[color=green]Beast Shards Collected: 6 / 5[/color]"},
        {&core::GameManager::RadiantQuest, &core::GameManager::RadiantShards, 1, 4,
         quests.RadiantButton, "[color=yellow]Radiant Shards Collected: 4 / 10[/color]"},
        {&core::GameManager::CelestialQuest, &core::GameManager::CelestialShards, 1, 3,
         quests.CelestialButton, "[color=cyan]Celestial Shards Collected: 3 / 10[/color]"},
        // Stage 2 still counts: the finish event is pending.
        {&core::GameManager::CelestialQuest, &core::GameManager::CelestialShards, 2, 10,
         quests.CelestialButton, "[color=cyan]Celestial Shards Collected: 10 / 10[/color]"},
    };
    for (const Case& c : cases) {
        // Celestial comes up twice, and its second row overwrites the stage and count left by the
        // first.
        root.*c.stage = c.value;
        root.*c.shards = c.count;
        c.button->press();
        // Looks for the blank line after the counter too, which keeps it apart from the log entry.
        EXPECT_TRUE(page().contains(QString::fromUtf8(c.status) + "\n\n")) << c.status;
        EXPECT_FALSE(page().contains("Quest Log 2:")) << c.status;
    }
}

// The values lie just outside what the pages cover: one above the finished stage for three of the
// chains, and one below 0 for Omen.
TEST_F(QuestLog, StageOutsideTheTableLeavesThePageAsItWas) {
    // Puts a known page up first, at stage 0, so there is something that the later presses could
    // wrongly replace or clear.
    quests.OmenButton->press();
    const QString shown = page();
    root.BeastialQuest = 3;
    root.RadiantQuest = 3;
    root.CelestialQuest = 4;
    root.OmenQuest = -1;
    // The page is compared once after all four presses, so none of them may have written to it.
    for (engine::Button* b :
         {quests.BeastialButton, quests.RadiantButton, quests.CelestialButton, quests.OmenButton})
        b->press();
    EXPECT_EQ(page(), shown);
}

TEST_F(QuestLog, PagesAreBuiltAnewAtEachPress) {
    root.RadiantQuest = 1;
    root.RadiantShards = 2;
    quests.RadiantButton->press();
    root.RadiantShards = 3;
    // The count on root is already 3, but the page keeps the 2 it was built with until the button
    // is pressed again.
    EXPECT_TRUE(page().contains("Collected: 2 / 10"));
    quests.RadiantButton->press();
    EXPECT_TRUE(page().contains("Collected: 3 / 10"));
}

TEST_F(QuestLog, RarityLinesShowTheirIntroductions) {
    // Collects the pages in order of rarity, so that each can be compared with those before it.
    QStringList shown;
    for (engine::Button* b :
         {quests.CommonQuestButton, quests.UncommonQuestButton, quests.RareQuestButton,
          quests.EpicQuestButton, quests.LegendaryQuestButton, quests.MythicalQuestButton}) {
        b->press();
        EXPECT_GT(page().size(), 100);
        // Without an opening bracket there can be no markup tag: these introductions are plain
        // text, unlike the pages of the chains.
        EXPECT_FALSE(page().contains('[')) << page().toStdString();
        EXPECT_FALSE(shown.contains(page()));
        shown << page();
    }
    // Index 0 is the common page and index 5 the mythical one, following the button order above.
    EXPECT_TRUE(shown[0].contains("hills"));
    EXPECT_TRUE(shown[5].contains("void"));
}

TEST_F(QuestLog, MenuSetsTheCommonCaptionEachTimeItOpensThePanel) {
    EXPECT_EQ(quests.CommonQuestButton->text(), "The Mucin Menace I\n0/5");
    quests.CommonShards = 2;
    // The menu is looked up by its node name and must exist, as the pointer is used without a
    // check.
    auto* nav = root.canvas()->find<shell::Navigation>(QStringLiteral("Navigation"));
    nav->opened = 1;
    // The test doesn't call SetQuests itself, so the new caption has to come from this press.
    nav->QuestsButton->press();
    EXPECT_EQ(quests.CommonQuestButton->text(), "The Mucin Menace I\n2/5");
}

TEST_F(QuestLog, CompleteCommonLevelAdvancesOnItsPress) {
    // Equal to the starting maximum of 5, which makes the level complete.
    quests.CommonShards = 5;
    quests.SetQuests();
    // A complete level drops both its numeral and its counter from the caption.
    EXPECT_EQ(quests.CommonQuestButton->text(), "The Mucin Menace\nClick to advance!");
    // This one press raises the level, empties the count, sets the next target of 10 and renews
    // the caption.
    quests.CommonQuestButton->press();
    EXPECT_EQ(quests.CommonQuest, 2);
    EXPECT_EQ(quests.CommonShards, 0);
    EXPECT_EQ(quests.CommonShardsMax, 10);
    EXPECT_EQ(quests.CommonQuestButton->text(), "The Mucin Menace II\n0/10");
    // The page already names the new level, so it is written after the advance.
    EXPECT_EQ(page(), "Quest Stage 2");

    // The top level never advances further.
    quests.CommonQuest = 10;
    // The count is full at 50 of 50, so only the limit on the level can hold it at 10. The press
    // still writes the page for that level.
    quests.CommonShards = quests.CommonShardsMax = 50;
    quests.CommonQuestButton->press();
    EXPECT_EQ(quests.CommonQuest, 10);
    EXPECT_EQ(page(), "Quest Stage 10");
}

} // namespace
