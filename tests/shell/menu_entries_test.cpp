/*
 * Presses the entries of the side menu in a fresh scene and checks what has happened to the panel
 * behind each one by the time it rests on screen. Game values are written to s.root() first, the
 * entry is pressed, and the panel's nodes are then read back. Most tests go through
 * openThroughMenu, which also waits for the slides to end, so positions can be compared exactly.
 * Nodes are often put into the opposite state beforehand, so that a check can't pass on a value
 * that was there from the start.
 */
#include "account/leaderboard.h"
#include "account/profile.h"
#include "account/title_chooser.h"
#include "core/loot_log.h"
#include "economy/town.h"
#include "economy/town_view.h"
#include "economy/wheel.h"
#include "engine/rich_label.h"
#include "engine/tab_container.h"
#include "pets/steeds.h"
#include "shell/links.h"
#include "shell/settings.h"
#include "shell_scene.h"

#include <gtest/gtest.h>

using namespace shell_test;

namespace {
// Resting places of a panel after it has slid in and after another panel has replaced it. A panel
// that was never opened stands at neither.
const QPointF kOpen{0, 180};
const QPointF kClosed{782, 180};

// Looks before it creates, so a scene that already holds the node doesn't get a second one under
// the same name, which would make lookups by path ambiguous.
template <class T> T* childOrNew(engine::Node* parent, const QString& name) {
    if (auto* found = parent->find<T>(name)) return found;
    return new T(name, parent);
}

// The pets panel's tabs with a handful of the pets' buttons, each disabled, its info button
// hidden, as the layout gives them.
void petTabs(TestScene& s) {
    auto* tabs = childOrNew<engine::TabContainer>(&panel(s, "Pets"), "QuestContainer2");
    // The order matters: tabs are addressed by index from 0, so "Ascension" is the tab 4 that the
    // pets test asks about.
    tabs->setTitles({"Event", "Map", "Misc", "Dungeon", "Ascension"});
    for (const auto& [group, name] :
         {std::pair{"Event", "FestivePet"}, {"Misc", "StrangerButton"}, {"Map", "ToadButton"}}) {
        // The group control is made first and becomes the button's parent, which gives paths such
        // as "Event/FestivePet" below the container. petButton relies on that shape.
        auto* b = childOrNew<engine::Button>(childOrNew<engine::Control>(tabs, group), name);
        b->setDisabled(true);
        childOrNew<engine::Control>(b, "PetInfoButton")->hide();
    }
}
engine::Button& petButton(TestScene& s, const QString& groupAndName) {
    return button(s, "Canvas/Pets/QuestContainer2/" + groupAndName);
}
engine::TabContainer& petTabsOf(TestScene& s) {
    return s.find<engine::TabContainer>("Canvas/Pets/QuestContainer2");
}
// Setting opened by hand stands in for toggle_menu, so the side groups don't slide in first. The
// press then takes the value back to 0. Without settle the panel would still be on its way when
// its position is read.
void openThroughMenu(TestScene& s, engine::Button* entry) {
    nav(s).opened = 1;
    entry->press();
    settle(s);
}
} // namespace

TEST(PetsEntry, EnablesOwnedPetsAndShowsTheAscensionTabForAnyOfItsFive) {
    TestScene s;
    petTabs(s);
    // A value of 1 marks the pet as owned. Krampus has no button of its own here: it shows as the
    // picture on FestivePet.
    s.root().Krampus = 1;
    s.root().Stranger = 1;
    openThroughMenu(s, nav(s).PetsButton);
    engine::Button& festive = petButton(s, "Event/FestivePet");
    EXPECT_FALSE(festive.disabled());
    EXPECT_EQ(festive.icon(), "assets/pets/temppets/krampus.png");
    EXPECT_TRUE(
        s.find<engine::Control>("Canvas/Pets/QuestContainer2/Event/FestivePet/PetInfoButton")
            .visible());
    // A pet without a picture only has its button enabled.
    engine::Button& stranger = petButton(s, "Misc/StrangerButton");
    EXPECT_FALSE(stranger.disabled());
    EXPECT_TRUE(stranger.icon().isEmpty());
    EXPECT_FALSE(
        s.find<engine::Control>("Canvas/Pets/QuestContainer2/Misc/StrangerButton/PetInfoButton")
            .visible());
    // The toad was never given, so its button must keep the disabled state petTabs set. This tells
    // enabling owned pets apart from enabling everything.
    EXPECT_TRUE(petButton(s, "Map/ToadButton").disabled());
    EXPECT_FALSE(petTabsOf(s).tabHidden(4));
    EXPECT_EQ(panel(s, "Pets").position(), kOpen);

    // Losing a pet disables nothing; with none of the five the ascension tab goes.
    s.root().Krampus = 0;
    // Both values go back to 0 before the second opening, so the tab check below sees a player
    // without any pet that could keep the tab.
    s.root().Stranger = 0;
    openThroughMenu(s, nav(s).PetsButton);
    EXPECT_FALSE(festive.disabled());
    EXPECT_TRUE(petTabsOf(s).tabHidden(4));
}

