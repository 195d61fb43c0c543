// The shortcuts and a panel's close button through the real window: keys and clicks reach
// the models the way a player's do.
#include "core/game_manager.h"
#include "engine/button.h"
#include "engine/line_edit.h"
#include "shell/navigation.h"
#include "shell/shortcuts.h"
#include "window_fixture.h"

#include <QSignalSpy>

namespace {

const QPointF kOpen{0, 180};

class Window : public testing_support::WindowFixture {
protected:
    void SetUp() override { showStartedScene(QStringLiteral("shortcuts")); }

    void clickOn(const QString& path) {
        WindowFixture::clickOn(game().find(path));
        frames(12);
    }
    void typeText(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window, *c);
    }
};

} // namespace

TEST_F(Window, AKeyOpensItsPanelAndSpaceTheMenu) {
    ASSERT_NE(panel("Bosses").position(), kOpen);
    QTest::keyClick(window, Qt::Key_B);
    frames(12);
    EXPECT_EQ(panel("Bosses").position(), kOpen);
    EXPECT_EQ(nav().opened, 0);
    QTest::keyClick(window, Qt::Key_Space);
    frames(12);
    EXPECT_EQ(nav().opened, 1);
}

TEST_F(Window, AShortcutOpensThePanelAndItsCloseButtonSendsItOut) {
    clickOn("Canvas/GoldButton");
    EXPECT_EQ(panel("Store").position(), kOpen);
    clickOn("Canvas/Store/CloseButton");
    EXPECT_EQ(panel("Store").position(), QPointF(782, 180));
    EXPECT_EQ(nav().opened, 0);
}

// A text field keeps the keyboard only while its panel shows. Letters typed into it stay
// there; once the panel closes, by Escape or by a click outside the field, the keys are
// shortcuts again and no letter lands in the field any more.
TEST_F(Window, AFieldGivesTheKeysBackWhenItsPanelCloses) {
    struct Case {
        const char* panel;
        const char* field;
        bool byEscape;
    };
    const Case cases[] = {
        {"LeaderboardUI", "LeaderboardUI/FindUser", true},
        {"Town", "Town/NameTown/LineEdit", true},
        {"LeaderboardUI", "LeaderboardUI/FindUser", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.byEscape ? " Escape" : " click"));
        auto* field = game().find<engine::LineEdit>(QStringLiteral("Canvas/") + c.field);
        ASSERT_NE(field, nullptr);
        field->setText({});
        nav().opened = 1;
        if (QString::fromLatin1(c.panel) == u"Town")
            nav().TownButton->press();
        else
            nav().LeaderboardButton->press();
        frames(30);
        ASSERT_EQ(panel(c.panel).position(), kOpen);
        clickOn(QStringLiteral("Canvas/") + c.field);
        typeText("x");
        frames(2);
        EXPECT_EQ(field->text(), "x") << "typing into a field is no shortcut";
        ASSERT_NE(panel("Map").position(), kOpen);
        if (c.byEscape) {
            QTest::keyClick(window, Qt::Key_Escape);
            frames(30);
        } else {
            clickOn(QStringLiteral("Canvas/") + c.panel + QStringLiteral("/CloseButton"));
            frames(30);
        }
        EXPECT_NE(panel(c.panel).position(), kOpen);
        typeText("mt a");
        frames(30);
        EXPECT_EQ(field->text(), "x");
        QTest::keyClick(window, Qt::Key_M);
        frames(30);
        EXPECT_EQ(panel("Map").position(), kOpen);
        QTest::keyClick(window, Qt::Key_Escape);
        frames(30);
    }
}

