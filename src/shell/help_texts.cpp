/*
 * Holds the wording of the help window and assembles it as marked-up text. Fixed topics are built
 * once into a map and looked up by name, with mapTopic choosing among them by tab. Quest logs are
 * put together on each call from a quest's fixed words plus the caller's stage and shard count.
 * Both kinds share the same text head and closing line, so a change to those constants reaches
 * every guide and quest log. Nothing here reads the game state: progress comes in as arguments,
 * and the figures in the guides are plain words.
 */
#include "shell/help_texts.h"

#include <QStringList>
#include <map>

namespace shell::help {

namespace {

// The centre and size tags are opened here and not closed, so they cover everything appended after
// them.
const QString kTitleHead = QStringLiteral("[center][font_size=80]");
// The base size for body text. Credits headings open a larger size inside it and close it again,
// which returns to 30.
const QString kTextHead = QStringLiteral("[center][font_size=30]");
// Ends the guides and the quest logs. The credits are built without it.
const QString kDismiss = QStringLiteral("[color=red]Tap outside this window to dismiss.[/color]");

// A guide text: its paragraphs, blank lines between them, and the dismiss line at the end.
QString guide(const QStringList& paragraphs) {
    // Two paragraphs "A" and "B" become the head, A, a blank line, B, a blank line and the dismiss
    // line. The separator before the dismiss line is added by hand because join puts one only
    // between paragraphs.
    return kTextHead + paragraphs.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n") + kDismiss;
}

// The name is used unchanged as the visible title, so for topics made here the title and the
// lookup key are the same text.
Topic topic(const QString& name, const QStringList& paragraphs) {
    return {kTitleHead + name, guide(paragraphs)};
}

// Builds the credits as a list of sections joined by blank lines. It does not go through guide,
// which would add the dismiss line.
QString creditsText() {
    // A sprite section: its heading, its pictures at 50 by 50 and the pack's credit line.
    const auto sprites = [](const QString& heading, const QString& colour,
                            const QStringList& names) {
        // For "Gear Sprites" and "cyan" this gives the heading at size 50 in cyan, then a line
        // break, so the pictures start on their own line. Both tags are closed in reverse order of
        // opening.
        QString out = QStringLiteral("[font_size=50][color=") + colour + u']' + heading +
                      QStringLiteral("[/color][/font_size]\n");
        // Names carry neither folder nor extension: "IconRingBig" becomes assets/IconRingBig.png.
        // The pictures follow each other without a break, so the label wraps them into rows.
        for (const QString& n : names)
            out += QStringLiteral("[img=50x50]assets/") + n + QStringLiteral(".png[/img]");
        return out + QStringLiteral("\nGame Icons, by [url=https://github.com/game-icons/icons]"
                                    "the Game Icons artists[/url]");
    };
    // Each element is one section. Line breaks inside a section are single, and the blank lines
    // come from the join at the end.
    QStringList parts;
    parts << QStringLiteral("Thank you for playing [color=plum]Brimvale[/color]!");
    parts << QStringLiteral("[font_size=50][color=green]Font[/color][/font_size]\nDejaVu Sans, "
                            "[url=https://dejavu-fonts.github.io/]dejavu-fonts.github.io[/url]");
    // Each name must match a picture in assets exactly, case included.
    parts << sprites(QStringLiteral("Monster Sprites"), QStringLiteral("orange"),
                     {"CreatureHills", "CreatureForest", "CreatureLake", "CreatureDesert",
                      "CreatureVolcano", "CreatureVoid", "CreatureTower", "CreatureCitadel",
                      "CreatureSanctum", "Creature_027", "Creature_045", "Creature_033"});
    parts << sprites(QStringLiteral("Gear Sprites"), QStringLiteral("cyan"),
                     {"IconHelmetBig", "IconChestBig", "IconLegsBig", "IconCapeBig", "IconBootsBig",
                      "IconGlovesBig", "IconRingBig", "IconNecklaceBig", "IconSwordBig",
                      "IconShieldBig"});
    parts << QStringLiteral("[font_size=50][color=lightcoral]Contributors[/color][/font_size]\n"
                            "Hollin Marsh (Networking)\nWren Ashby (Playtesting)\n"
                            "Tamsin Coyle (Playtesting)\nOdric Vale (Playtesting)\n"
                            "Brisa Lunt (Playtesting)\nCaspar Oke (Playtesting)\n"
                            "Ivy Penhallow (Playtesting)");
    // This picture has its own size of 200 by 200, so it is written out here and not passed to
    // sprites, which fixes 50 by 50.
    parts << QStringLiteral("[font_size=50][color=purple]A Game By Tovik[/color][/font_size]\n"
                            "[img=200x200]assets/etfacepause.png[/img]");
    // The text head goes on once, before the join, and so covers all sections.
    return kTextHead + parts.join(QStringLiteral("\n\n"));
}

// Builds the map on the first call and returns the same one afterwards, so later lookups cost no
// text assembly. The build uses the constants above, which are themselves set at program start, so
// the first call must come after that.
const std::map<QString, Topic>& fixedTopics() {
    // The lambda runs once, under the language's guarantee for local statics, even if several
    // threads make the first call together. The map is const from then on, so readers need no
    // lock.
    static const std::map<QString, Topic> topics = [] {
        std::map<QString, Topic> t;
        // The name serves as map key and title alike. Adding the same name twice would replace the
        // earlier text without notice.
        const auto add = [&t](const QString& name, const QStringList& paragraphs) {
            t[name] = topic(name, paragraphs);
        };
        // The key "Pets" is what the pets panel's help button asks for. Renaming a topic means
        // changing the request in the help handler too, or its window opens empty.
        add(QStringLiteral("Pets"),
            {QStringLiteral("[color=yellow]Pets[/color] are rare finds: every location hides "
                            "one unique pet, found now and then while grinding there."),
             QStringLiteral("Open the [color=yellow]pet menu[/color] and "
                            "[color=green]activate[/color] a pet you own."),
             QStringLiteral("Each pet has a [color=yellow]trigger[/color] and an "
                            "[color=green]effect[/color]: whenever its trigger happens, the "
                            "effect has a chance to act."),
             QStringLiteral("[color=orange]Only one pet can be active at a time.[/color]")});
        // Reached from two places: the dungeons panel's own button, and the map's button while tab
        // 1 is open. The word gaps around the coloured parts lie inside the string pieces, since
        // adjacent literals are joined with nothing between them.
        add(QStringLiteral("Dungeons"),
            {QStringLiteral("There are six [color=yellow]dungeons[/color]. Each one can only be "
                            "entered with a full set of gear of the tier below it."),
             QStringLiteral("Every dungeon needs a [color=yellow]key[/color] of its own, bought "
                            "in the store for [color=yellow]gold[/color], [color=brown]wood"
                            "[/color], [color=darkgreen]herbs[/color] and [color=lightgray]ore"
                            "[/color]."),
             QStringLiteral("One key is spent for every loot you earn inside. "
                            "[color=orange]Without keys you are sent out of the "
                            "dungeon.[/color]")});
        add(QStringLiteral("Rituals"),
            {QStringLiteral("There are four [color=yellow]rituals[/color], one for each "
                            "resource. [color=green]Tap[/color] a ritual to start it."),
             QStringLiteral("Now and then [color=yellow]sigils[/color] appear, mostly of the "
                            "active ritual."),
             QStringLiteral("Tap a matching sigil quickly to [color=green]gain that "
                            "resource[/color]. [color=orange]Tapping a sigil that does not "
                            "match drains mana for nothing.[/color]")});
        // The 10% starting chance and the other rules are fixed words here. A change to the town's
        // rules has to be repeated in this text by hand.
        add(QStringLiteral("Town"),
            {QStringLiteral("Your [color=yellow]town[/color] plays on its own: whenever its "
                            "timer on the home screen reaches zero, it "
                            "[color=green]adds progress[/color]."),
             QStringLiteral("[color=yellow]Mills[/color] ([color=brown]wood[/color] and "
                            "[color=darkgreen]herbs[/color]) shorten the timer. "
                            "[color=yellow]Armories[/color] ([color=brown]wood[/color] and "
                            "[color=lightgray]ore[/color]) raise the progress. "
                            "[color=yellow]Stockpiles[/color] ([color=lightgray]ore[/color] and "
                            "[color=darkgreen]herbs[/color]) raise the chance of "
                            "[color=green]double power[/color], which starts at 10%."),
             QStringLiteral("The town also earns while you are away, though "
                            "[color=orange]mills and armories do not count then[/color].")});
        // The list of what ascension takes away is written out, not derived, so a new kind of
        // progress that is reset or kept has to be described here as well.
        add(QStringLiteral("Crucible"),
            {QStringLiteral("The [color=yellow]Crucible[/color] is the final challenge: twelve "
                            "demands for loot offerings, met one after another, lead to "
                            "[color=green]ascension[/color]."),
             QStringLiteral("Each ascension rank adds [color=green]10% power[/color] for good."),
             QStringLiteral("[color=orange]Ascension takes away your gear, tools, charms, "
                            "resources, dungeon keys, town levels, map unlocks, wheel spins "
                            "and steed experience.[/color] Everything else stays.")});
        add(QStringLiteral("Bosses"),
            {QStringLiteral("Every unlocked area has one [color=yellow]boss[/color], spawned "
                            "from the boss menu. Each boss has its own spawn time, which runs "
                            "on while you grind or are away."),
             QStringLiteral("In the fight, sigils light up in a pattern: "
                            "[color=green]tap them in the same order[/color]. "
                            "[color=orange]Three failures restart the fight.[/color]"),
             QStringLiteral("A win gives [color=green]loot of the boss's tier and "
                            "resources[/color], with a small chance of the boss's "
                            "[color=yellow]trophy[/color]. Each trophy cuts every spawn time "
                            "by 5%.")});
        // Also shown by the map's button while tab 2 is open, so the wording has to make sense
        // from both panels.
        add(QStringLiteral("Gathering"),
            {QStringLiteral("[color=yellow]Gathering areas[/color] give resources; your gear "
                            "does not speed them up. At the start it takes 10 taps to fill the "
                            "bar."),
             QStringLiteral("[color=yellow]Tools[/color], found in grinding areas and "
                            "dungeons, lower the taps needed. Tools rise one tier at a time: "
                            "the first tier is found in the Hills, the next in the Forest, and "
                            "so on."),
             QStringLiteral("Higher gear power gives [color=green]more resources[/color]."),
             QStringLiteral("[color=brown]Wood[/color], [color=darkgreen]herbs[/color] and "
                            "[color=lightgray]ore[/color] are spent in the town, the store, "
                            "alchemy and rituals.")});
        // By this rule, 500 wood with 300 mana can convert at most 300, which uses up all the mana
        // and leaves 200 wood.
        add(QStringLiteral("Alchemy"),
            {QStringLiteral("[color=yellow]Alchemy[/color] turns [color=brown]wood[/color], "
                            "[color=darkgreen]herbs[/color] or [color=lightgray]ore[/color] into "
                            "[color=yellow]gold[/color] by spending the same amount of "
                            "[color=cyan]mana[/color]."),
             QStringLiteral("Pick the resource and enter the amount with the buttons or the "
                            "text box. You can convert at most the smaller of the resource and "
                            "your mana."),
             QStringLiteral("Then press [color=green]\"Alchemise\"[/color].")});
        // In the text's numbers, ten regular charms add 100 of a resource per full bar, while the
        // mega charm made from them adds 1%, or 10% for gold.
        add(QStringLiteral("Charms"),
            {QStringLiteral("Every full bar anywhere has a small chance of a "
                            "[color=yellow]charm[/color], better at harder locations."),
             QStringLiteral("Each regular charm adds [color=green]10 of its resource[/color] "
                            "per full bar."),
             QStringLiteral("Ten charms convert into a [color=yellow]mega charm[/color], worth "
                            "[color=green]1% more[/color] of its resource, or "
                            "[color=green]10%[/color] for gold.")});
        add(QStringLiteral("Store"),
            {QStringLiteral("The [color=yellow]store[/color] is the only place to unlock "
                            "locations (for [color=yellow]gold[/color]) and to buy dungeon keys "
                            "(for [color=yellow]gold[/color], [color=brown]wood[/color], "
                            "[color=darkgreen]herbs[/color] and [color=lightgray]ore[/color])."),
             QStringLiteral("Gold comes from [color=green]grinding[/color] and "
                            "[color=green]alchemy[/color]; the other resources come from the "
                            "gathering areas.")});
        // Used in two ways: the window's constructor loads it for a new account's first view, and
        // the "Guide" button opens it later. Its key must stay "Welcome" for both.
        add(QStringLiteral("Welcome"),
            {QStringLiteral("Welcome to [color=plum]Brimvale[/color]!"),
             QStringLiteral("Your goal: the [color=yellow]best gear[/color], every "
                            "[color=yellow]rare pet[/color], every [color=yellow]boss "
                            "trophy[/color] and the fullest [color=yellow]town[/color]."),
             QStringLiteral("Progress [color=green]continues while you are away[/color]."),
             QStringLiteral("You start in the Hills with common gear. Your next step is the "
                            "[color=yellow]store[/color].")});
        // The pictures inside the sentences stand for the three sigils, so their files have to
        // agree with those the game shows. In the text's numbers, 1000 gold makes a pot of 200 if
        // power is at least 20, and five locked winning sigils pay 100% of the pot.
        add(QStringLiteral("Bones"),
            {QStringLiteral("[color=yellow]Bones[/color] is a dice game. "
                            "[color=orange]Gold you put into the pot is spent, even on a "
                            "win.[/color] The pot is 20% of the gold spent, at most 10 times "
                            "your power."),
             QStringLiteral("There are three kinds of sigil: "
                            "[img=50x50]assets/goldicon.png[/img] wins and locks, "
                            "[img=50x50]assets/bossicon7.png[/img] is a dud, and "
                            "[img=50x50]assets/bossicon1.png[/img] loses."),
             QStringLiteral("[color=green]Roll again[/color] or [color=green]cash out[/color]. "
                            "[color=orange]When every unlocked sigil is a losing one, you "
                            "bust.[/color]"),
             QStringLiteral("Cashing out pays 20% of the pot per locked winning sigil. Nine "
                            "winning sigils are the [color=yellow]jackpot[/color] and refund "
                            "the pot."),
             QStringLiteral("A jackpot may start a [color=yellow]windfall[/color] of 5 to 20 "
                            "minutes that [color=green]multiplies gold from selling gear by "
                            "4[/color]; bigger bets make it likelier.")});
        // The key holds a space. The button that opens it sits on the dungeons panel beside that
        // panel's general help.
        add(QStringLiteral("Distant Lands"),
            {QStringLiteral("[color=yellow]Distant dungeons[/color] are reached on your "
                            "mount."),
             QStringLiteral("Your mount needs [color=green]energy[/color] to enter one, but "
                            "not while inside."),
             QStringLiteral("Your mount is found in the [color=yellow]mount menu[/color].")});
        // The two shares add up to the whole: a piece with 400 power gives 100 experience, and
        // feed adds the other 300.
        add(QStringLiteral("Steeds"),
            {QStringLiteral("One active [color=yellow]steed[/color] at a time is trained. It "
                            "gains experience equal to [color=green]25% of the power[/color] of "
                            "every gear piece you sell or upgrade."),
             QStringLiteral("The bonuses of [color=green]all your steeds always "
                            "apply[/color]."),
             QStringLiteral("[color=yellow]Steed feed[/color], bought with "
                            "[color=cyan]mana[/color], grants the other 75%. "
                            "[color=orange]The steed eats feed equal to its level each time it "
                            "gains experience.[/color]"),
             QStringLiteral("Level 10 is the maximum. Each steed raises a different stat.")});
        // The months and holidays are listed in the same order, so February goes with Chinese New
        // Year and December with Christmas. The text names the whole year and does not look at the
        // current date.
        add(QStringLiteral("The Wheel"),
            {QStringLiteral("[color=yellow]Wheel tokens[/color] come by a small chance "
                            "whenever the town timer reaches zero."),
             QStringLiteral("A spin can give [color=green]resources[/color], a special "
                            "[color=green]title[/color], a [color=green]rare pet[/color] or a "
                            "[color=green]permanent cut of town upgrade costs[/color]."),
             QStringLiteral("The wheel follows the month. In January, March, May, July, "
                            "September and November it is the generic wheel. In February, "
                            "April, June, August, October and December a holiday pet and "
                            "title replace the usual ones: Chinese New Year, Easter, Pride "
                            "Month, the game's birthday, Halloween and Christmas.")});
        // By these figures a pet with 3 points in HP has 130, and one with 3 points in Power has
        // 16. The table of type damage is a picture without a given size, so it shows at its own
        // size.
        add(QStringLiteral("Pet Arena"),
            {QStringLiteral("The [color=yellow]pet arena[/color] is a player-versus-player "
                            "auto-battle: your team of three pets against a random opponent. "
                            "Press the [color=green]battle button[/color] to start."),
             QStringLiteral("Pets have four attributes: [color=green]HP[/color] (base 100, "
                            "+10 per point), [color=green]Power[/color] (base 10, +2 per "
                            "point), [color=green]Defence[/color] (base 5, +1 per point) and "
                            "[color=green]Speed[/color] (base 5, +1 per point)."),
             QStringLiteral("Each battle turn gives action points; every attack costs some "
                            "of them."),
             QStringLiteral("There are four pet types. Their damage against each other:\n"
                            "[img]assets/pets/table.png[/img]"),
             QStringLiteral("You can bring up to two [color=yellow]items[/color] per battle. "
                            "Every win gives your pets [color=green]experience[/color], up to "
                            "level 10.")});
        add(QStringLiteral("Quests"),
            {QStringLiteral("[color=yellow]Quests[/color] are special tasks."),
             QStringLiteral("The four special quests can be followed in the "
                            "[color=yellow]quests window[/color], which also helps you find "
                            "out how to start them."),
             QStringLiteral("More quests to come!")});
        // Made as a separate value and stored below, with the same result as add would give.
        // mapTopic falls back to this entry, so the key "Map" must exist.
        Topic map = topic(QStringLiteral("Map"),
                          {QStringLiteral("The [color=yellow]map[/color] moves you between "
                                          "locations, where you [color=green]grind for "
                                          "gear[/color]."),
                           QStringLiteral("New locations are unlocked in the "
                                          "[color=yellow]store[/color] for "
                                          "[color=yellow]gold[/color]."),
                           QStringLiteral("Each location has its own loot tier: the Hills give "
                                          "common loot. [color=orange]Higher locations take "
                                          "more effort.[/color]")});
        t[QStringLiteral("Map")] = map;
        // Stored directly because topic would pass the text through guide and append the dismiss
        // line. The title still gets the common head.
        t[QStringLiteral("Credits")] = {kTitleHead + QStringLiteral("Credits"), creditsText()};
        return t;
    }();
    // Hands out a reference to the static map, which stays valid for the rest of the run.
    return topics;
}

// The fixed words of one quest. The four instances below are filled by position, so moving or
// inserting a field means changing all of them together. Many neighbours are plain strings, and
// the compiler would not notice two swapped.
struct QuestWords {
    QString titleHead;
    QString title;
    QString effect; // opens a spoken passage
    // Must close exactly the tag that effect opens, or the animation would run on into the text
    // that follows the speech.
    QString effectEnd;
    // Ends with a colon and a space, because the number is appended directly after it.
    QString counter;
    // Only printed as the total after the slash. It does not decide when a log opens; the stage
    // does.
    qint64 needed;
    QString colour;
    QString log1Summary;
    // One element per spoken line, joined with single line breaks.
    QStringList log1Speech;
    QString log2Summary;
    QStringList log2Speech;
};

// Returns one of four static records, each built when control first reaches its definition, which
// for all four is the first call. The references stay valid, so callers may keep them.
const QuestWords& words(Quest quest) {
    // With these words a count of 4 reads "Omen Shards Collected: 4 / 13" in red. This is the only
    // quest with a waiting text of its own, which questLog supplies.
    static const QuestWords omen{
        QStringLiteral("[center][font_size=45]"),
        QStringLiteral("The Prophecised Rider"),
        QStringLiteral("[shake rate=20.0 level=5 connected=1]"),
        QStringLiteral("[/shake]"),
        QStringLiteral("Omen Shards Collected: "),
        13,
        QStringLiteral("red"),
        QStringLiteral("A voice from beyond spoke of a steed of darkness, and sent you to seek "
                       "it where the faceless entity is found."),
        {QStringLiteral("\"Rider... a steed of shadow waits for one worthy of it.\""),
         QStringLiteral("\"Seek the shards where the faceless one dwells. Gather them all.\"")},
        QStringLiteral("The steed of darkness came to you, and chose you as its rider."),
        {QStringLiteral("\"The prophecy is fulfilled. I am yours, Rider.\"")}};
    // The pulse tag carries its speed, colour and easing, while its closing tag is the bare name.
    // The total shown is 5.
    static const QuestWords beast{
        QStringLiteral("[center][font_size=45]"),
        QStringLiteral("The King Of Beasts"),
        QStringLiteral("[pulse freq=1.0 color=#ffffff40 ease=-2.0]"),
        QStringLiteral("[/pulse]"),
        QStringLiteral("Beast Shards Collected: "),
        5,
        QStringLiteral("green"),
        QStringLiteral("The king of beasts asked you to rehome the pets left without shelter."),
        {QStringLiteral("\"Too many of my kin wander without a home.\""),
         QStringLiteral("\"Give them shelter, and you will have my trust.\"")},
        QStringLiteral("With the pets rehomed, the king of beasts joined you."),
        {QStringLiteral("\"You have cared for my kin. I will ride at your side.\"")}};
    // Its title size is 40, where the other three use 45. The counter ends in 10 and is shown at
    // every stage below 3.
    static const QuestWords celestial{
        QStringLiteral("[center][font_size=40]"),
        QStringLiteral("The Celestial Concordiant"),
        QStringLiteral("[wave amp=50.0 freq=5.0 connected=1]"),
        QStringLiteral("[/wave]"),
        QStringLiteral("Celestial Shards Collected: "),
        10,
        QStringLiteral("cyan"),
        QStringLiteral("A starry horse showed itself over your town, and asked you to defeat "
                       "powerful foes in their own domains."),
        {QStringLiteral("\"The stars have watched you, traveller.\""),
         QStringLiteral("\"Defeat the mighty in their own domains, and the heavens will "
                        "answer.\"")},
        QStringLiteral("Your victories reached the stars, and the starry horse came to serve "
                       "you."),
        {QStringLiteral("\"The heavens have answered. I will serve you.\"")}};
    // The first speech has a single line, so the join adds no line break. This record is also what
    // an unlisted quest value receives.
    static const QuestWords radiant{
        QStringLiteral("[center][font_size=45]"),
        QStringLiteral("The Glimmering"),
        QStringLiteral("[pulse freq=1.0 color=#ffffff40 ease=-2.0]"),
        QStringLiteral("[/pulse]"),
        QStringLiteral("Radiant Shards Collected: "),
        10,
        QStringLiteral("yellow"),
        QStringLiteral("While you were gathering, a creature of light appeared and asked for "
                       "an offering."),
        {QStringLiteral("\"Bring me an offering, and the light shall judge you.\"")},
        QStringLiteral("The creature of light took your offering and judged you worthy."),
        {QStringLiteral("\"You are worthy. My light is yours.\"")}};
    // Lists every quest and has no default, so a compiler that checks enum switches can point here
    // when a quest is added.
    switch (quest) {
    case Quest::Omen:
        return omen;
    case Quest::Beast:
        return beast;
    case Quest::Celestial:
        return celestial;
    // Leaves the switch for the shared return below. A value cast from an int outside the enum
    // arrives there too, so the function always returns a record.
    case Quest::Radiant:
        break;
    }
    return radiant;
}

// Makes one numbered log: a yellow heading, the summary, a second heading and the spoken lines. It
// adds no blank line at either end, so the caller sets the distance between logs.
QString logPart(const QuestWords& w, int number, const QString& summary,
                const QStringList& speech) {
    QString out = QStringLiteral("[color=yellow]Quest Log ") + QString::number(number) +
                  QStringLiteral(":[/color]\n") + summary +
                  QStringLiteral("\n\n[color=yellow]Quest Text Transcript:[/color]\n");
    // The effect tags are placed once around the joined speech, not around each line, so the whole
    // passage is animated as one.
    out += w.effect + speech.join(u'\n') + w.effectEnd;
    return out;
}

} // namespace

// Returns a copy, so the caller cannot alter the stored topic. The strings share their data until
// changed, which keeps the copy cheap.
Topic fixedTopic(const QString& name) {
    const auto& topics = fixedTopics();
    const auto it = topics.find(name);
    // An unknown name gives a topic with empty title and text, not an error, so a mistyped name
    // shows as a blank window.
    return it == topics.end() ? Topic{} : it->second;
}

// Turns the index of the open map tab into a topic. The numbers depend on the order of the tabs in
// the map's container and must change with it.
Topic mapTopic(int tab) {
    switch (tab) {
    case 1:
        return fixedTopic(QStringLiteral("Dungeons"));
    case 2:
        return fixedTopic(QStringLiteral("Gathering"));
    // Covers tab 0, any further tab, and negative values such as an index for no tab.
    default:
        return fixedTopic(QStringLiteral("Map"));
    }
}

// Does not depend on the stage, so a quest has a title even when questLog has no text for it.
QString questTitle(Quest quest) {
    const QuestWords& w = words(quest);
    return w.titleHead + w.title;
}

// Chooses the text by stage. While the quest runs there is a status line and the first log; at the
// end stage there are both logs and no status. No value means the stage has no log, as with the
// Beast quest at stage 0 or the Omen quest at stage 4.
std::optional<QString> questLog(Quest quest, qint64 stage, qint64 shards) {
    const QuestWords& w = words(quest);
    // The stage at which the steed is granted and the second log opens.
    const qint64 endStage = (quest == Quest::Omen || quest == Quest::Celestial) ? 3 : 2;
    // Stays empty at the end stage, so the finished text begins directly with the first log.
    QString status;
    // Celestial shows its counter at every stage below 3, stage 0 included. The other quests show
    // it at stage 1 only.
    if (quest == Quest::Celestial ? stage < 3 : stage == 1) {
        // For Beast at stage 1 with 2 shards this gives "Beast Shards Collected: 2 / 5" in green.
        // The count is printed as given and is not compared with the total.
        status = QStringLiteral("[color=") + w.colour + u']' + w.counter + QString::number(shards) +
                 QStringLiteral(" / ") + QString::number(w.needed) + QStringLiteral("[/color]\n\n");
    } else if (quest == Quest::Omen && stage == 2) {
        // Omen alone has a stage between collecting and the end. Here the waiting text replaces
        // the counter, and the first log still follows.
        status = QStringLiteral("[color=red]All Omen Shards have been collected.\nYou must "
                                "wait.[/color]\n\n");
    } else if (stage != endStage) {
        // Reached by stages that matched neither case above and are not the end. The order
        // matters: the running stages also differ from the end stage and would be dropped if this
        // were tested first.
        return std::nullopt;
    }
    // The first log appears at every stage that gets this far, so a finished quest can still be
    // read from its beginning.
    QString out = kTextHead + status + logPart(w, 1, w.log1Summary, w.log1Speech);
    // Radiant at stage 2 therefore shows logs 1 and 2, while Omen at stage 2 shows only log 1
    // under its waiting text.
    if (stage == endStage)
        out += QStringLiteral("\n\n") + logPart(w, 2, w.log2Summary, w.log2Speech);
    // Adds the closing line by hand, since the log is not built through guide.
    return out + QStringLiteral("\n\n") + kDismiss;
}

} // namespace shell::help