TEST(SteedsEntry, ShowsTheElementsOfOwnedMountsOnly) {
    TestScene s;
    pets::Steeds& st = s.root().steeds();
    s.root().RadiantMount = 1;
    s.root().CelestialMount = 2; // any value but 1 is not owned
    openThroughMenu(s, nav(s).SteedsButton);
    // Celestial holds 2 and Omen was never set, so the hidden elements cover both a wrong value
    // and an untouched one.
    EXPECT_FALSE(st.CelestialSteedButton->visible());
    EXPECT_FALSE(st.OmenSteedButton->visible());
    EXPECT_FALSE(st.OmenProgressBar->visible());
    EXPECT_FALSE(st.OmenCallout->visible());
    EXPECT_TRUE(st.RadiantSteedButton->visible());
    EXPECT_TRUE(st.RadiantProgressBar->visible());
    EXPECT_TRUE(st.RadiantCallout->visible());
    EXPECT_EQ(panel(s, "Steeds").position(), kOpen);
    // Nothing is hidden again: a mount once shown stays so.
    s.root().RadiantMount = 0;
    openThroughMenu(s, nav(s).SteedsButton);
    EXPECT_TRUE(st.RadiantSteedButton->visible());
}

TEST(SettingsEntry, ShowsTheVibrationSectionOnlyOnAndroid) {
    for (const char* os : {"Linux", "Android"}) {
        TestScene s;
        // The system name is set after the scene has been built, so a choice made once during
        // construction would fail the Android round.
        s.platform().os = QString::fromLatin1(os);
        openThroughMenu(s, nav(s).SettingsButton);
        const bool android = QString::fromLatin1(os) == u"Android";
        shell::Settings& set = s.root().settings();
        EXPECT_EQ(set.VibrationLabel->visible(), android) << os;
        EXPECT_EQ(set.VibContainer->visible(), android) << os;
        EXPECT_EQ(set.Spacer5->visible(), android) << os;
        EXPECT_EQ(panel(s, "Settings").position(), kOpen) << os;
    }
}

TEST(WheelEntry, HidesTheLastPrizeAndCountsTheTokens) {
    TestScene s;
    auto& wheel = s.find<engine::Control>("Canvas/TheWheel");
    // Shown by hand first, as after an earlier spin, so that finding it hidden proves the opening
    // did it.
    wheel.find<engine::Control>("RewardCallout")->show();
    s.root().theWheel().WheelToken = 37;
    openThroughMenu(s, nav(s).SeasonalButton);
    EXPECT_FALSE(wheel.find<engine::Control>("RewardCallout")->visible());
    EXPECT_EQ(wheel.find<engine::RichLabel>("TokenCallout")->text(), "Wheel Tokens: 37");
    EXPECT_EQ(wheel.position(), kOpen);
}

TEST(ProfileEntry, CaptionIsTheEscapedNameWithTheActiveTitle) {
    struct Case {
        QString name;
        QString title;
        QString caption;
    };
    // The title keeps its markup while the name loses its own: each "[" in the name turns into
    // "[lb]", so "[b]Ayla" becomes "[lb]b]Ayla". The "]" can stay, since it opens no tag by
    // itself.
    const Case cases[] = {
        {"Ayla", "[color=yellow]The Test[/color]",
         "[center][font_size=30]Ayla, [color=yellow]The Test[/color]"},
        // No active title, empty or none, adds no comma.
        {"Ayla", "", "[center][font_size=30]Ayla"},
        {"Ayla", QString(), "[center][font_size=30]Ayla"},
        // A name is the player's own text and never markup.
        {"[b]Ayla", QString(), "[center][font_size=30][lb]b]Ayla"},
    };
    for (const Case& c : cases) {
        TestScene s;
        // The label has to exist before the entry is pressed, because the caption is written
        // during the opening.
        auto* caption = childOrNew<engine::RichLabel>(&panel(s, "Profile"), "PlayerName");
        s.root().Username = c.name;
        s.root().ActiveTitle = c.title;
        openThroughMenu(s, nav(s).ProfileButton);
        EXPECT_EQ(caption->text(), c.caption) << c.name.toStdString();
        EXPECT_EQ(panel(s, "Profile").position(), kOpen);
    }
}

