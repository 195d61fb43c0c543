/*
 * Runs the quest log panel, where ten buttons share one text area and each press replaces what it
 * shows. The four steed buttons read a stage and a shard count from the game manager and have
 * page() assemble the text from a fixed SteedLog. The other six go by levels kept on the panel
 * itself and pass through showIntroduction(). Text is composed at the moment of the press, so a
 * page left open does not follow later progress. The common quest's button is the one that also
 * changes state, since pressing it can advance the level.
 */
#include "events/quests.h"

#include "core/game_manager.h"
#include "events/quest_effects.h"
#include "events/quest_stories.h"

namespace events {

namespace {

const QString kLog1 = QStringLiteral("[color=yellow]Quest Log 1:[/color]\n");
const QString kLog2 = QStringLiteral("[color=yellow]Quest Log 2:[/color]\n");
const QString kTextTranscript = QStringLiteral("[color=yellow]Quest Text Transcript:[/color]");
const QString kLogTranscript = QStringLiteral("[color=yellow]Quest Log Transcript:[/color]");

// A story as the transcript repeats it: its markup kept, its opening size tag dropped, since
// the page is already set at that size.
QString transcript(const QString& story) {
    // Works on a copy, as the stored story is shared and must keep its tag. Only the first match
    // is cut, so later size changes inside a story survive, and a story without the tag comes back
    // unchanged.
    QString text = story;
    const qsizetype at = text.indexOf(stories::kStorySize);
    if (at >= 0) text.remove(at, stories::kStorySize.size());
    return text;
}

// The parts of one steed quest's log, in page order.
struct SteedLog {
    // May or may not end with the body's size tag; page() copes with both.
    QString heading;
    // The whole body at stage 0, and not shown at any later stage.
    QString teaser;
    QString log1;
    QString startStory;
    // Has to bring its own trailing line break, because page() puts the start story directly after
    // it. The second transcript's heading gets its break from page() instead.
    QString firstTranscriptHeading;
    QString log2;
    QString finishStory;
};

// Builds the page: heading, then either the teaser, or the status line (if any), the first
// log with its transcript and, once finished, the second with its own.
QString page(const SteedLog& q, qint64 stage, const QString& status, bool finished) {
    // The blank line goes in before the size check below, which is why that check looks at
    // q.heading and not at text: text no longer ends with the tag.
    QString text = q.heading + QStringLiteral("\n\n");
    // Headings are set at 35 or 40, so without this tag the body would stay that large. A heading
    // ending in "[/color]" gets it here, while one ending in "[font_size=25]" is left alone.
    if (!q.heading.endsWith(stories::kStorySize)) text += stories::kStorySize;
    // Returns before status and finished are looked at, so they have no effect on a quest that has
    // not begun.
    if (stage == 0) return text + q.teaser;
    // An empty status adds nothing, not even its blank line, so a finished quest's page runs
    // straight from heading to first log.
    if (!status.isEmpty()) text += status + QStringLiteral("\n\n");
    text += kLog1 + q.log1 + QStringLiteral("\n\n") + q.firstTranscriptHeading +
            transcript(q.startStory);
    // The caller decides what counts as finished because the last stage differs: 3 for the Omen
    // and Celestial quests, 2 for the Beastial and Radiant ones.
    if (finished)
        text += QStringLiteral("\n\n") + kLog2 + q.log2 + QStringLiteral("\n\n") + kTextTranscript +
                u'\n' + transcript(q.finishStory);
    return text;
}

QString count(qint64 n) {
    return QString::number(n);
}

// This and the five introductions after it appear at level 1 only. They replace the whole page
// and, unlike the steed pages, carry no heading or size tag.
const QString kMucinIntro = QStringLiteral(
    "Your adventure begins where every adventure does: at your own front door. The road "
    "ahead is long, and the world beyond your village is stirring.\n\n"
    "The first threat is closer than you think. Beyond the hills, Snorg the slime lord has "
    "raised a palace of ooze, and his mucin spreads further every day.\n\n"
    "Cross the hills and put an end to the Mucin Menace.");
const QString kUncommonIntro = QStringLiteral(
    "Strangers stagger into the village, their boots caked in green. They speak of a mass "
    "of slime that crawls between the trees of the old forest, swallowing everything in its "
    "path.\n\n"
    "The forest was old long before the village was built. Go to the forest before nothing "
    "of it is left.");
const QString kRareIntro = QStringLiteral(
    "The dockmaster waves you over and pulls back a sheet. Beneath it lies a piece of a "
    "fishing boat, its planks torn clean through by something far bigger than any fish.\n\n"
    "The boats no longer go out, and the nets come back empty. Whatever lives in the deep is "
    "hungry. Start at the lake.");
const QString kEpicIntro = QStringLiteral(
    "The merchants need a trade route to the far town, and the only way there crosses the "
    "desert. The elders of the far town send word: a creature rules the sands, and no "
    "caravan has crossed them in years.\n\n"
    "A scouting party is forming at the edge of the dunes. Join it, and see what waits "
    "beneath the sand.");
const QString kLegendaryIntro = QStringLiteral(
    "Smoke rises over the village. Orcs and goblins have raided the fields under the banner "
    "of Magcrash, and they left as quickly as they came.\n\n"
    "Their tracks lead back the way they came, up the slopes of the volcano. That is where "
    "they came from, and that is where you must go.");
const QString kMythicalIntro = QStringLiteral(
    "Without a sound, a tear in space opens in the middle of the town square. Creatures that "
    "should not exist spill out of it, and the tear grows wider with every one.\n\n"
    "Someone has to close it from the other side. You take a breath and leap into the void.");

// Built on first use: the stories come from other files' constants.
const SteedLog& omenLog() {
    // Constants in different source files are initialised in no guaranteed order, so a log built
    // at namespace scope might copy story text that is not there yet; a local static waits for the
    // first call. The values fill SteedLog by position and all its members are strings, so two
    // swapped entries would still compile and simply show in the wrong place.
    static const SteedLog log{
        QStringLiteral(
            "[center][font_size=40][color=red]The Prophecised Rider[/color][font_size=25]"),
        QStringLiteral(
            "The old folk of the village tell of a prophecy, in whispers and never after dark.\n\n"
            "When the world is at its weakest, a creature of pure shadow will come, and a rider "
            "will rise to tame it.\n\n"
            "They say it can come from only one place."),
        QStringLiteral("At the edge of existence, a voice from beyond reality spoke to you. It "
                       "foretold the end of the world, and the coming of the ") +
            QStringLiteral("[color=red]Omen Steed[/color]. It told you to seek him ") +
            QStringLiteral("[color=red]where the faceless one is found[/color]. Until then, ") +
            QStringLiteral("[color=red]the void will be watching[/color]."),
        stories::omenStart(),
        kTextTranscript + u'\n',
        QStringLiteral("You gathered all 13 Omen shards, and the [color=red]Omen Steed[/color] "
                       "came for you: you are now [color=red]The Prophecised Rider[/color]."),
        stories::omenFinish(),
    };
    // The static lives until the program ends, so callers may hold on to the reference.
    return log;
}

const SteedLog& beastLog() {
    // As with the Omen log, the heading already ends with the body's size tag, so page() does not
    // add another.
    static const SteedLog log{
        QStringLiteral(
            "[center][font_size=40][color=green]The King Of Beasts[/color][font_size=25]"),
        QStringLiteral(
            "Out among the monsters, it is the small critters that keep you going: a soft nose at "
            "your hand, a warm weight at your feet.\n\n"
            "And sometimes, only when the critters are near, you hear something else in the "
            "brush. Something with hooves."),
        QStringLiteral("Your pet took a blow meant for you, and the ") +
            QStringLiteral("[color=green]King Of Beasts[/color] came to see who it guarded. He ") +
            QStringLiteral("asked you to give the pets left without shelter a new home."),
        stories::beastStart(),
        kTextTranscript + u'\n',
        QStringLiteral("Every critter you found has a new home, and the King Of Beasts now "
                       "stands by your side."),
        stories::beastFinish(),
    };
    return log;
}

const SteedLog& celestialLog() {
    // The heading opens at size 35 and never switches to the body's size; page() appends that tag
    // after the blank line.
    static const SteedLog log{
        QStringLiteral("[center][font_size=35][color=cyan]The Celestial Concordiant[/color]"),
        QStringLiteral(
            "While you are away, the town thrives: the stalls are full and the streets are "
            "loud.\n\n"
            "The town oracle, though, has stopped reading fortunes. He swears that he saw a "
            "shooting star in the shape of a horse, and that it looked back at him."),
        QStringLiteral("A horse of starlight fell into the busy town and asked you to slay as "
                       "many powerful foes as you can, seeking them out in their own domains."),
        stories::celestialStart(),
        kTextTranscript + u'\n',
        QStringLiteral("Countless bosses fell to your hand, and the Celestial Concordiant is now "
                       "yours to command."),
        stories::celestialFinish(),
    };
    return log;
}

const SteedLog& radiantLog() {
    // The start story is headed as a log transcript here, where the other three logs call it a
    // text transcript. The finish story still gets the common heading, since page() writes that
    // one itself.
    static const SteedLog log{
        QStringLiteral("[center][font_size=40][color=yellow]The Glimmering[/color]"),
        QStringLiteral(
            "Not every day is a battle. Some days are the quiet work of building and gathering, "
            "wood by wood and ore by ore.\n\n"
            "Yet while you gather, you cannot shake the feeling that you are being watched, and "
            "weighed, and judged."),
        QStringLiteral("While you were gathering, a creature of pure light appeared before you. "
                       "It demanded an offering gathered by your own hands, and it will judge you "
                       "by it."),
        stories::radiantStart(),
        kLogTranscript + u'\n',
        QStringLiteral("The creature of light accepted your offering and judged you worthy of "
                       "its strength."),
        stories::radiantFinish(),
    };
    return log;
}

} // namespace

Quests::Quests(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("Quests"), canvas), root_(root) {
    // This invitation stays until a press produces a page; a press whose stage or level is out of
    // range leaves it standing.
    QuestInfo = new engine::RichLabel(QStringLiteral("QuestInfo"), this);
    QuestInfo->setText(QStringLiteral(
        "[center][font_size=40][color=yellow]Quests[/color]\n\n[font_size=25]Choose a quest "
        "to read its log."));
    // Creates a button as a child of the panel and wires its press to the given member function,
    // so adding a quest takes one call and one handler.
    auto button = [this](const QString& name, const QString& caption, void (Quests::*handler)()) {
        auto* b = new engine::Button(name, this);
        b->setText(caption);
        connect(b, &engine::Button::pressed, this, handler);
        return b;
    };
    OmenButton = button(QStringLiteral("OmenButton"), QStringLiteral("The Prophecised Rider"),
                        &Quests::_on_omen_pressed);
    BeastialButton = button(QStringLiteral("BeastialButton"), QStringLiteral("The King Of Beasts"),
                            &Quests::_on_beastial_pressed);
    CelestialButton =
        button(QStringLiteral("CelestialButton"), QStringLiteral("The Celestial Concordiant"),
               &Quests::_on_celestial_pressed);
    RadiantButton = button(QStringLiteral("RadiantButton"), QStringLiteral("The Glimmering"),
                           &Quests::_on_radiant_pressed);
    // Gets an empty caption because SetQuests() writes the real one, which depends on level and
    // shards.
    CommonQuestButton =
        button(QStringLiteral("CommonQuestButton"), QString(), &Quests::_on_common_quest_pressed);
    UncommonQuestButton =
        button(QStringLiteral("UncommonQuestButton"), QStringLiteral("The Creeping Green"),
               &Quests::_on_uncommon_quest_pressed);
    RareQuestButton = button(QStringLiteral("RareQuestButton"), QStringLiteral("The Hungry Deep"),
                             &Quests::_on_rare_quest_pressed);
    EpicQuestButton = button(QStringLiteral("EpicQuestButton"),
                             QStringLiteral("The Ruler Of Sands"), &Quests::_on_epic_quest_pressed);
    LegendaryQuestButton =
        button(QStringLiteral("LegendaryQuestButton"), QStringLiteral("The Banner Of Magcrash"),
               &Quests::_on_legendary_quest_pressed);
    MythicalQuestButton =
        button(QStringLiteral("MythicalQuestButton"), QStringLiteral("The Tear In The Sky"),
               &Quests::_on_mythical_quest_pressed);
    // Must come after CommonQuestButton is created, since it sets that button's text straight
    // away.
    SetQuests();

    // The quest backdrops on the main screen live beside the panels.
    new QuestEffects(root, canvas);
}

// Rewrites the common quest's caption from the current level and shard count. Nothing here watches
// those fields, so whatever changes them has to call this again or the button keeps its old
// numbers.
void Quests::SetQuests() {
    // The same test guards the advance in _on_common_quest_pressed(); the two must stay alike, or
    // the caption would promise an advance that a press does not make. At kTopLevel the test
    // fails, so even a full count is shown as numbers.
    if (CommonShards >= CommonShardsMax && CommonQuest < kTopLevel) {
        CommonQuestButton->setText(QStringLiteral("The Mucin Menace\nClick to advance!"));
        return;
    }
    // QuestRoman is looked up with the level itself, not the level less 1. With 4 shards of 10,
    // the second line reads "4/10".
    CommonQuestButton->setText(QStringLiteral("The Mucin Menace ") + QuestRoman.value(CommonQuest) +
                               u'\n' + count(CommonShards) + u'/' + count(CommonShardsMax));
}

void Quests::_on_omen_pressed() {
    const qint64 stage = root_.OmenQuest;
    // An unknown stage keeps the page that is already open rather than showing a half-built one.
    if (stage < 0 || stage > 3) return;
    // Stage 1 counts shards, stage 2 tells the player to wait, and stages 0 and 3 have no status.
    // The 13 is plain text here and again in the second log of omenLog(), so a different shard
    // total means changing both.
    const QString status =
        stage == 1 ? QStringLiteral("[color=red]Omen Shards Collected: ") +
                         count(root_.OmenShards) + QStringLiteral(" / 13[/color]")
        : stage == 2
            ? QStringLiteral(
                  "[color=red]All Omen Shards have been collected.\nYou must wait.[/color]")
            : QString();
    QuestInfo->setText(page(omenLog(), stage, status, stage == 3));
}

void Quests::_on_beastial_pressed() {
    const qint64 stage = root_.BeastialQuest;
    // This quest has no waiting stage: 1 is under way and 2 is already the end, so 3 is rejected
    // here although the Omen handler accepts it.
    if (stage < 0 || stage > 2) return;
    const QString status = stage == 1
                               ? QStringLiteral("[color=green]Beast Shards Collected: ") +
                                     count(root_.BeastialShards) + QStringLiteral(" / 5[/color]")
                               : QString();
    QuestInfo->setText(page(beastLog(), stage, status, stage == 2));
}

void Quests::_on_celestial_pressed() {
    const qint64 stage = root_.CelestialQuest;
    if (stage < 0 || stage > 3) return;
    // Stages 1 and 2 share the shard line, so the count stays on the page until stage 3 replaces
    // it with the second log.
    const QString status = stage == 1 || stage == 2
                               ? QStringLiteral("[color=cyan]Celestial Shards Collected: ") +
                                     count(root_.CelestialShards) + QStringLiteral(" / 10[/color]")
                               : QString();
    QuestInfo->setText(page(celestialLog(), stage, status, stage == 3));
}

void Quests::_on_radiant_pressed() {
    const qint64 stage = root_.RadiantQuest;
    // Follows the same three stages as the Beastial quest, with 2 as the finished one.
    if (stage < 0 || stage > 2) return;
    const QString status = stage == 1
                               ? QStringLiteral("[color=yellow]Radiant Shards Collected: ") +
                                     count(root_.RadiantShards) + QStringLiteral(" / 10[/color]")
                               : QString();
    QuestInfo->setText(page(radiantLog(), stage, status, stage == 2));
}

// Level 1 shows the introduction, and levels from 2 to kTopLevel show only their number, such as
// "Quest Stage 3". Anything else, level 0 included, leaves the current page untouched.
void Quests::showIntroduction(qint64 level, const QString& introduction) {
    if (level == 1)
        QuestInfo->setText(introduction);
    else if (level >= 2 && level <= kTopLevel)
        QuestInfo->setText(QStringLiteral("Quest Stage ") + count(level));
}

void Quests::_on_common_quest_pressed() {
    // A completed level moves the line on before its page shows.
    if (CommonShards >= CommonShardsMax && CommonQuest < kTopLevel) {
        // The count restarts at zero, so shards beyond the maximum are not carried over. It also
        // means one press advances one level at most.
        CommonShards = 0;
        CommonQuest += 1;
        // Uses the level just raised, so the order matters: going from level 1 to 2 sets the
        // maximum to 10, and from 2 to 3 sets it to 15.
        CommonShardsMax = 5 * CommonQuest;
        // Without this the button would go on inviting a click after the advance.
        SetQuests();
    }
    // Reads the level after any advance, so the press that completes level 1 shows "Quest Stage 2"
    // and not the introduction.
    showIntroduction(CommonQuest, kMucinIntro);
}

// This handler and the four below only read their level: a press neither advances the quest nor
// touches the button's caption, which was fixed in the constructor.
void Quests::_on_uncommon_quest_pressed() {
    showIntroduction(UncommonQuest, kUncommonIntro);
}
void Quests::_on_rare_quest_pressed() {
    showIntroduction(RareQuest, kRareIntro);
}
void Quests::_on_epic_quest_pressed() {
    showIntroduction(EpicQuest, kEpicIntro);
}
void Quests::_on_legendary_quest_pressed() {
    showIntroduction(LegendaryQuest, kLegendaryIntro);
}
void Quests::_on_mythical_quest_pressed() {
    showIntroduction(MythicalQuest, kMythicalIntro);
}

} // namespace events
