#include "engine/markup.h"
#include "event_fixture.h"

#include <QRegularExpression>

using events::RandomEvent;

namespace {

using OrdinaryEvents = EventTest;

// The colour a story's hint line gives each reward kind.
QString hintColour(const QString& kind) {
    static const QHash<QString, QString> colours{{"Wood", "brown"},
                                                 {"Herbs", "green"},
                                                 {"Ore", "lightgray"},
                                                 {"Gold", "yellow"},
                                                 {"Mana", "pink"},
                                                 {"Charms", "cyan"},
                                                 {"Spins", "white"},
                                                 {"Town", "redorange"},
                                                 {"Penguin", "cornflowerblue"},
                                                 {"Tower Keys", "lightcoral"},
                                                 {"Citadel Keys", "darkcyan"},
                                                 {"Sanctum Keys", "khaki"},
                                                 {"Frigid Keys", "dodgerblue"},
                                                 {"Noxious Keys", "olivedrab"},
                                                 {"Ancient Keys", "plum"}};
    return colours.value(kind);
}

TEST_F(OrdinaryEvents, EveryEventHasItsTitleStoryHintsAndLabels) {
    const QSet<qint64> large{0, 1, 10, 11};
    const QRegularExpression title(
        R"(^\[center\]\[font_size=(\d+)\]\[color=(\w+)\]([^\[]+)\[/color\]$)");
    const QRegularExpression label(
        R"(^[^\n]+!?\n\n\((Bonus [\w ]+|Town Cost Reduction|3x Penguin Rolls)\)$)");
    for (qint64 index = -7; index <= 22; ++index) {
        if (index == 16) continue;
        event.dispatchEvent(index);
        const auto m = title.match(event.Title->text());
        ASSERT_TRUE(m.hasMatch()) << index;
        EXPECT_EQ(m.captured(1).toInt(), large.contains(index) ? 60 : 45) << index;

        const QString story = event.Body->text();
        EXPECT_TRUE(story.startsWith("\n[font_size=25]")) << index;
        const int visible = engine::markup::visibleLength(story);
        EXPECT_GE(visible, 550) << index;
        EXPECT_LE(visible, 1400) << index;

        // The last three lines hint at the options in order, coloured by their rewards.
        const QStringList lines = story.split('\n');
        const QString kinds[] = {event.Option1Resource, event.Option2Resource,
                                 event.Option3Resource};
        engine::Button* buttons[] = {event.Option1, event.Option2, event.Option3};
        for (int i = 0; i < 3; ++i) {
            const QString hint = lines.at(lines.size() - 3 + i);
            QString colour = hintColour(kinds[i]);
            if (index == -3 && kinds[i] == "Gold") colour = "gold";
            if (index == -1 && kinds[i] == "Charms") colour = "blue";
            if (index == 8) colour = QStringList{"brown", "green", "lightgray"}.at(i);
            EXPECT_TRUE(hint.startsWith("[color=" + colour + "]") && hint.endsWith("[/color]"))
                << index << ' ' << hint.toStdString();
            EXPECT_TRUE(label.match(buttons[i]->text()).hasMatch())
                << index << ' ' << buttons[i]->text().toStdString();
        }
        // A dungeon event's title wears its keys' colour.
        if (index >= 17) EXPECT_EQ(m.captured(2), hintColour(event.Option3Resource)) << index;
    }
}

TEST_F(OrdinaryEvents, AmountsFollowPowerAndTheBoost) {
    struct Case {
        qint64 index, boost;
        double amounts[3];
    };
    const double p = double(root.Power) * 500;
    const Case cases[] = {
        {-7, 1, {p, p, 1}}, // wood, herbs, penguin rolls
        {-7, 2, {2 * p, 2 * p, 1}},
        {-4, 2, {2 * p, 2 * p, 0.95}}, // the town cut is repeated by the handler instead
        {-2, 1, {p, p, 5}},            // wheel tokens
        {-2, 2, {2 * p, 2 * p, 10}},
        {17, 1, {p, p, 10}},     // Tower keys
        {19, 2, {2 * p, 0, 20}}, // Sanctum keys; the charms are drawn below
        {20, 1, {p, p, 5}},      // Frigid keys
        {22, 2, {2 * p, 0, 10}}, // Ancient keys
    };
    for (const Case& c : cases) {
        event.PenguinBoost = c.boost;
        const bool charms = c.amounts[1] == 0;
        if (charms) rng.expect(3, 10, 7);
        event.dispatchEvent(c.index);
        EXPECT_DOUBLE_EQ(event.Option1Amount, c.amounts[0]) << c.index;
        EXPECT_DOUBLE_EQ(event.Option2Amount, charms ? 7.0 * c.boost : c.amounts[1]) << c.index;
        EXPECT_DOUBLE_EQ(event.Option3Amount, c.amounts[2]) << c.index;
    }
    rng.expectAllUsed();
}

TEST_F(OrdinaryEvents, NewPlayerResourceOptionIsFiveThousand) {
    ASSERT_EQ(root.Power, 10);
    event.dispatchEvent(2);
    EXPECT_DOUBLE_EQ(event.Option1Amount, 5000);
    EXPECT_EQ(event.Option1Resource, "Wood");
    EXPECT_EQ(event.Option2Resource, "Gold");
    EXPECT_EQ(event.Option3Resource, "Mana");
    EXPECT_EQ(event.Option3->text(), "Wish For Mana!\n\n(Bonus Mana)");
}

} // namespace