TEST(TownEntry, TheTownIsBroughtUpToDateBeforeItSlidesIn) {
    TestScene s;
    economy::Town& town = s.root().town();
    s.root().Mills = 3;
    // Exactly the price of one mill in both materials, the smallest stock that should enable the
    // button checked below.
    s.root().Wood = s.root().Herbs = s.root().MillCost;
    s.root().TownName = QStringLiteral("Fenmoor");
    // Opening the town draws one number from 1 to 100. Fixing it at 50 makes the "Pop. 3150" in
    // the caption repeatable.
    s.rng().expect(1, 100, 50); // the population
    nav(s).opened = 1;
    // There is no settle after this press, unlike in openThroughMenu. The texts and the button are
    // read before any further frame runs, so the press itself must have refreshed them.
    nav(s).TownButton->press();
    s.rng().expectAllUsed();
    EXPECT_TRUE(town.TownSim->MillStats->text().startsWith("Mills: 3 / "));
    EXPECT_FALSE(town.Button2->disabled()) << "a mill is affordable now";
    EXPECT_EQ(town.TownSim->TownNameCallout->text(),
              "[center][font_size=45]Fenmoor[/font_size]\n[font_size=30]Pop. 3150");
}

TEST(ProfileEntry, FillsTheCompletionAndEnablesOwnedTitlesAsItOpens) {
    TestScene s;
    auto& profile = s.find<account::Profile>("Canvas/Profile");
    s.root().Titles.insert("The Lucky", 1);
    s.root().Timberwolf = 1;
    auto& lucky = s.find<engine::Button>("Canvas/Profile/TitleList/LuckyButton");
    // Stops the test if the button starts out enabled, since the later check would then prove
    // nothing.
    ASSERT_TRUE(lucky.disabled());
    openThroughMenu(s, nav(s).ProfileButton);
    // One title and one pet were given above, so both bars stand at 1. The title list stays hidden
    // throughout, which shows that its buttons are refreshed by the profile's opening.
    EXPECT_EQ(profile.TitleProg->value(), 1);
    EXPECT_EQ(profile.PetProg->value(), 1);
    EXPECT_EQ(profile.PetsLabel->text(), "Pets");
    EXPECT_FALSE(lucky.disabled()) << "chosen without opening the list first";
    EXPECT_FALSE(profile.TitleList->visible());
}

TEST(LeaderboardEntry, HidesEveryBannerAndAlwaysOpensOnTheFirstPage) {
    TestScene s;
    auto& board = s.find<account::TempLeaderboard>("Canvas/LeaderboardUI/TempLeaderboard");
    // The banners are gathered on the first update.
    s.advance();
    // The fixed count also guards the loops below: with an empty list they would pass without
    // checking a single banner.
    ASSERT_EQ(nav(s).Banners.size(), 23);
    for (engine::Control* banner : nav(s).Banners)
        banner->show();
    // As if the player had paged forward before leaving. Opening must take the offset back to 0.
    board.Offset = 30;
    openThroughMenu(s, nav(s).LeaderboardButton);
    for (engine::Control* banner : nav(s).Banners)
        EXPECT_FALSE(banner->visible()) << banner->path().toStdString();
    EXPECT_EQ(board.Offset, 0);
    EXPECT_EQ(panel(s, "LeaderboardUI").position(), kOpen);
}

TEST(OtherEntries, LinksOpenOnlyTheGameAddressesAndLeaveTheMenuOpen) {
    TestScene s;
    shell::Navigation& n = nav(s);
    n.toggle_menu();
    n.ChangelogButton->click();
    n.DonateButton->click();
    n.CommunityButton->click();
    const shell::GameLinks& links = shell::GameLinks::fromBuild();
    // The list is compared in order, so it also proves that each click opened one address and
    // nothing else did. No panel was switched in either, hence the null OpenMenu.
    EXPECT_EQ(s.platform().urls, QStringList({links.changelog, links.donate, links.community}));
    EXPECT_EQ(n.opened, 1);
    EXPECT_EQ(n.OpenMenu, nullptr);
    for (const char* other : {"https://elsewhere.example/devlog", "file:///etc/passwd", ""})
        EXPECT_FALSE(shell::GameLinks::isGameLink(QString::fromLatin1(other))) << other;
}

TEST(OtherEntries, DeveloperEntryFlipsItsMenuAndClosesTheSideMenuEachTime) {
    TestScene s;
    s.root().developerAccess = {"Vorel5826"}; // a developer build, signed in as the developer
    s.root().Username = "Vorel5826";
    shell::Navigation& n = nav(s);
    for (bool shown : {true, false}) {
        // The press closes the side menu, so each round has to open it again. The first round
        // shows the developer menu and the second hides it.
        n.toggle_menu();
        n.DebugButton->press();
        EXPECT_EQ(n.DebugMenu->visible(), shown);
        EXPECT_EQ(n.opened, 0);
    }
}

