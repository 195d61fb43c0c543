/*
 * Opens ordinary events by index through dispatchEvent and reads back what the player would see
 * and be paid: title, story, option labels, resource kinds and amounts. One test compares a table
 * of sample rows word for word, another holds the wider index range to common text patterns. The
 * last two check the amounts, which depend on root.Power and PenguinBoost, with charm draws
 * scripted through rng. Those inputs have to be set before the dispatch, because the option fields
 * are read straight after it. Where a test opens several events in a row, closeEvent comes before
 * the next dispatch.
 */
#include "engine/markup.h"
#include "event_fixture.h"

#include <QRegularExpression>

using events::RandomEvent;

namespace {

using OrdinaryEvents = EventTest;

// The catalogue as the game tells it, for a handful of the events: title, the three option
// labels and kinds, and the colour of each option's hint line at the end of the story.
struct Row {
    // Passed to dispatchEvent unchanged; negative values are ordinary events too.
    qint64 index;
    const char* title;
    // The three arrays run in parallel: entry i of labels, kinds and hints belongs to the same
    // option. In the row for -4, entry 2 joins the "Accept Town Praise!" label to the kind "Town"
    // and a redorange hint.
    const char* labels[3];
    const char* kinds[3];
    // Bare colour names; the test wraps them in the [color=...] tag itself.
    const char* hints[3];
};

// The order of rows doesn't matter, as the test closes the previous event before it opens the
// next.
const Row kRows[] = {
    {-7,
     "[center][font_size=45][color=cornflowerblue]A Chill Race[/color]",
     {"Through The Trees!\n\n(Bonus Wood)", "Steal The Shrubs!\n\n(Bonus Herbs)",
      "Go Straight!\n\n(3x Penguin Rolls)"},
     {"Wood", "Herbs", "Penguin"},
     {"brown", "green", "cornflowerblue"}},
    {-4,
     "[center][font_size=45][color=white]The Ghost Ship[/color]",
     {"Charge A Fee!\n\n(Bonus Gold)", "More Labour!\n\n(Bonus Wood)",
      "Accept Town Praise!\n\n(Town Cost Reduction)"},
     {"Gold", "Wood", "Town"},
     {"yellow", "brown", "redorange"}},
    {-3,
     "[center][font_size=45][color=white]Tower Of Drakes[/color]",
     {"Finish The Quest!\n\n(Bonus Gold)", "Take Up Smithing!\n\n(Bonus Ore)",
      "Shop For Herbs!\n\n(Bonus Herbs)"},
     {"Gold", "Ore", "Herbs"},
     {"gold", "lightgray", "green"}},
    {-1,
     "[center][font_size=45][color=white]Wheel Of Luck[/color]",
     {"Spin big baby!\n\n(Bonus Gold)", "Take Mini-Prize!\n\n(Bonus Charms)",
      "Accept The Coupon!\n\n(Bonus Wheel tokens)"},
     {"Gold", "Charms", "Spins"},
     {"yellow", "blue", "white"}},
    {1,
     "[center][font_size=60][color=brown]Trinket Salesman[/color]",
     {"Rob Horace!\n\n(Bonus Gold)", "Buy Mana Crystals!\n\n(Bonus Mana)",
      "Buy Trinkets!\n\n(Bonus Charms)"},
     {"Gold", "Mana", "Charms"},
     {"yellow", "pink", "cyan"}},
    {8,
     "[center][font_size=45][color=brown]Tools For Sale[/color]",
     {"Buy The Axe!\n\n(Bonus Wood)", "Buy The Pickaxe!\n\n(Bonus Ore)",
      "Buy The Shovel!\n\n(Bonus Herbs)"},
     {"Wood", "Ore", "Herbs"},
     {"brown", "green", "lightgray"}},
    {11,
     "[center][font_size=60][color=green]Garden Dancer[/color]",
     {"Rest a while!\n\n(Bonus Herbs)", "Slay The Fool!\n\n(Bonus Gold)",
      "Spelunk!\n\n(Bonus Ore)"},
     {"Herbs", "Gold", "Ore"},
     {"green", "yellow", "lightgray"}},
    {18,
     "[center][font_size=45][color=darkcyan]The Palace Of Malice[/color]",
     {"To The Stockpiles!\n\n(Bonus Ore)", "To The Treasury!\n\n(Bonus Gold)",
      "Stand And Fight!\n\n(Bonus Citadel Keys)"},
     {"Ore", "Gold", "Citadel Keys"},
     {"lightgray", "yellow", "darkcyan"}},
    {21,
     "[center][font_size=45][color=olivedrab]The Bubonic Wave[/color]",
     {"Take The Medicine!\n\n(Bonus Herbs)", "Take The Gold!\n\n(Bonus Gold)",
      "Follow Him To Toxicon!\n\n(Bonus Noxious Keys)"},
     {"Herbs", "Gold", "Noxious Keys"},
     {"green", "yellow", "olivedrab"}},
};

TEST_F(OrdinaryEvents, CatalogueRowsAsTheGameTellsThem) {
    for (const Row& row : kRows) {
        closeEvent();
        event.dispatchEvent(row.index);
        EXPECT_EQ(event.Title->text(), row.title) << row.index;
        // Read after the dispatch, which fills them in, and copied into an array so that the loop
        // can pair them with the buttons.
        const QString kinds[] = {event.Option1Resource, event.Option2Resource,
                                 event.Option3Resource};
        engine::Button* buttons[] = {event.Option1, event.Option2, event.Option3};
        const QStringList lines = event.Body->text().split('\n');
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->text(), row.labels[i]) << row.index;
            EXPECT_EQ(kinds[i], row.kinds[i]) << row.index;
            const QString hint = lines.at(lines.size() - 3 + i);
            EXPECT_TRUE(hint.startsWith(QStringLiteral("[color=%1]").arg(row.hints[i])) &&
                        hint.endsWith("[/color]"))
                << row.index << ' ' << hint.toStdString();
        }
    }
}

