/*
 * Turns an offer key into the look of a button: icon, tint and text. All faces are built once into
 * a hash on first use, most of them by small helpers that put key and text together from parts. An
 * OfferButton only stores its key in setOffer(); Setup() then looks the key up and applies the
 * face, so the two are called in that order.
 */
#include "economy/offer_buttons.h"

#include <QHash>

namespace economy {

namespace {

// The icon may be empty but not null, since tierLine() reads its first character. The colour parts
// run from 0 to 1.
struct Face {
    const char* icon; // empty: no icon
    float r, g, b;
    QString text;
};

// tierLine() tells these apart by address, not by content, so a series must pass these very
// constants and not a second literal with the same path.
const char* const kMedal = "assets/prestigemedal.png";
const char* const kStar = "assets/prestigestar.png";
const char* const kLegendary = "assets/legendaryoffer.png";

// Derives the heading from the icon. Whatever is neither empty, medal nor star ends up as
// Legendary, so a new tier icon needs its own test above the last line.
QString tierLine(const char* icon) {
    if (!*icon) return QStringLiteral("Common Starting Bonus:\n");
    if (icon == kMedal) return QStringLiteral("Uncommon Starting Bonus:\n");
    if (icon == kStar) return QStringLiteral("Rare Starting Bonus:\n");
    return QStringLiteral("Legendary Starting Bonus:\n");
}

QHash<QString, Face> buildFaces() {
    QHash<QString, Face> faces;
    auto add = [&](const QString& key, const char* icon, float r, float g, float b,
                   const QString& text) {
        // Inserting a key a second time replaces the earlier face, so keys must be unique across
        // the helpers.
        faces.insert(key, Face{icon, r, g, b, text});
    };
    // The key, the tier word and the gear name are independent: "RareGear" reads "Common Starting
    // Bonus:" and below it "Start with Rare Gear".
    auto gear = [&](const char* key, const char* tier, const char* icon, float r, float g, float b,
                    const char* name) {
        add(QLatin1String(key), icon, r, g, b,
            QLatin1String(tier) + QStringLiteral(" Starting Bonus:\nStart with ") +
                QLatin1String(name) + QStringLiteral(" Gear"));
    };
    // The tier word of a gear text belongs to the key, whatever its icon.
    gear("CommonGear", "Common", "", 1, 1, 1, "Common");
    gear("UncommonGear", "Common", "", 0, 1, 0, "Uncommon");
    gear("RareGear", "Common", "", 0, 1, 0, "Rare");
    gear("EpicGear", "Common", "", 1, 0, 1, "Epic");
    gear("LegendaryGear", "Common", kMedal, 1, 0.45f, 0, "Legendary");
    gear("MythicalGear", "Common", kMedal, 1, 0, 0, "Mythical");
    gear("ShroudedGear", "Legendary", kLegendary, 0.94f, 0.5f, 0.5f, "Shrouded");
    gear("RoyalGear", "Legendary", kLegendary, 0, 0.54f, 0.54f, "Royal");

    // A series of keys "<amount><suffix>", one text form for all; the icon gives the tier.
    struct Step {
        const char* amount;
        const char* icon;
    };
    // Example: the step "150" with the star icon and the suffix "Charms" gives the key "150Charms"
    // and the text "Rare Starting Bonus:", then "Start with 150 of each charm". The amount is used
    // as written in both, so changing it also changes the key.
    auto series = [&](std::initializer_list<Step> steps, const char* suffix, float r, float g,
                      float b, const char* before, const char* after) {
        for (const Step& step : steps)
            add(QLatin1String(step.amount) + QLatin1String(suffix), step.icon, r, g, b,
                tierLine(step.icon) + QLatin1String(before) + QLatin1String(step.amount) +
                    QLatin1String(after));
    };
    // clang-format off
    series({{"5k", ""}, {"6k", ""}, {"7k", ""}, {"8k", ""}, {"9k", ""}, {"10k", ""},
            {"100k", kMedal}, {"200k", kMedal}, {"250k", kMedal}, {"1m", kStar}, {"2m", kStar},
            {"5m", kLegendary}},
           "Resources", 0.2f, 0.2f, 0.7f, "", " of each resource");
    series({{"5", ""}, {"10", ""}, {"15", ""}, {"20", ""}, {"25", ""}, {"30", ""},
            {"35", kMedal}, {"40", kMedal}, {"45", kMedal}, {"60", kStar}, {"75", kStar},
            {"100", kLegendary}},
           "Town", 0.7f, 0, 0, "All Town stats start at ", "");
    series({{"5", ""}, {"10", ""}, {"15", ""}, {"20", ""}, {"25", ""}, {"30", ""},
            {"50", kMedal}, {"70", kMedal}, {"90", kMedal}, {"120", kStar}, {"150", kStar},
            {"200", kLegendary}},
           "Charms", 0, 0.7f, 0, "Start with ", " of each charm");
    // clang-format on

    const float pr = 0.69f, pg = 0.76f, pb = 0.87f;
    // Pets bring their whole text along and bypass tierLine(), which would call every one of them
    // Legendary because their icons are none of the shared ones. They share one tint.
    add(QStringLiteral("Chronos"), "assets/pets/Chronos.png", pr, pg, pb,
        QStringLiteral("Legendary Pet: Chronos\nGrind: Speed up time for 10s"));
    add(QStringLiteral("Warbler"), "assets/pets/Warbler.png", pr, pg, pb,
        QStringLiteral("Rare Pet: Warbler\nCrucible Offering: 3x Offering"));
    add(QStringLiteral("Stranger"), "assets/pets/stranger.png", pr, pg, pb,
        QStringLiteral("Uncommon Pet: Stranger\nGain Quest Shard: +1 Shard"));
    add(QStringLiteral("GigaSnail"), "assets/pets/gigasnail.png", pr, pg, pb,
        QStringLiteral("Uncommon Pet: Giga-Snail\nTrain Profession: 1.5x Experience"));
    add(QStringLiteral("Terrorpede"), "assets/pets/terrorpede.png", pr, pg, pb,
        QStringLiteral("Uncommon Pet: Terrorpede\nPet Battle: 1.5x Experience"));
    add(QStringLiteral("Minotaur"), "assets/pets/minotaur.png", pr, pg, pb,
        QStringLiteral("Rare Pet: Minotaur\nDamage Raid Boss: 1.1x Damage"));
    return faces;
}

const QHash<QString, Face>& faces() {
    // Built on the first call and never changed afterwards, so references and iterators into it
    // stay valid.
    static const QHash<QString, Face> table = buildFaces();
    return table;
}

} // namespace

void OfferButton::setOffer(const QString& key) {
    // The signal is sent only when the key really changes; the visible face is left to Setup().
    if (engine::assignIfChanged(Offer, key)) emit offerChanged();
}

void OfferButton::Setup() {
    const auto it = faces().constFind(Offer);
    if (it == faces().constEnd()) return;
    // Icon, tint and text are all set each time, so a button reused by a reroll keeps nothing of
    // its former offer.
    setIcon(QString::fromLatin1(it->icon));
    setModulate(QColor::fromRgbF(it->r, it->g, it->b, 1));
    setText(it->text);
}

} // namespace economy