TEST(OtherEntries, OpenersInsidePanelsLeaveTheMenuAsItIs) {
    TestScene s;
    shell::Navigation& n = nav(s);
    struct Case {
        const char* button;
        const char* panel;
    };
    // The town's two ways into its defences and the defences' way back.
    const Case cases[] = {{"Town/OpenDefence", "Defence"},
                          {"Defence/ReturnButton", "Town"},
                          {"Town/SiegeBanner", "Defence"},
                          {"Defence/ReturnButton", "Town"}};
    for (const Case& c : cases) {
        s.find<engine::Button>(QStringLiteral("Canvas/") + c.button).click();
        settle(s);
        EXPECT_EQ(n.opened, 0) << c.button;
        EXPECT_EQ(panel(s, c.panel).position(), kOpen) << c.button;
    }
    EXPECT_EQ(panel(s, "Defence").position(), QPointF(782, 180));
    n.toggle_menu();
    // Called with the menu open this time. Together with the loop it shows that the handler keeps
    // opened at 0 or at 1, whichever it finds.
    n._on_open_defence_pressed();
    EXPECT_EQ(n.opened, 1);
}

TEST(OtherEntries, AutoGrinderSettingsSlideAwayFromTheirOpenSpotAndUpFromAnyOther) {
    TestScene s;
    engine::Control& settings = panel(s, "AutoGrinder");
    s.find<engine::Button>("Canvas/GrindBox/AutoGrinderSettings").click();
    settle(s);
    EXPECT_EQ(settings.position(), kOpen);
    s.find<engine::Button>("Canvas/AutoGrinder/Close").click();
    settle(s);
    EXPECT_EQ(settings.position(), QPointF(0, 1400));
    // A spot that is neither the open nor the closed one. The handler slides the settings away
    // only from exactly (0, 180), so from here it must bring them up.
    settings.setPosition({5, 500});
    nav(s)._on_auto_grinder_settings_pressed();
    settle(s);
    EXPECT_EQ(settings.position(), kOpen);
}

TEST(WelcomeBackClose, WritesTheCelestialHintWhateverTheFilters) {
    TestScene s;
    // Both nodes are added before the first frame runs, so that frame already finds the close
    // button in place.
    auto* welcome = new engine::Control("WelcomeBack", s.root().canvas());
    auto* close = new engine::Button("Button", welcome);
    s.advance();
    s.root().CelestialQuest = 1;
    s.root().lootLog().setText("start");
    close->click();
    EXPECT_FALSE(welcome->visible());
    EXPECT_EQ(s.root().lootLog().text(),
              "start\n[wave amp=50.0 freq=5.0 connected=1][color=cyan]Vanquish the strongest foes "
              "in their domains.[/color][/wave]");
    // Any other value draws nothing and writes nothing.
    s.root().CelestialQuest = 2;
    close->click();
    EXPECT_EQ(s.root().lootLog().text().count("Vanquish"), 1);
    s.rng().expectAllUsed();
}

TEST(WelcomeBackClose, OneChanceInFiftyOneToStartTheCelestialQuest) {
    TestScene s;
    auto* close =
        new engine::Button("Button", new engine::Control("WelcomeBack", s.root().canvas()));
    s.advance();
    // The range 0 to 50 includes both ends, which gives 51 values. Only 0 starts the quest; 1 is
    // the nearest miss and must leave the value at 0.
    s.rng().expect(0, 50, 1);
    close->click();
    EXPECT_EQ(s.root().CelestialQuest, 0);
    s.rng().expect(0, 50, 0);
    close->click();
    EXPECT_EQ(s.root().CelestialQuest, 1);
    s.rng().expectAllUsed();
}

TEST(Openers, EveryEntryCollapsesAnExpandedLogBeforeItsPanelShows) {
    TestScene s;
    shell::Navigation& n = nav(s);
    auto& log = panel(s, "LogButton");
    for (engine::Button* entry :
         {n.TownButton, n.RitualButton, n.QuestsButton, n.BossesButton, n.CharmButton,
          n.SeasonalButton, n.ProfileButton, n.LeaderboardButton, n.PetArenaButton, n.DogButton}) {
        // Relies on the round before having collapsed the log. Had it stayed expanded, this toggle
        // would collapse it and the assertion on its position would stop the test.
        n.toggle_log();
        settle(s);
        ASSERT_EQ(log.position(), QPointF(280, 135));
        openThroughMenu(s, entry);
        EXPECT_EQ(log.position(), QPointF(280, 960)) << entry->name().toStdString();
        EXPECT_EQ(n.opened, 0);
        EXPECT_EQ(n.OpenMenu->position(), kOpen) << entry->name().toStdString();
    }
    // The town was opened first and replaced by the next entry. Panels start parked at another
    // spot, so this position proves it slid in and out again.
    EXPECT_EQ(panel(s, "Town").position(), kClosed);
}
