/*
 * Holds the fixed table of titles, renders a title as coloured markup and tells whether a given
 * text is one of those renderings. The check compares against texts made by the same function that
 * renders them, so a changed row or a changed markup format reaches both together. Nothing here
 * changes after the first check has built its set.
 */
#include <brimvale/server/game_titles.h>

#include <algorithm>
#include <array>
#include <set>

namespace brimvale::titles {

namespace {

// The last text of a row is an image path below assets/, and "" means no image. It must not be
// null, because activeTitleText reads its first character. The two DogLover rows differ in their
// image, so each still renders to a text of its own.
constexpr GameTitle kTitles[] = {
    {"The Traveller", "The Traveller", "white", ""},
    {"The Grovekeeper", "The Grovekeeper", "green", ""},
    {"The Navigator", "The Navigator", "cyan", ""},
    {"The Worm Rider", "The Worm Rider", "purple", ""},
    {"The Dormant", "The Dormant", "orange", ""},
    {"The Sojourner", "The Sojourner", "red", ""},
    {"The Cryptkeeper", "The Cryptkeeper", "lightcoral", ""},
    {"The Kingslayer", "The Kingslayer", "darkcyan", ""},
    {"The World Warden", "The Worldwarden", "khaki", ""},
    {"The Boreal", "The Boreal", "dodgerblue", ""},
    {"The Cleanser", "The Cleanser", "olivedrab", ""},
    {"The Colossus", "The Colossus", "plum", ""},
    {"The Shellbearer", "The Shellbearer", "white", ""},
    {"The Gelatinous", "The Gelatinous", "green", ""},
    {"The Deep", "The Deep", "cyan", ""},
    {"The Maker", "The Maker", "purple", ""},
    {"The Molten", "The Molten", "orange", ""},
    {"The Unspoken", "The Unspoken", "red", ""},
    {"The Arch-lich", "The Archlich", "lightcoral", ""},
    {"The Tyrant King", "The Tyrant", "darkcyan", ""},
    {"The Apocalypse", "The Apocalypse", "khaki", ""},
    {"The Iceborne", "The Iceborne", "dodgerblue", ""},
    {"The Pestilent", "The Pestilent", "olivedrab", ""},
    {"The Eldest", "The Ancient", "plum", ""},
    {"The Bloodied", "The Bloodied", "orangered", ""},
    {"The Slayer", "The Slayer", "orangered", ""},
    {"The Wrathbringer", "The Wrathbringer", "orangered", ""},
    {"The Vanquisher", "The Vanquisher", "orangered", ""},
    {"The Conqueror", "The Conqueror", "orangered", ""},
    {"The Harbinger", "The Harbinger", "orangered", ""},
    {"The Mayor", "The Mayor", "peru", ""},
    {"The Governor", "The Governor", "peru", ""},
    {"The Lord", "The Lord", "peru", ""},
    {"The Collector", "The Collector", "cornflowerblue", ""},
    {"The Zookeeper", "The Zookeeper", "cornflowerblue", ""},
    {"The Menagerie", "The Menagerie", "cornflowerblue", ""},
    {"The Beast Tamer", "The Beast Tamer", "cornflowerblue", ""},
    {"The Beast King", "The Beastlord", "cornflowerblue", ""},
    {"The Lucky", "The Lucky", "yellowgreen", ""},
    {"The Gambler", "The Gambler", "yellowgreen", ""},
    {"The Dizzy", "The Dizzy", "yellowgreen", ""},
    {"The Prophecised", "The Prophecised", "red", ""},
    {"Friend Of Beasts", "The Druidic", "green", ""},
    {"The Celestial", "The Celestial", "cyan", ""},
    {"The Judged", "The Judge", "yellow", ""},
    {"The Dragon", "The Dragon", "gold", "seasonal/chinese/dragon.png"},
    {"The Sweet", "The Sweet", "gold", "seasonal/easter/easteregg4.png"},
    {"The Proud", "The Proud", "gold", "seasonal/pride/rainbow.png"},
    {"The Grindmaster", "The Grindmaster", "gold", "seasonal/birthda/cake.png"},
    {"The Spooky", "The Spooky", "gold", "seasonal/halloween/candy.png"},
    {"The Festive", "The Festive", "gold", "seasonal/christmas/gift.png"},
    {"DogLoverWolf", "The Doglover", "cornflowerblue", "pets/timberwolf.png"},
    {"DogLoverCorgi", "The Doglover", "cornflowerblue", "pets/temppets/magmacorgi.png"},
    {"Contributor", "The Contributor", "lightsteelblue", "helmeticon.png"},
    {"The Founder", "The Founder", "lightsteelblue", "shieldicon.png"},
    {"The Deific", "The Deific", "lightsteelblue", "swordicon.png"},
};

} // namespace

// The span views the static table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const GameTitle> gameTitles() {
    return kTitles;
}

// The image goes inside the colour tag, after the words: "The Dragon" gives [color=gold]The
// Dragon[img=25x25]assets/seasonal/chinese/dragon.png[/img][/color], while "The Deep" gives just
// [color=cyan]The Deep[/color].
std::string activeTitleText(const GameTitle& title) {
    std::string text = std::string("[color=") + title.colour + ']' + title.shown;
    if (*title.image) text += std::string("[img=25x25]assets/") + title.image + "[/img]";
    return text + "[/color]";
}

// Only a whole, exact rendering passes. The bare words "The Deep", another colour, another letter
// case or an empty text are all turned down.
bool isGameTitleText(std::string_view text) {
    // Built on the first call and only read afterwards; the language makes that first build happen
    // once even when threads race to it. std::less<> lets find take the string_view without making
    // a std::string.
    static const std::set<std::string, std::less<>> known = [] {
        // This text has no row in kTitles, so it is accepted here although gameTitles() does not
        // list it.
        std::set<std::string, std::less<>> set{"[color=yellow]The Test[/color]"};
        for (const GameTitle& title : kTitles)
            set.insert(activeTitleText(title));
        return set;
    }();
    return known.find(text) != known.end();
}

} // namespace brimvale::titles
