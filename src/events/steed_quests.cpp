// The steed quest events that the loot's rolls open on the random event panel: the Beast
// King's start and finish (pet roll) and the Radiant quest's (gathering grounds).
#include "core/game_manager.h"
#include "events/quest_stories.h"
#include "events/random_event.h"

namespace events {

namespace {

// Opens two tags, pulse outside and colour inside, that kWordsEnd closes in reverse order. A tag
// added here or in kRadiantWords needs its closing tag there too, since both speakers share that
// one ending.
const QString kBeastWords =
    QStringLiteral("[pulse freq=1.0 color=#ffffff40 ease=-2.0][color=green]");
const QString kRadiantWords =
    QStringLiteral("[pulse freq=1.0 color=#ffffff40 ease=-2.0][color=yellow]");
const QString kWordsEnd = QStringLiteral("[/color][/pulse]");

// Joins the plain narrative, the opening tags in `effect`, the spoken words and the closing tags,
// so only the speech pulses in colour. Each narrative brings its own blank line at the end to set
// the speech apart. The panel reveals the body one character per frame and keeps the options
// hidden until it is done, so a longer story also delays the choice unless the reveal is skipped.
QString story(const QString& narrative, const QString& effect, const QString& words) {
    return QStringLiteral("\n") + stories::kStorySize + narrative + effect + words + kWordsEnd;
}

} // namespace

QString stories::beastStart() {
    return story(
        QStringLiteral("A blow meant for you never lands: your pet leaps in its way and takes "
                       "it, then limps back to your side. From the brush behind it rises a "
                       "beast of thorns and claws, taller than any tree of the Hills. It "
                       "lowers its great head to your wounded pet, then to you.\n\n"),
        kBeastWords,
        QStringLiteral("\"I am the King of all Beasts. This little one guards you "
                       "as its own. Show me you are worthy of such love: find the "
                       "homeless creatures of this land a home, and I shall "
                       "return.\""));
}

QString stories::beastFinish() {
    return story(
        QStringLiteral("The ground trembles and the birds fall silent. The King of all "
                       "Beasts strides out of the wilds once more, and behind him walk the "
                       "creatures you gave a home, unafraid.\n\n"),
        kBeastWords,
        QStringLiteral("\"You kept your word, friend of beasts. Climb upon my back. "
                       "From this day we fight side by side.\""));
}

QString stories::radiantStart() {
    return story(QStringLiteral("You kneel to gather, and the ground before you begins to glow. A "
                                "creature of pure light steps out of the shine, so bright that you "
                                "must shield your eyes. It looks through you as if it could weigh "
                                "every deed you have ever done.\n\n"),
                 kRadiantWords,
                 QStringLiteral("\"I am the light that judges. Bring me an offering "
                                "gathered by your own hands, and I will weigh your "
                                "worth.\""));
}

QString stories::radiantFinish() {
    return story(QStringLiteral("Your offering is complete. The creature of light returns, and the "
                                "shards you gathered rise from your pack and circle it like tiny "
                                "suns. For a long moment it is silent.\n\n"),
                 kRadiantWords,
                 QStringLiteral("\"You have been weighed, and you are not found wanting. "
                                "Take my light, and carry my judgement into the "
                                "world.\""));
}

// The stage is written before SetUpEvent because that call may only queue the event, or drop it
// when one with the same title is on screen or waiting. The title therefore doubles as the event's
// identity and must differ from that of every other event.
void RandomEvent::BeastialQuestStart() {
    root_.BeastialQuest = 1;
    SetUpEvent(
        questEvent(QStringLiteral("[center][font_size=40][color=green]The Beast King[/color]"),
                   stories::beastStart(), QStringLiteral("I will find creatures"),
                   QStringLiteral("Beastial Task")));
}

// Raises the mount flag and leaves BeastialQuest as it is. Calling it again while the offer is
// open or queued adds nothing, but once the offer has closed another call opens it anew, so the
// caller decides when the finish is due.
void RandomEvent::BeastialQuestFinish() {
    root_.BeastialMount = 1;
    SetUpEvent(
        questEvent(QStringLiteral("[center][font_size=40][color=green]King Of The Beasts[/color]"),
                   stories::beastFinish(), QStringLiteral("Fight Alongside The King Of Beasts"),
                   QStringLiteral("Beastial Steed")));
}

// Opened apart from the event timer, this starts no auto-pick and stays until the player presses
// an option. Any of the three will do: questEvent gives each the same kind with the amount 1.
void RandomEvent::RadiantQuestStart() {
    root_.RadiantQuest = 1;
    SetUpEvent(
        questEvent(QStringLiteral("[center][font_size=40][color=yellow]The Glimmering[/color]"),
                   stories::radiantStart(), QStringLiteral("I will gather"),
                   QStringLiteral("Radiant Judgement")));
}

// The mount flag is set at once, whichever option is pressed later and even if the event has to
// wait behind another.
void RandomEvent::RadiantQuestFinish() {
    root_.RadiantMount = 1;
    SetUpEvent(
        questEvent(QStringLiteral("[center][font_size=40][color=yellow]The Judging Light[/color]"),
                   stories::radiantFinish(), QStringLiteral("Accept The Light"),
                   QStringLiteral("Radiant Steed")));
}

} // namespace events
