/*
 * Builds the start values of two GameState maps: every title at 0, and the inline picture markup
 * of each gear slot. Both functions are static and read no instance field, since they run as
 * default member initialisers while a GameState is still being built.
 */
#include "core/game_state.h"

namespace core {

engine::OrderedMap<qint64> GameState::startTitles() {
    static const char* const names[] = {
        // gear titles
        "The Traveller", "The Grovekeeper", "The Navigator", "The Worm Rider", "The Dormant",
        "The Sojourner", "The Cryptkeeper", "The Kingslayer", "The World Warden", "The Boreal",
        "The Cleanser", "The Colossus",
        // boss titles
        "The Shellbearer", "The Gelatinous", "The Deep", "The Maker", "The Molten", "The Unspoken",
        "The Arch-lich", "The Tyrant King", "The Apocalypse", "The Iceborne", "The Pestilent",
        "The Eldest",
        // pet counts
        "The Collector", "The Zookeeper", "The Menagerie", "The Beast Tamer", "The Beast King",
        // steeds at level 10
        "The Prophecised", "Friend Of Beasts", "The Celestial", "The Judged",
        // dice game, wheel, town
        "The Lucky", "The Gambler", "The Dizzy", "The Mayor", "The Governor", "The Lord",
        // boss kill counts
        "The Slayer", "The Bloodied", "The Wrathbringer", "The Vanquisher", "The Conqueror",
        "The Harbinger",
        // wheel seasons, founder, ending, contributor
        "The Spooky", "The Sweet", "The Festive", "The Proud", "The Dragon", "The Grindmaster",
        "The Founder", "The Deific", "Contributor"};
    engine::OrderedMap<qint64> titles;
    // The text itself is the key, so code that looks a title up must spell it exactly as here.
    for (const char* name : names)
        titles.insert(QString::fromLatin1(name), 0);
    return titles;
}

engine::OrderedMap<QString> GameState::gearIcons() {
    engine::OrderedMap<QString> icons;
    // Helmet gives "[img]assets/IconHelmetBig.png[/img] "; the closing space keeps text appended
    // after it off the picture.
    for (const QString& slot : SlotNames)
        icons.insert(slot, QStringLiteral("[img]assets/Icon%1Big.png[/img] ").arg(slot));
    return icons;
}

} // namespace core
