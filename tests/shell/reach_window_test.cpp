// Through the real window: every button of the main scene that has a handler is shown by
// some view that presses it, and the panels of the layout open, show and close the way a
// player's clicks reach them.
#include "account/account_services.h"
#include "account/save_record.h"
#include "app/aspect_window.h"
#include "core/game_manager.h"
#include "engine/button.h"
#include "engine/line_edit.h"
#include "engine/rich_label.h"
#include "engine/tab_container.h"
#include "shell/navigation.h"
#include "shell/settings.h"
#include "shell/shortcuts.h"
#include "window_fixture.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QMetaMethod>
#include <QSet>
#include <QStyleHints>

namespace {

const QPointF kOpen{0, 180};
const QPointF kClosed{782, 180};

// Buttons with a handler, and text fields, that no view shows, because nothing in the game
// shows them.
// Each with its reason.
const std::pair<const char*, const char*> kUnshown[] = {
    {"Canvas/UsernameWindow", "the player-name window: no code of the game opens it"},
    {"Canvas/UsernameWindow/Button", "its confirm button, on that window"},
    {"Canvas/UsernameWindow/LineEdit", "its text field, on that window"},
    {"Canvas/WelcomeBackScript/Button",
     "the daily-login prototype: nothing starts it, so its panel never shows"},
    {"Canvas/WelcomeBackScript/DailyLogin/LoginBonusWindow/Button",
     "the prototype's bonus button: nothing handles it either"},
    {"Canvas/ingamepoll/PetBattles", "the feature poll: no code opens it, the layout hides it"},
    {"Canvas/ingamepoll/RaidBosses", "the feature poll's second choice"},
    {"Canvas/ingamepoll/Professions", "the feature poll's third choice"},
    {"Canvas/ingamepoll/InfoPanel/VoteButton", "the feature poll's vote"},
    {"Canvas/EndingButton", "the ending: the crucible's last demand presses it, no player"},
    {"Canvas/LogButton", "the loot log's button: its toggle and the log's double tap press it"},
};

class MainWindow : public testing_support::WindowFixture {
protected:
    void open(const char* scene) { showStartedScene(QString::fromLatin1(scene)); }

    engine::Node& root() { return sceneRoot(); }
    QString path(const QObject* o) {
        QStringList names;
        for (; o && o != &root(); o = o->parent())
            names.prepend(o->objectName());
        return names.join(u'/');
    }

    // Every view object that presses a model names it as its target (a switch: its box).
    void collectTargets(QObject* o, QSet<QObject*>& into) {
        for (const char* name : {"target", "box"}) {
            const QVariant v = o->property(name);
            if (v.isValid())
                if (QObject* t = v.value<QObject*>()) into.insert(t);
        }
        for (QObject* child : o->children())
            collectTargets(child, into);
        if (auto* item = qobject_cast<QQuickItem*>(o))
            for (QQuickItem* child : item->childItems())
                if (child->parent() != o) collectTargets(child, into);
    }
    // Builds every panel that waits off screen, so its view can be walked.
    void buildParkedPanels(QQuickItem* item) {
        if (item->property("built").isValid()) item->setProperty("built", true);
        for (QQuickItem* child : item->childItems())
            buildParkedPanels(child);
    }

    void clickOn(const QString& path) {
        WindowFixture::clickOn(root().find(path));
        frames(12);
    }
    QString helpTitle() {
        return root().find<engine::RichLabel>("Canvas/HelpWindow/Title")->text();
    }
};

// Whether anything listens to a signal of `o` (QObject keeps the test to itself).
struct Listened : QObject {
    static bool to(const QObject* o, const QMetaMethod& signal) {
        return (o->*(&Listened::isSignalConnected))(signal);
    }
};

bool hasHandler(engine::Button* b) {
    static const QMetaMethod pressed = QMetaMethod::fromSignal(&engine::Button::pressed);
    static const QMetaMethod toggled = QMetaMethod::fromSignal(&engine::Button::toggled);
    static const QMetaMethod picked = QMetaMethod::fromSignal(&shell::OptionButton::itemSelected);
    return Listened::to(b, pressed) || Listened::to(b, toggled) ||
           (qobject_cast<shell::OptionButton*>(b) && Listened::to(b, picked));
}

} // namespace

