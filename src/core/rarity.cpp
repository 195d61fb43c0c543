/*
 * Turns the value of a gear slot into its tier and its caption. The ladder is a constant list in
 * rising order, rarityTier() finds the rung whose range holds the value, and gearCaption() builds
 * the markup from that rung.
 */
#include "core/rarity.h"

namespace core {

const QList<RarityTier>& rarityLadder() {
    static const QList<RarityTier> ladder{
        {1, 1, {}, {}, QColor::fromRgbF(1, 1, 1, 1)},
        {4, 4, "Common", "lightgray", QColor::fromRgbF(0.7f, 0.7f, 0.7f, 1)},
        {16, 16, "Uncommon", "green", QColor::fromRgbF(0, 1, 0, 1)},
        {64, 64, "Rare", "cyan", QColor::fromRgbF(0, 1, 1, 1)},
        {256, 256, "Epic", "purple", QColor::fromRgbF(0.5f, 0, 0.8f, 1)},
        {1024, 1024, "Legendary", "orange", QColor::fromRgbF(1, 0.5f, 0, 1)},
        {4096, 4096, "Mythical", "red", QColor::fromRgbF(1, 0, 0, 1)},
        {16384, 16384, "Shrouded", "lightcoral", QColor::fromRgbF(1, 0.4f, 0.4f, 1)},
        {65536, 65536, "Royal", "darkcyan", QColor::fromRgbF(0.2f, 0.6f, 0.6f, 1)},
        {262144, 262144, "Gleaming", "khaki", QColor::fromRgbF(1, 1, 0.4f, 1)},
        {1048576, 1048576, "Glacial", "dodgerblue", QColor::fromRgbF(0.11f, 0.565f, 1, 1)},
        {4194304, 4194304, "Baneful", "olivedrab", QColor::fromRgbF(0.42f, 0.557f, 0.137f, 1)},
        {16777216, 16777216, "Immaculate", "plum", QColor::fromRgbF(0.867f, 0.627f, 0.867f, 1)},
        {kDeificValue, kDevValue - 1, "Deific", "lightsteelblue",
         QColor::fromRgbF(0.65f, 0.8f, 1, 1)},
        {kDevValue, kDevValue, "Dev", "black", QColor::fromRgbF(0, 0, 0, 1)},
    };
    return ladder;
}

// Both ends of a range belong to it, and no two ranges overlap, since Deific stops one below Dev.
// So 4 is Common, 5 is in no tier, and 67108865 is still Deific.
const RarityTier* rarityTier(qint64 value) {
    for (const RarityTier& t : rarityLadder())
        if (value >= t.from && value <= t.to) return &t;
    return nullptr;
}

QString gearCaption(const QString& slot, qint64 value) {
    const RarityTier* tier = rarityTier(value);
    if (!tier) return {};
    const QString tail = QStringLiteral("   (+") + QString::number(value) + u')';
    // Only the rung of value 1 has no name. For the slot "Ring", 1 gives "No Ring   (+1)" and 4
    // gives "Common Ring   (+4)" in light gray.
    if (tier->name.isEmpty()) return QStringLiteral("[font_size=30]No ") + slot + tail;
    return QStringLiteral("[font_size=30][color=") + tier->colour + u']' + tier->name + u' ' +
           slot + tail;
}

} // namespace core