TEST_F(OrdinaryEvents, EveryEventHasATitleAStoryAndLabelsOfTheirForm) {
    // Capture 3 is the bare title. The pattern is anchored at both ends, so nothing may follow
    // [/color], not even a closing center tag.
    const QRegularExpression title(
        R"(^\[center\]\[font_size=(45|60)\]\[color=(\w+)\]([^\[]+)\[/color\]$)");
    // The exclamation mark is optional, but exactly one blank line must stand between the call to
    // action and the bracketed reward. The two rewards that aren't a "Bonus" are spelled out, so a
    // new form of reward has to be added here.
    const QRegularExpression label(
        R"(^[^\n]+!?\n\n\((Bonus [\w ]+|Town Cost Reduction|3x Penguin Rolls)\)$)");
    const QRegularExpression hint(R"(^\[color=\w+\][^\[]+\[/color\]$)");
    QSet<QString> titles;
    // The range holds 30 indices; leaving out 16 gives the 29 events counted at the end.
    for (qint64 index = -7; index <= 22; ++index) {
        if (index == 16) continue;
        closeEvent();
        event.dispatchEvent(index);
        const auto m = title.match(event.Title->text());
        // An assertion rather than an expectation, since the captured title is used on the next
        // line and would be empty without a match.
        ASSERT_TRUE(m.hasMatch()) << index;
        titles.insert(m.captured(3));

        const QString story = event.Body->text();
        EXPECT_TRUE(story.startsWith("\n[font_size=25]")) << index;
        // The length limits apply to this count and not to the size of the raw string with its
        // tags.
        const int visible = engine::markup::visibleLength(story);
        EXPECT_GE(visible, 550) << index;
        EXPECT_LE(visible, 1400) << index;
        const QStringList lines = story.split('\n');
        engine::Button* buttons[] = {event.Option1, event.Option2, event.Option3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(hint.match(lines.at(lines.size() - 3 + i)).hasMatch()) << index;
            EXPECT_TRUE(label.match(buttons[i]->text()).hasMatch())
                << index << ' ' << buttons[i]->text().toStdString();
        }
    }
    // A set keeps one copy of equal titles, so two events sharing a title would leave 28 and fail
    // here.
    EXPECT_EQ(titles.size(), 29);
}

TEST_F(OrdinaryEvents, AmountsFollowPowerAndTheBoost) {
    // amounts holds the expected value of each option in order, with the boost already worked in.
    struct Case {
        qint64 index, boost;
        double amounts[3];
    };
    // At a Power of 10 this is 5000, so a doubled resource option pays 10000. It is worked out
    // once, so Power has to stay the same through the loop.
    const double p = double(root.Power) * 500;
    // The boost doubles resources, tokens and keys, as in 5 wheel tokens becoming 10, but leaves
    // the penguin rolls at 1 and the town factor at 0.95.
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
        // A zero in the second place is a marker for drawn charms, not an expected amount of
        // nothing.
        const bool charms = c.amounts[1] == 0;
        closeEvent();
        // Queued before the dispatch, during which the charms are drawn from 3 to 10. The scripted
        // 7 becomes 14 at a boost of 2.
        if (charms) rng.expect(3, 10, 7);
        event.dispatchEvent(c.index);
        EXPECT_DOUBLE_EQ(event.Option1Amount, c.amounts[0]) << c.index;
        EXPECT_DOUBLE_EQ(event.Option2Amount, charms ? 7.0 * c.boost : c.amounts[1]) << c.index;
        EXPECT_DOUBLE_EQ(event.Option3Amount, c.amounts[2]) << c.index;
    }
    // Both charm rows must have used their scripted draw.
    rng.expectAllUsed();
}

TEST_F(OrdinaryEvents, NewPlayerResourceOptionIsFiveThousand) {
    // The expected 5000 is 10 * 500, so a different starting Power should stop the test here and
    // not show up as a wrong amount.
    ASSERT_EQ(root.Power, 10);
    event.dispatchEvent(2);
    EXPECT_DOUBLE_EQ(event.Option1Amount, 5000);
    EXPECT_EQ(event.Option1Resource, "Wood");
    EXPECT_EQ(event.Option2Resource, "Gold");
    EXPECT_EQ(event.Option3Resource, "Mana");
    EXPECT_EQ(event.Option3->text(), "Wish For Mana!\n\n(Bonus Mana)");
}

} // namespace
