#include "event_fixture.h"
#include "events/quests.h"
#include "shell/navigation.h"

using events::Quests;

namespace {

struct QuestLog : EventTest {
    Quests& quests = root.quests();

    QString page() const { return quests.QuestInfo->text(); }

    // The story an event shows, as its transcript repeats it: without the opening size tag.
    QString storyOf(void (events::RandomEvent::*open)()) {
        (event.*open)();
        QString story = event.Body->text();
        story.remove(story.indexOf("[font_size=25]"), 14);
        return story;
    }
};

TEST_F(QuestLog, NewPlayerSeesEachHeadingAndTeaserOnly) {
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
        EXPECT_GT(page().size(), qsizetype(strlen(heading)) + 100);
        EXPECT_FALSE(page().contains("Quest Log")) << heading;
        EXPECT_FALSE(page().contains("Collected")) << heading;
    }
}

TEST_F(QuestLog, OmenPageAtEachStage) {
    root.OmenQuest = 1;
    root.OmenShards = 12;
    quests.OmenButton->press();
    EXPECT_TRUE(page().contains("[font_size=25]\n\n[color=red]Omen Shards Collected: 12 / "
                                "13[/color]\n\n[color=yellow]Quest Log 1:[/color]\n"));
    EXPECT_FALSE(page().contains("Quest Log 2:"));

    root.OmenQuest = 2;
    quests.OmenButton->press();
    EXPECT_TRUE(page().contains(
        "[color=red]All Omen Shards have been collected.\nYou must wait.[/color]\n\n"));
    EXPECT_FALSE(page().contains("Collected:"));

    root.OmenQuest = 3;
    quests.OmenButton->press();
    EXPECT_FALSE(page().contains("Collected"));
    EXPECT_FALSE(page().contains("You must wait"));
    EXPECT_EQ(page().count("[color=yellow]Quest Text Transcript:[/color]"), 2);
    EXPECT_LT(page().indexOf("Quest Log 1:"), page().indexOf("Quest Log 2:"));
}

TEST_F(QuestLog, TranscriptsRepeatTheEventStoriesWordForWord) {
    using E = events::RandomEvent;
    struct Case {
        qint64 core::GameManager::*stage;
        qint64 finished;
        engine::Button* button;
        void (E::*start)();
        void (E::*finish)();
        const char* firstHeading;
    };
    const Case cases[] = {
        {&core::GameManager::OmenQuest, 3, quests.OmenButton, &E::VoidQuestStart,
         &E::VoidQuestFinish, "Quest Text Transcript:"},
        {&core::GameManager::BeastialQuest, 2, quests.BeastialButton, &E::BeastialQuestStart,
         &E::BeastialQuestFinish, "Quest Text Transcript:"},
        {&core::GameManager::CelestialQuest, 3, quests.CelestialButton, &E::CelestialQuestStart,
         &E::CelestialQuestFinish, "Quest Text Transcript:"},
        {&core::GameManager::RadiantQuest, 2, quests.RadiantButton, &E::RadiantQuestStart,
         &E::RadiantQuestFinish, "Quest Log Transcript:"},
    };
    for (const Case& c : cases) {
        const QString start = storyOf(c.start);
        const QString finish = storyOf(c.finish);
        root.*c.stage = c.finished;
        c.button->press();
        const QString first = QStringLiteral("[color=yellow]") + c.firstHeading +
                              QStringLiteral("[/color]\n") + start;
        const QString second = QStringLiteral("[color=yellow]Quest Log 2:[/color]\n");
        EXPECT_TRUE(page().contains(first)) << c.firstHeading << page().toStdString();
        EXPECT_TRUE(page().endsWith(
            QStringLiteral("[color=yellow]Quest Text Transcript:[/color]\n") + finish))
            << page().toStdString();
        EXPECT_LT(page().indexOf(first), page().indexOf(second));
    }
}

TEST_F(QuestLog, CounterOfEachChainUnderWay) {
    struct Case {
        qint64 core::GameManager::*stage;
        qint64 core::GameManager::*shards;
        qint64 value, count;
        engine::Button* button;
        const char* status;
    };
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
        root.*c.stage = c.value;
        root.*c.shards = c.count;
        c.button->press();
        EXPECT_TRUE(page().contains(QString::fromUtf8(c.status) + "\n\n")) << c.status;
        EXPECT_FALSE(page().contains("Quest Log 2:")) << c.status;
    }
}

TEST_F(QuestLog, StageOutsideTheTableLeavesThePageAsItWas) {
    quests.OmenButton->press();
    const QString shown = page();
    root.BeastialQuest = 3;
    root.RadiantQuest = 3;
    root.CelestialQuest = 4;
    root.OmenQuest = -1;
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
    EXPECT_TRUE(page().contains("Collected: 2 / 10"));
    quests.RadiantButton->press();
    EXPECT_TRUE(page().contains("Collected: 3 / 10"));
}

TEST_F(QuestLog, RarityLinesShowTheirIntroductions) {
    QStringList shown;
    for (engine::Button* b :
         {quests.CommonQuestButton, quests.UncommonQuestButton, quests.RareQuestButton,
          quests.EpicQuestButton, quests.LegendaryQuestButton, quests.MythicalQuestButton}) {
        b->press();
        EXPECT_GT(page().size(), 100);
        EXPECT_FALSE(page().contains('[')) << page().toStdString();
        EXPECT_FALSE(shown.contains(page()));
        shown << page();
    }
    EXPECT_TRUE(shown[0].contains("hills"));
    EXPECT_TRUE(shown[5].contains("void"));
}

TEST_F(QuestLog, MenuSetsTheCommonCaptionEachTimeItOpensThePanel) {
    EXPECT_EQ(quests.CommonQuestButton->text(), "The Mucin Menace I\n0/5");
    quests.CommonShards = 2;
    auto* nav = root.canvas()->find<shell::Navigation>(QStringLiteral("Navigation"));
    nav->opened = 1;
    nav->QuestsButton->press();
    EXPECT_EQ(quests.CommonQuestButton->text(), "The Mucin Menace I\n2/5");
}

TEST_F(QuestLog, CompleteCommonLevelAdvancesOnItsPress) {
    quests.CommonShards = 5;
    quests.SetQuests();
    EXPECT_EQ(quests.CommonQuestButton->text(), "The Mucin Menace\nClick to advance!");
    quests.CommonQuestButton->press();
    EXPECT_EQ(quests.CommonQuest, 2);
    EXPECT_EQ(quests.CommonShards, 0);
    EXPECT_EQ(quests.CommonShardsMax, 10);
    EXPECT_EQ(quests.CommonQuestButton->text(), "The Mucin Menace II\n0/10");
    EXPECT_EQ(page(), "Quest Stage 2");

    // The top level never advances further.
    quests.CommonQuest = 10;
    quests.CommonShards = quests.CommonShardsMax = 50;
    quests.CommonQuestButton->press();
    EXPECT_EQ(quests.CommonQuest, 10);
    EXPECT_EQ(page(), "Quest Stage 10");
}

} // namespace