TEST_F(MainWindow, EveryButtonWithAHandlerAndEveryFieldIsShownBySomeView) {
    open("shortcuts");
    buildParkedPanels(window->contentItem());
    frames(2);
    QSet<QObject*> shown;
    collectTargets(window->contentItem(), shown);
    // Views that show one tab at a time show the others' buttons on those tabs.
    for (auto* tabs : root().findChildren<engine::TabContainer*>()) {
        const int was = tabs->currentTab();
        for (int t = 0; t < tabs->tabCount(); ++t) {
            tabs->setCurrentTab(t);
            frames(1);
            collectTargets(window->contentItem(), shown);
        }
        tabs->setCurrentTab(was);
    }
    QSet<QString> unshown;
    for (const auto& [p, why] : kUnshown)
        unshown.insert(QString::fromLatin1(p));

    QStringList missing;
    int reached = 0;
    for (engine::Button* b : root().findChildren<engine::Button*>()) {
        if (!hasHandler(b)) continue;
        const QString where = path(b);
        if (unshown.contains(where)) {
            EXPECT_FALSE(shown.contains(b)) << where.toStdString() << " is shown after all";
            continue;
        }
        if (shown.contains(b))
            ++reached;
        else
            missing << where;
    }
    // And every text field the player types into.
    for (engine::LineEdit* field : root().findChildren<engine::LineEdit*>()) {
        const QString where = path(field);
        if (!unshown.contains(where) && !shown.contains(field)) missing << where;
    }
    EXPECT_TRUE(missing.isEmpty()) << "no view presses:\n" << missing.join(u'\n').toStdString();
    EXPECT_GT(reached, 300);
}

TEST_F(MainWindow, EveryHelpButtonOpensItsTopic) {
    open("shortcuts");
    // A steed and charms, so that their entries open.
    auto& game = *qobject_cast<core::GameManager*>(host.scenes().root());
    game.OmenMount = 1;
    game.GoldCharms = 10;
    frames(1);
    struct Case {
        const char* opener; // a menu entry, or empty when the panel comes with the last one
        const char* button;
        const char* title;
    };
    const Case cases[] = {
        {"Navigation/VboxLeft/PetsButton", "Pets/HelpButton", "Pets"},
        {"Navigation/VboxLeft/MapButton", "Map/HelpButton", "Map"},
        {"Navigation/VboxLeft2/DungeonsButton", "Dungeons/HelpButton", "Dungeons"},
        {"", "Dungeons/DistantHelpButton", "Distant Lands"},
        {"Navigation/VboxLeft/RitualButton", "Rituals/HelpButton", "Rituals"},
        {"Navigation/VboxLeft/TownButton", "Town/HelpButton", "Town"},
        {"Navigation/VboxLeft/CrucibleButton", "Crucible/HelpButton", "Crucible"},
        {"Navigation/VboxLeft2/BossesButton", "Bosses/HelpButton", "Bosses"},
        {"Navigation/VboxLeft2/GatheringButton", "Gathering/HelpButton", "Gathering"},
        {"Navigation/VboxLeft2/AlchemyButton", "Alchemy/HelpButton", "Alchemy"},
        {"Navigation/VboxLeft2/CharmButton", "Charms/HelpButton", "Charms"},
        {"Navigation/VboxLeft/SteedsButton", "Steeds/HelpButton", "Steeds"},
        {"Navigation/VboxLeft2/StoreButton", "Store/HelpButton", "Store"},
        {"Navigation/VboxLeft2/BonesButton", "Bones/HelpButton", "Bones"},
        {"Navigation/VboxLeft2/SeasonalButton", "TheWheel/SeasonalInfo", "The Wheel"},
        {"Navigation/VboxRight/SettingsButton", "Settings/CreditsButton", "Credits"},
        {"Navigation/VboxRight/PetArenaButton", "BattleArena/PetInfo", "Pet Arena"},
        {"Navigation/VboxLeft/QuestsButton", "Quests/Questinfob", "Quests"},
        {"", "Quests/QuestLogs/OmenButton", "The Prophecised Rider"},
        {"", "Quests/QuestLogs/BeastialButton", "The King Of Beasts"},
        {"", "Quests/QuestLogs/CelestialButton", "The Celestial Concordiant"},
        {"", "Quests/QuestLogs/RadiantButton", "The Glimmering"},
    };
    for (const Case& c : cases) {
        if (*c.opener) {
            clickOn("Canvas/Navigation/MenuButton");
            clickOn(QStringLiteral("Canvas/") + c.opener);
        }
        clickOn(QStringLiteral("Canvas/") + c.button);
        EXPECT_TRUE(helpTitle().endsWith(QString::fromLatin1(c.title))) << c.button;
        clickOn("Canvas/HelpWindow");
        EXPECT_FALSE(panel("HelpWindow").visible()) << c.button;
    }
    // The guide, beside the grind entry of the open menu.
    clickOn("Canvas/Navigation/MenuButton");
    clickOn("Canvas/Navigation/VboxRight/HelpButton");
    EXPECT_TRUE(helpTitle().endsWith("Welcome"));
}

