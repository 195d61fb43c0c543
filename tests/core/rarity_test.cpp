/*
 * Writes gear values into the slots of a scene's manager, advances the scene and reads back the
 * caption of the callout and the tint of the icon. The advance stands between each write and its
 * check, because the widgets are compared as they look after it. The last test asks the ladder of
 * tiers directly and needs no scene.
 */
#include "core/game_manager.h"
#include "core/gear_callout.h"
#include "core/gear_icon.h"
#include "core/rarity.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

TEST(Rarity, CaptionsAndTintsByValue) {
    struct Case {
        const char* slot;
        qint64 value;
        const char* caption;
        QColor tint;
    };
    const Case cases[] = {
        {"Sword", 1, "[font_size=30]No Sword   (+1)", QColor::fromRgbF(1, 1, 1, 1)},
        {"Helmet", 4, "[font_size=30][color=lightgray]Common Helmet   (+4)",
         QColor::fromRgbF(0.7f, 0.7f, 0.7f, 1)},
        {"Cape", 16777216, "[font_size=30][color=plum]Immaculate Cape   (+16777216)",
         QColor::fromRgbF(0.867f, 0.627f, 0.867f, 1)},
        {"Helmet", 67108866, "[font_size=30][color=lightsteelblue]Deific Helmet   (+67108866)",
         QColor::fromRgbF(0.65f, 0.8f, 1, 1)},
        {"Ring", 999999998, "[font_size=30][color=lightsteelblue]Deific Ring   (+999999998)",
         QColor::fromRgbF(0.65f, 0.8f, 1, 1)},
        {"Boots", 999999999, "[font_size=30][color=black]Dev Boots   (+999999999)",
         QColor::fromRgbF(0, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        TestScene s;
        s.root().Slots[c.slot] = c.value;
        s.advance();
        EXPECT_EQ(
            s.find<core::GearCallout>(QStringLiteral("Canvas/Equipment/%1Callout").arg(c.slot))
                .text(),
            c.caption);
        EXPECT_EQ(s.find<core::GearIcon>(QStringLiteral("Canvas/Equipment/%1Icon").arg(c.slot))
                      .modulate(),
                  c.tint)
            << c.value;
    }
}

TEST(Rarity, ValuesInNoTierKeepTheLastCaptionAndTint) {
    TestScene s;
    // A value that has a tier must be shown first. The four values of the loop have none, so both
    // widgets still show what 1024 gave them, down to the +1024 in the caption.
    s.root().Slots["Ring"] = 1024;
    s.advance();
    auto& callout = s.find<core::GearCallout>("Canvas/Equipment/RingCallout");
    auto& icon = s.find<core::GearIcon>("Canvas/Equipment/RingIcon");
    for (qint64 v : {qint64(0), qint64(5), qint64(16777217), qint64(999999999999)}) {
        s.root().Slots["Ring"] = v;
        s.advance();
        EXPECT_EQ(callout.text(), "[font_size=30][color=orange]Legendary Ring   (+1024)") << v;
        EXPECT_EQ(icon.modulate(), QColor::fromRgbF(1, 0.5f, 0, 1)) << v;
    }
}

TEST(Rarity, LadderEdges) {
    // Deific covers a range: it starts no later than 67108864 and still holds at 999999998, one
    // below Dev. Other values fall into gaps, such as 17 here or 16777217 above, and a gap gives a
    // null tier, as does anything past Dev.
    EXPECT_EQ(core::rarityTier(67108864)->name, "Deific");
    EXPECT_EQ(core::rarityTier(999999999)->name, "Dev");
    EXPECT_EQ(core::rarityTier(1000000000), nullptr);
    EXPECT_EQ(core::rarityTier(17), nullptr);
    EXPECT_EQ(core::rarityLadder().size(), 15);
}