// A tap on a blank part of an open panel of the menu stays on the panel: the grind button that
// the panel covers does not take it. (The pets' and quests' panels have a test of their own.)
TEST_F(Window, ABlankPartOfAPanelKeepsItsPressFromTheGrindButtonBeneath) {
    QSignalSpy grinds(&game().grindButton(), &engine::Button::pressed);
    tapAt({240, 800});
    ASSERT_EQ(grinds.count(), 1) << "the point itself is on the grind button";
    struct Case {
        const char* panel;
        QPointF blank; // over the grind button, where the panel shows nothing to press
    };
    const Case cases[] = {
        {"Alchemy", {165, 800}},  {"Bosses", {240, 800}},   {"Charms", {300, 800}},
        {"Crucible", {240, 800}}, {"Rituals", {100, 800}},  {"LeaderboardUI", {240, 800}},
        {"Profile", {240, 800}},  {"Settings", {240, 800}}, {"TheWheel", {240, 800}},
        {"Store", {240, 800}},    {"Map", {240, 800}},      {"Town", {240, 800}},
        {"Bones", {240, 800}},    {"Dungeons", {240, 800}}, {"Gathering", {240, 800}},
        {"Defence", {240, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        engine::Control& open = panel(QString::fromLatin1(c.panel));
        nav().SwitchMenus(&open);
        frames(30);
        ASSERT_EQ(open.position(), kOpen);
        grinds.clear();
        tapAt(c.blank);
        EXPECT_EQ(grinds.count(), 0) << "the grind button beneath took the press";
        EXPECT_EQ(open.position(), kOpen);
    }
}

// Escape sends the panels out, and a help window open over one goes with them instead of
// standing over the bare grind screen.
TEST_F(Window, EscapeTakesAnOpenHelpWindowWithThePanelBeneathIt) {
    QTest::keyClick(window, Qt::Key_M);
    frames(30);
    ASSERT_EQ(panel("Map").position(), kOpen);
    clickOn(QStringLiteral("Canvas/Map/HelpButton"));
    auto& help = panel(QStringLiteral("HelpWindow"));
    ASSERT_TRUE(help.visible());
    ASSERT_NE(itemWith("label", help.find(QStringLiteral("Title"))), nullptr);

    QTest::keyClick(window, Qt::Key_Escape);
    frames(30);
    EXPECT_FALSE(help.visible());
    EXPECT_EQ(itemWith("label", help.find(QStringLiteral("Title"))), nullptr)
        << "the help window is still drawn";
    EXPECT_NE(panel("Map").position(), kOpen);
}

// The loot-log filters cover the settings: a tap on a blank part of the filter page reaches
// nothing of the settings beneath it (here the credits button, which would open its help).
TEST_F(Window, TheLootLogFilterPageKeepsItsPressesFromTheSettingsBeneath) {
    nav().SwitchMenus(&panel(QStringLiteral("Settings")));
    frames(30);
    auto* credits = game().find(QStringLiteral("Canvas/Settings/CreditsButton"));
    QQuickItem* beneath = itemFor(credits);
    ASSERT_NE(beneath, nullptr);
    const QPointF at = beneath->mapToScene({beneath->width() / 2, beneath->height() / 2});
    clickOn(QStringLiteral("Canvas/Settings/LootLogSettings"));
    ASSERT_TRUE(panel(QStringLiteral("Settings/LootLogFiltering")).visible());

    tapAt(at);
    EXPECT_FALSE(panel(QStringLiteral("HelpWindow")).visible())
        << "the credits beneath the filter page took the tap";
    EXPECT_TRUE(panel(QStringLiteral("Settings/LootLogFiltering")).visible());
}

// The main screen of a player in the last tier: every gear caption stands whole on one line
// inside its row, and the crucible's caption leaves the gathering tools beside it in sight.
TEST_F(Window, LongGearCaptionsAndTheCrucibleCaptionStayInTheirPlaces) {
    const QStringList slotNames{"Helmet", "Chest", "Legs",     "Gloves", "Boots",
                                "Cape",   "Ring",  "Necklace", "Sword",  "Shield"};
    for (const QString& slot : slotNames) {
        SCOPED_TRACE(slot.toStdString());
        QQuickItem* caption =
            itemWith("label", game().find(QStringLiteral("Canvas/Equipment/") + slot + "Callout"));
        ASSERT_NE(caption, nullptr);
        ASSERT_TRUE(caption->property("text").toString().contains(u"16777216"));
        EXPECT_EQ(caption->property("lineCount").toInt(), 1);
        const QRectF drawn = caption->mapRectToScene(caption->boundingRect());
        const QRectF box =
            caption->parentItem()->mapRectToScene(caption->parentItem()->boundingRect());
        EXPECT_TRUE(box.contains(drawn)) << "the caption runs out of its row";
    }

    QQuickItem* crucible =
        itemWith("label", game().find(QStringLiteral("Canvas/CharacterStats/CrucibleCallout")));
    ASSERT_NE(crucible, nullptr);
    // The caption's card: the callout's box around its fitted text.
    QQuickItem* card = crucible;
    while (card->parentItem() && card->parentItem()->width() < 300)
        card = card->parentItem();
    const QRectF covered = card->mapRectToScene(card->boundingRect());
    for (const char* tool : {"ShovelIcon", "AxeIcon", "WandIcon", "PickaxeIcon", "VesselIcon"}) {
        SCOPED_TRACE(tool);
        QQuickItem* icon =
            itemWith("sprite", game().find(QStringLiteral("Canvas/CharacterStats/") + tool));
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(covered.intersects(icon->mapRectToScene(icon->boundingRect())))
            << "the crucible's caption covers the tool";
    }
}