TEST_F(MainWindow, PanelsOfTheLayoutOpenShowAndCloseByClicks) {
    open("shortcuts");
    // A named town: the naming window stays away.
    qobject_cast<core::GameManager*>(host.scenes().root())->TownName = QStringLiteral("Oakby");
    // The defences, from the town and back.
    clickOn("Canvas/TownButton");
    ASSERT_EQ(panel("Town").position(), kOpen);
    clickOn("Canvas/Town/OpenDefence");
    EXPECT_EQ(panel("Defence").position(), kOpen);
    EXPECT_NE(itemFor(root().find("Canvas/Defence/ReturnButton")), nullptr);
    clickOn("Canvas/Defence/ReturnButton");
    EXPECT_EQ(panel("Town").position(), kOpen);
    EXPECT_EQ(panel("Defence").position(), kClosed);
    clickOn("Canvas/Town/SiegeBanner");
    EXPECT_EQ(panel("Defence").position(), kOpen);

    // A panel's shared close button.
    clickOn("Canvas/Navigation/MenuButton");
    clickOn("Canvas/Navigation/VboxLeft2/AlchemyButton");
    ASSERT_EQ(panel("Alchemy").position(), kOpen);
    clickOn("Canvas/Alchemy/CloseButton");
    EXPECT_EQ(panel("Alchemy").position(), kClosed);
    EXPECT_EQ(nav().opened, 0);

    // The settings' own close.
    clickOn("Canvas/Navigation/MenuButton");
    clickOn("Canvas/Navigation/VboxRight/SettingsButton");
    ASSERT_EQ(panel("Settings").position(), kOpen);
    clickOn("Canvas/Settings/CloseSettings");
    EXPECT_EQ(panel("Settings").position(), kClosed);
    EXPECT_EQ(nav().opened, 0);

    // The gathering panel from its menu entry, and the auto-grinder's settings from the
    // gear on the grinder and away by their own button.
    clickOn("Canvas/Navigation/MenuButton");
    clickOn("Canvas/Navigation/VboxLeft2/GatheringButton");
    EXPECT_EQ(panel("Gathering").position(), kOpen);
    clickOn("Canvas/Gathering/CloseButton");
    clickOn("Canvas/GrindBox/AutoGrinderSettings");
    EXPECT_EQ(panel("AutoGrinder").position(), kOpen);
    clickOn("Canvas/AutoGrinder/Close");
    EXPECT_EQ(panel("AutoGrinder").position(), QPointF(0, 1400));
}

TEST_F(MainWindow, ALoadedAspectReachesTheWindowAndTheChoice) {
    QJsonObject record = account::newPlayerRecord();
    record[QStringLiteral("Aspect")] = 2;
    host.accounts().saveManager().FetchedData = record;
    ASSERT_NE(host.aspect().mode(), 2);
    open("main");
    EXPECT_EQ(host.aspect().mode(), 2);
    EXPECT_EQ(root().find<shell::Settings>("Canvas/Settings")->AspectOption->selected(), 2);
}

TEST_F(MainWindow, ATapOnTheLogTogglesItOnceAndADoubleTapToo) {
    open("shortcuts");
    engine::Control& log = panel("LogButton");
    QQuickItem* toggle = itemFor(root().find("Canvas/LogButton/ToggleButton"));
    ASSERT_NE(toggle, nullptr);
    const auto centre = [toggle] {
        return toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint();
    };
    const int doubleTap = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // One tap: the toggle is pressed once the double-tap time has passed.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre());
    QTest::qWait(doubleTap + 50);
    frames(12);
    EXPECT_EQ(log.position(), shell::Navigation::kLogExpanded);
    // A double tap goes to the log's own input alone: one toggle, not two.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centre());
    frames(12);
    QTest::qWait(doubleTap + 50);
    frames(12);
    EXPECT_EQ(log.position(), shell::Navigation::kLogCollapsed);
}
