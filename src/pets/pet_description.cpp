/*
 * Fills the pet card: a static table holds the wording and base numbers for each pet, and the
 * panel turns one row into a tinted picture, a title and a description in markup. PetInfo finds
 * the row by key, scales its numbers with the steed multipliers read at that moment, joins the
 * effect sentence from its pieces and adds the biography below. One row has no biography of its
 * own; its text is generated once and fetched through a separate holder node, which the panel's
 * constructor creates if the root has none yet. The panel's child nodes are made once and refilled
 * by PetInfo, so a card shows the values of its last call.
 */
#include "pets/pet_description.h"

#include "core/game_manager.h"
#include "engine/markup.h"
#include "pets/steeds.h"

#include <QColor>
#include <QList>

namespace pets {

namespace {

// Where a biography names the town.
const QString kTown = QStringLiteral("{town}");

// One pet's entry. The pointers refer to string literals, so rows are cheap to hold and nothing
// has to be freed. The effect sentence is cut around its percentage: leadIn, the computed number,
// then either tail or a sentence built from rangeResource.
struct Row {
    // The lookup name that callers pass, matched exactly and with case. It can differ from the
    // shown title: "Book" is titled "Enchanted Tome" and "Pumpkin" is titled "Jack The Lantern".
    // Renaming a pet on screen means changing the title and leaving the key alone.
    const char* key;
    const char* title;
    // A colour name pasted straight into the title's markup tag, so it must be one that the
    // label's markup knows. It is independent of the four numbers that tint the picture: a row
    // states both, and changing one leaves the other as it was.
    const char* colour;
    // The picture's tint as fractions from 0 to 1, not 0 to 255. Timberwolf's 1, 1, 1, 1 is plain
    // white at full opacity.
    double r, g, b, a;
    const char* image;
    double base; // the effect's percentage before the Beastial steed
    // Ends with a space because the number follows directly, and the tail begins with one for the
    // same reason. With a base of 30 and no steed bonus the pieces read "Timberwolf has a 30.0%
    // chance to double the gold that you earn."
    const char* leadIn;
    // Null in the rows that set rangeResource. The text goes into the label without escaping, so
    // it may carry markup of its own, as the red notice in the Chronos row does; a literal square
    // bracket here would be read as markup too.
    const char* tail;
    // The four gathering pets give a range of their resource instead of a plain tail.
    const char* rangeResource;
    // May contain {town}, which PetInfo replaces wherever it occurs. A null pointer means that the
    // text comes from the WarblerText node instead, as in the Warbler row.
    const char* biography;
};

// clang-format off
const QList<Row> kRows{
    {"Timberwolf", "Timberwolf", "white", 1, 1, 1, 1, "assets/pets/timberwolf.png", 30,
     "Whenever you earn gold from selling gear, Timberwolf has a ",
     " chance to double the gold that you earn.", nullptr,
     "Timberwolves roam the Hills in loose packs, trailing travellers at a polite distance and "
     "vanishing whenever someone turns to look.\n\nThis one followed you home and never left. "
     "It sleeps across the doorway and growls at merchants who try to haggle.\n\nNobody knows "
     "where it hides the coins it sniffs out, but it always seems to find a few more."},
    {"Treant", "Treant", "green", 0, 1, 0, 1, "assets/pets/temppets/treant.png", 40,
     "Whenever you fill the Progress Bar, Treant has a  ",
     " chance to double your Town's power for one Town Cycle.", nullptr,
     "Treants are the oldest things in the Forest, older than the roads and older than the maps "
     "that show them.\n\nThis one walked out of the woods one spring and planted itself beside "
     "{town}, where it keeps the wind off the roofs and the rain off the mills.\n\nIt speaks "
     "rarely, and only ever to the builders."},
    {"Toad", "Toad", "cyan", 0, 1, 1, 1, "assets/pets/toad.png", 10,
     "Whenever you fill the Progress Bar, Toad has a ",
     " chance to double your chances of gaining a Charm. (eg. If you had a 1/1000 chance, you "
     "now have a 1/500 chance.)", nullptr,
     "The Lake Toad sits on its lily pad and watches. It has watched for a very long time, and "
     "it has seen every charm that ever slipped out of a pocket and sank into the water.\n\n"
     "Give it a moment of quiet and it will croak, just once, at the glint you were about to "
     "miss."},
    {"Scorpion", "Scorpion", "purple", 1, 0, 1, 1, "assets/pets/temppets/scorpion.png", 10,
     "Whenever you fill the Progress Bar, Scorpion has a ",
     " chance to send you into a frenzy for 30 seconds. During the frenzy, your Grind Power is "
     "doubled, allowing you to fill the Progress Bar twice as fast.", nullptr,
     "Desert Scorpions bury themselves in the dunes by day and hunt under the cold stars by "
     "night, quick enough to catch a falling spark.\n\nThis one has a temper. Tap its shell and "
     "it whirls in circles, claws snapping, until whoever holds the sword catches the same fury "
     "and swings twice as hard."},
    {"Magma Corgi", "Magma Corgi", "orange", 1, 0.64, 0, 1, "assets/pets/temppets/magmacorgi.png",
     20, "Whenever you have a chance to gain a pet, Magma Corgi has a ",
     " chance to make that pet 10% more likely (eg. if a pet is 1/5000, Magma Corgi will give "
     "you a 1/4500 chance).", nullptr,
     "Magma Corgis are born in the warm vents of the Volcano, where they learn to paddle "
     "through lava before they learn to walk.\n\nThey are loyal, loud and always hungry, and "
     "their short legs leave small scorched prints on every floor.\n\nA Magma Corgi can smell a "
     "rare creature a mile away, which makes new friends far easier to find."},
    {"Arcane Wisp", "Arcane Wisp", "red", 1, 0, 0, 1, "assets/pets/arcane wisp.png", 40,
     "Whenever you click a Ritual Sigil, Arcane Wisp has a ",
     " chance to double the rewards that will be granted by that Ritual Sigil.", nullptr,
     "Arcane Wisps drift out of the Void on still nights and gather over the rooftops of "
     "{town}, humming softly to one another.\n\nThey feed on the magic of ritual sigils. A wisp "
     "that has eaten well glows so brightly that the sigil answers it a second time, and its "
     "gifts arrive twice."},
    {"Imp", "Imp", "lightcoral", 0.94, 0.5, 0.5, 1, "assets/pets/temppets/imp.png", 5,
     "Whenever you fill the Progress Bar in a dungeon, Imp has a ",
     " chance to save your Dungeon Key from being spent. When Imp saves a Dungeon Key, it goes "
     "on cooldown for 2 seconds and cannot save Dungeon Keys until the cooldown period is over.",
     nullptr,
     "Imps live in the cracks of the Tower's walls and make their living stealing keys from the "
     "adventurers who climb it.\n\nThis one was caught with its hand in your pocket and chose to "
     "stay rather than face the guards.\n\nNow it steals your keys back for you, though it "
     "needs a short nap after every success."},
    {"Book", "Enchanted Tome", "darkcyan", 0, 0.55, 0.55, 1, "assets/pets/temppets/book.png", 10,
     "Whenever you fill the Progress Bar, Enchanted Tome has a ",
     " chance to reduce the time remaining before your next Random Event. The time reduced is "
     "based on which Location you are currently in.", nullptr,
     "The Enchanted Tome was found open on a lectern in the Citadel and carried back to {town} "
     "wrapped in a cloak.\n\nIts pages turn by themselves and fill with stories that have not "
     "happened yet.\n\nRead a line aloud and the story hurries to meet you, which is why "
     "adventures seem to come sooner while the Tome is near."},
    {"Phoenix", "Phoenix", "khaki", 0.94, 0.9, 0.55, 1, "assets/pets/phoenix.png", 5,
     "Whenever you Grind (either by pressing the Grind button, or Auto-Grinding), Phoenix has a ",
     " chance to Grind an additional 3 times. These Grinds can overflow into a new Progress "
     "Bar.", nullptr,
     "The Phoenix nests in the highest spire of the Sanctum, where the light never fades.\n\n"
     "Each time it burns and rises again it comes back a little brighter and a little more "
     "impatient.\n\nIt lends its fire to anyone who grinds beside it, and on a good day one "
     "swing becomes four before the embers settle."},
    {"Ice Ravager", "Ice Ravager", "dodgerblue", 0.12, 0.56, 1, 1, "assets/pets/ice ravager.png",
     10, "Whenever you fill the Progress Bar, Ice Ravager has a ",
     " chance to reduce the current bosses spawn time. This reduction in spawn time scales "
     "based on the Location you are currently in.", nullptr,
     "Ice Ravagers are carved from the oldest glacier of the Frigid Throne.\n\nThey do not eat, "
     "sleep or tire; they only hunt.\n\nThis one guarded the gate of the Throne until it grew "
     "bored of waiting for challengers.\n\nNow it tracks the great bosses of the world and drags "
     "them out of hiding sooner than they would like."},
    {"Bane Beetle", "Bane Beetle", "olivedrab", 0.42, 0.56, 0.14, 1,
     "assets/pets/temppets/banebeetle.png", 20,
     "Whenever your Town Timer expires, Bane Beetle has a ",
     " chance to make it twice as likely that you recieve a Wheel Token.", nullptr,
     "Bane Beetles crawl out of the fumes of the Noxious Spire, their shells stained green by "
     "the poison they drink.\n\nThey are drawn to anything that spins, which makes them "
     "strangely fond of the Wheel.\n\nA Bane Beetle will dig through the storehouses all night "
     "to find a forgotten token and bring it home."},
    {"The Last", "The Last", "plum", 0.87, 0.63, 0.87, 1, "assets/pets/temppets/thelast.png", 40,
     "Whenever your deal damage to a boss, The Last has a ", " chance to double that damage.",
     nullptr,
     "The Last is all that remains of the people who raised the Ancient Rise.\n\nIt remembers "
     "their names, their songs and the war that ended them.\n\nIt never speaks of that war, but "
     "it has not forgiven the bosses who fought in it.\n\nWhen you strike one of them, The Last "
     "sometimes strikes with you, and the blow lands twice."},
    {"Beaver", "Beaver", "brown", 0.58, 0.29, 0, 1, "assets/pets/temppets/beaver.png", 15,
     "Whenever you fill the Progress Bar, Beaver has a ", nullptr, "Wood",
     "The beavers of the Woodlands work from dawn to dusk and grumble the whole time.\n\nThis "
     "one has opinions about every tree you have ever felled and every plank you have ever "
     "wasted.\n\nStill, it cannot resist a fallen log, and it often drags a pile of fresh timber "
     "home without being asked."},
    {"Squirrel", "Squirrel", "green", 0, 0.5, 0, 1, "assets/pets/squirrel.png", 15,
     "Whenever you fill the Progress Bar, Squirrel has a ", nullptr, "Herbs",
     "The squirrels of the Meadows bury far more than they will ever eat and forget most of "
     "it.\n\nThis one remembers everything: every root, leaf and flower it has ever hidden.\n\n"
     "On a whim it digs up a whole armful of herbs and drops them at your feet, tail twitching "
     "with pride."},
    {"Rock Golem", "Rock Golem", "lightgray", 0.7, 0.7, 0.7, 1, "assets/pets/rock golem.png", 15,
     "Whenever you fill the Progress Bar, Rock Golem has a ", nullptr, "Ore",
     "Rock Golems wake in the Quarry when a pick strikes just the right stone.\n\nThis one woke "
     "with a headache and has been grumpy ever since, though it has grown fond of the miner who "
     "disturbed it.\n\nIt breaks off pieces of itself as gifts; they grow back, and the ore "
     "inside is always pure."},
    {"Mana Sprite", "Mana Sprite", "cornflowerblue", 0.39, 0.58, 0.93, 1,
     "assets/pets/mana sprite.png", 15, "Whenever you fill the Progress Bar, Mana Sprite has a ",
     nullptr, "Mana",
     "Mana Sprites are born where the Mana Fields shimmer brightest: tiny sparks of raw magic "
     "with wings.\n\nThey giggle, dart about and refuse to sit still for longer than a "
     "heartbeat.\n\nWhen one is pleased with you it shakes its wings over your satchel, and mana "
     "falls into it like rain."},
    {"Leprechaun", "Leprechaun", "gold", 1, 0.84, 0, 1, "assets/pets/temppets/leprechaun.png", 20,
     "Every 60 seconds during a Windfall, Leprechaun has a ",
     " chance to extend your Windfall by 60 seconds.", nullptr,
     "Leprechauns follow fortune wherever it goes, and it goes wherever the dice roll well.\n\n"
     "This one arrived during a Windfall, pockets clinking, and simply refused to leave when "
     "the luck ran out.\n\nIt keeps a pot of gold somewhere, and every so often it bribes "
     "fortune to stay a little longer."},
    {"Penguin", "Rockhopper Penguin", "lightgray", 0.8, 0.8, 0.8, 1, "assets/pets/penguin.png", 50,
     "Whenever you claim rewards from a Random Event, Penguin has a ",
     " chance to triple the earned rewards.", nullptr,
     "Rockhopper Penguins hop from rock to rock along the coast, never walking when they could "
     "bounce.\n\nThis one hopped into a random event once and stayed to see how it ended.\n\nIt "
     "has hopped into every event since.\n\nWhen the rewards are handed out it stands on tiptoe "
     "and stares until the giver, embarrassed, hands over three times as much."},
    {"Goblin", "Goblin", "gold", 1, 0.84, 0, 1, "assets/pets/temppets/goblin.png", 25,
     "Whenever you earn rewards from The Wheel, Goblin has a ", " chance to double your rewards.",
     nullptr,
     "Goblins love three things: shiny objects, loud noises and games of chance.\n\nThis one "
     "found the Wheel and has not stopped spinning it since, cackling at every click of the "
     "pointer.\n\nIt has learned to nudge the Wheel with one grubby finger, and when it does, "
     "the prize comes out doubled."},
    {"Dragon", "Dragon", "orange", 1, 0.65, 0, 1, "assets/pets/dragon.png", 35,
     "Whenever you gain Steed Experience, Dragon has a ",
     " chance to double your gained Steed Experience.", nullptr,
     "Dragons are rare, proud and very old, and this one is all three at once.\n\nIt hatched "
     "from an egg found at the end of a long year and grew far faster than anyone expected.\n\n"
     "It takes a keen interest in steeds, and when it flies beside yours the two of them learn "
     "twice as much from every mile."},
    {"Bunny", "Bunny", "pink", 1, 0.75, 0.8, 1, "assets/pets/bunny.png", 15,
     "Whenever you perform Alchemy, Bunny has a ",
     " chance to save your resources, making the Alchemy free.", nullptr,
     "The Bunny turns up each spring with a basket of painted eggs and a nose that never stops "
     "twitching. It loves the alchemy bench, sniffs at every flask, and now and then quietly "
     "puts back the ingredients you just spent.\n\nAs they say in {town}: a bunny in the "
     "workshop is worth two in the garden."},
    {"Unicorn", "Unicorn", "lawngreen", 0, 1, 0, 1, "assets/pets/unicorn.png", 25,
     "Whenever you gain resources, Unicorn has a ",
     " chance to grant you bonus resources of a random type, equal to 10% of your Power.",
     nullptr,
     "Unicorns are shy creatures that show themselves only to the proud and the kind.\n\nThis "
     "one came to a summer festival in full colour and decided that it liked the music.\n\nIts "
     "horn glows whenever riches are near.\n\nWherever it steps, a little extra of something "
     "useful tends to turn up, though what it is changes every time."},
    {"Krampus", "Krampus", "dodgerblue", 0.12, 0.56, 1, 1, "assets/pets/temppets/krampus.png", 15,
     "Whenever you convert Regular charms to Mega Charms, Krampus has a ",
     " chance save your Regular Charms, making the conversion free.", nullptr,
     "Krampus comes with the winter snow.\n\nHe carries a sack, a chain and a very long list of "
     "names.\n\nMost folk fear him, but he has a soft spot for those who work hard all year.\n\n"
     "Every festive season he stomps through {town} and inspects the charm stores.\n\nIf he "
     "likes what he sees, he leaves the charms untouched."},
    {"Pumpkin", "Jack The Lantern", "orange", 1, 0.65, 0, 1, "assets/pets/temppets/pumpkin.png",
     15, "Whenever you fill the Progress Bar, Jack The Lantern has a ",
     " chance to give you either a Trick, or a Treat. Jack has a 3/8 chance to take resources "
     "from you, and a 5/8 chance to give you extra resources. The most he can take is 1/5th of "
     "your power, and the most he can give is 1/3rd of your power.", nullptr,
     "Jack The Lantern is a carved pumpkin who rolled into {town} one autumn night, grinning "
     "around the candle inside him.\n\nHe plays tricks on anyone who ignores him and gives "
     "treats to those who laugh at his jokes.\n\nNobody knows which mood he will be in "
     "tomorrow, least of all Jack."},
    {"Raidleader", "Raidleader", "red", 1, 0, 0, 1, "assets/pets/raidleader.png", 40,
     "Whenever you defeat a boss, Raidleader has a ",
     " chance to double your odds of getting a Trophy from 1/25 to 1/12.", nullptr,
     "The Raidleader has led a thousand charges against the worst bosses of the realm.\n\nShe "
     "has a scar for every one of them and a story for every scar.\n\nEach year she celebrates "
     "the founding of the realm with a feast and a fight.\n\nWhen she marches beside you, bosses "
     "fall harder and give up their trophies more often."},
    {"Chronos", "Chronos", "lightsteelblue", 0.69, 0.77, 0.87, 1, "assets/pets/Chronos.png", 10,
     "Whenever you fill the Progress Bar, Chronos has a ",
     " chance to begin a time warp for 10 seconds. During the time warp, bosses will spawn twice "
     "as fast, and the Auto-Grinder will grind twice as fast.\n[color=red]It is recommended to "
     "disable 'Selling Gear' in the Loot Log Filtering settings when using Chronos to avoid "
     "performance issues.[/color]", nullptr,
     "Chronos stands outside of time and watches the hours pass like a river.\n\nIt was born at "
     "the first ascension and will fade at the last.\n\nIt is patient beyond measure, but it "
     "does enjoy a little mischief.\n\nNow and then it gives the clock a gentle push, and the "
     "whole world runs twice as fast for a while."},
    {"Warbler", "Warbler", "lightsteelblue", 0.69, 0.77, 0.87, 1, "assets/pets/Warbler.png", 15,
     "Whenever you give an offering to The Crucible, Warbler has a ",
     " chance to make that offering count as 3 offerings.", nullptr, nullptr},
};
// clang-format on

// The four rows whose biography heading carries a colon.
bool colonHeading(const Row& row) {
    // These are keys, not titles, and qstrcmp compares the characters rather than the pointers. A
    // key changed in the table has to be changed here as well, or its heading silently loses the
    // colon.
    for (const char* key : {"Timberwolf", "Treant", "Toad", "Scorpion"})
        if (qstrcmp(row.key, key) == 0) return true;
    return false;
}

// Walks the table from the top and returns the first match, so a second row with the same key
// would never be reached. The pointer leads into the constant table and stays valid while the
// program runs; callers must not delete it.
const Row* rowOf(const QString& key) {
    for (const Row& row : kRows)
        if (key == QLatin1String(row.key)) return &row;
    // An unknown key gives null, which the caller has to test before reading any field.
    return nullptr;
}

// Keeps one digit after the point even for whole numbers: 30 becomes "30.0" and 5.5 stays "5.5".
// QString::number ignores the user's locale, so the separator is a point everywhere.
QString oneDecimal(double value) {
    return QString::number(value, 'f', 1);
}

// The song line: every letter and most spaces carry a stack of combining marks. The stacks
// follow a fixed pattern, so the text is the same on every run.
QString buildWarbleLanguage() {
    // The opening and closing lines stay readable; only the song between them is given marks.
    const QString opening = QStringLiteral("The Warbler sings in a tongue none can read.");
    // Plain ASCII, so each QChar the loop visits is one whole character. The wording also fixes
    // where the tallest stack lands, since that is found by counting characters.
    const QString song = QStringLiteral(
        "Hear the forgotten song beneath silent stars, where old names slumber and the hollow "
        "choir awaits one final voice to finish the verses of all worlds unborn.");
    const QString closing = QStringLiteral("Maybe it likes you too.");
    constexpr int kPlainSpaces = 11; // the first spaces of the song stay bare
    constexpr int kTallest = 58;     // the one letter with the highest stack
    // U+0300 to U+034E: the marks of the block that the game's font draws.
    constexpr int kMarks = 0x4F;
    QString line;
    int spaces = 0;
    // Counts the characters that have received a stack, bare spaces left out. Both the height and
    // the choice of marks are computed from it, which is what makes the result repeatable without
    // a random generator.
    int marked = 0;
    for (QChar c : song) {
        // The base character must go in before its marks, because a Unicode combining mark
        // attaches to the character in front of it.
        line += c;
        // The counter moves only when the character is a space, since && stops at the first false
        // test. Values 0 to 10 pass, so the eleven spaces up to the one after "slumber" stay bare,
        // and the space after "and" is the first to get a stack. Skipping here also leaves the
        // marked count untouched.
        if (c == u' ' && spaces++ < kPlainSpaces) continue;
        // Ordinary heights run from 4 to 30, as the remainder is 0 to 26: the first letter gets 4
        // + 3 = 7 marks and the second 4 + 10 = 14. Index 72 is the "w" of "hollow", where the
        // formula would give 25. Editing the song before that word, or the number of bare spaces,
        // moves the tall stack to another character.
        const int height = marked == 72 ? kTallest : 4 + (marked * 7 + 3) % 27;
        // Each character starts 13 marks further on than the one before and steps by 5, wrapping
        // at 79 so that the code stays within U+0300 to U+034E. The second letter, for example,
        // begins with U+030D and U+0312. As 5 and 79 share no factor, a mark could repeat only
        // after 79 steps, so even the stack of 58 holds no mark twice.
        for (int j = 0; j < height; ++j)
            line += QChar(char16_t(0x0300 + (marked * 13 + j * 5) % kMarks));
        ++marked;
    }
    return opening + u'\n' + line + u'\n' + closing;
}

} // namespace

// The node name is the key by which the panel's constructor checks for an existing holder and
// PetInfo later finds it. The three places must use the same spelling.
WarblerText::WarblerText(QObject* parent) : engine::Node(QStringLiteral("WarblerText"), parent) {}

// Returns a reference to a single shared string, which remains valid after the node itself is
// gone.
const QString& WarblerText::WarbleLanguage() {
    // A function-local static is built on the first call and reused afterwards, so the loop over
    // the song runs once however often the card is opened.
    static const QString text = buildWarbleLanguage();
    return text;
}

// Keeps a reference to the game manager, which must therefore outlive the panel. PetInfo goes
// through it for the steeds, the town name and the song's holder, so none of these is copied here
// and later changes are picked up by the next call.
PetDescription::PetDescription(core::GameManager& root, engine::Node* petsPanel)
    : engine::Panel(QStringLiteral("PetDescription"), petsPanel), root_(root) {
    // The four children are made with this panel as their parent and stay empty of pet data until
    // PetInfo fills them.
    PetSprite = new engine::Sprite(QStringLiteral("PetSprite"), this);
    PetTitle = new engine::RichLabel(QStringLiteral("PetTitle"), this);
    Description = new engine::RichLabel(QStringLiteral("Description"), this);
    CloseDescrip = new engine::Button(QStringLiteral("CloseDescrip"), this);
    CloseDescrip->setText(QStringLiteral("X"));
    connect(CloseDescrip, &engine::Button::pressed, this,
            &PetDescription::_on_close_descrip_pressed);
    // The card has nothing to show yet, so it starts hidden and waits for PetInfo to open it.
    hide();
    // The holder lives beside the interface, outside every panel.
    if (!root.find(QStringLiteral("WarblerText"))) new WarblerText(&root);
}

// Takes a row key such as "Penguin", not the title "Rockhopper Penguin". It sets the picture,
// title and description completely on every call, so nothing of the previous pet remains and the
// card can be switched to another pet without closing it first.
void PetDescription::PetInfo(const QString& Pet) {
    show();
    const Row* row = rowOf(Pet);
    // The panel is already open at this point. A key without a row leaves the picture and both
    // texts as they were.
    if (!row) return;
    PetSprite->setTexture(QString::fromLatin1(row->image));
    // The table stores doubles, while QColor::fromRgbF takes floats in Qt 6; the casts make that
    // narrowing explicit.
    PetSprite->setModulate(
        QColor::fromRgbF(float(row->r), float(row->g), float(row->b), float(row->a)));
    // Row text is inserted as it stands, so the title could carry markup too. The title is decoded
    // as UTF-8, whereas the colour name is read as Latin-1 and should stay plain ASCII.
    PetTitle->setText(QStringLiteral("[font_size=55][center][color=") + QLatin1String(row->colour) +
                      u']' + QString::fromUtf8(row->title) + QStringLiteral("[/color]"));

    const Steeds& steeds = root_.steeds();
    // The Beastial multiplier counts in tenths: 10 leaves the base as it is, and 15 turns
    // Timberwolf's 30 into 45. Dividing by 10.0 rather than 10 keeps the fraction even if the
    // multiplier is a whole number.
    const double percent = row->base * (steeds.BeastialMultiplier / 10.0);
    QString tail;
    // The percentage before this tail is the chance, scaled by the Beastial steed; the range
    // inside it is the amount, scaled by the Radiant one. That multiplier is a plain factor, not
    // tenths: 1 gives 40.0 to 70.0 and 1.5 gives 60.0 to 105.0.
    if (row->rangeResource) {
        tail = QStringLiteral(" chance to grant you a random amount of ") +
               QLatin1String(row->rangeResource) + QStringLiteral(", between [color=yellow]") +
               oneDecimal(40 * steeds.RadiantMultiplier) +
               QStringLiteral("[/color] % and [color=yellow]") +
               oneDecimal(70 * steeds.RadiantMultiplier) +
               QStringLiteral("%[/color] of your Power.");
    } else {
        tail = QString::fromUtf8(row->tail);
    }
    QString biography;
    // The stored text comes first and the holder is asked only when there is none. The town name
    // is escaped before it is put in, so the row's own markup would survive while brackets typed
    // by the player show as characters.
    if (row->biography) {
        // A town name is the player's own text: shown as written, never read as markup.
        biography = QString::fromUtf8(row->biography)
                        .replace(kTown, engine::markup::escape(root_.TownName));
    } else if (auto* holder = root_.find(QStringLiteral("WarblerText"))) {
        // The text is read by property name through Qt's meta-object system, so the compiler does
        // not check the spelling. An unknown name yields an invalid QVariant and thus an empty
        // string. If no holder is found the biography is empty as well, and the heading still
        // appears above it.
        biography = holder->property("WarbleLanguage").toString();
    }
    // Effect and biography share one label, so the layout lies entirely in this string: a heading
    // in size 25, its body in size 22, and blank lines before the second heading. The percent sign
    // is added here, since oneDecimal returns the bare number.
    Description->setText(
        QStringLiteral("[font_size=25][center][color=yellow]Effect:[/color]\n[font_size=22]") +
        QString::fromUtf8(row->leadIn) + QStringLiteral("[color=green]") + oneDecimal(percent) +
        QStringLiteral("%[/color]") + tail +
        (colonHeading(*row)
             ? QStringLiteral("\n\n\n[font_size=25][center][color=yellow]Biography:[/color]\n"
                              "[font_size=22]")
             : QStringLiteral("\n\n\n[font_size=25][center][color=yellow]Biography[/color]\n"
                              "[font_size=22]")) +
        biography);
}

// Closing only hides the panel. Its children keep their contents and are reused the next time a
// pet is opened.
void PetDescription::_on_close_descrip_pressed() {
    hide();
}

} // namespace pets
