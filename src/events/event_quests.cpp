// The quest events that the random event panel opens itself (the Omen chain, through the
// timed pick) and the Celestial chain's two, opened by the welcome-back dialog and the boss
// kill.
#include "core/game_manager.h"
#include "events/quest_effects.h"
#include "events/quest_stories.h"
#include "events/random_event.h"

namespace events {

namespace {

// Colour opens first and shake second, and kOmenWordsEnd closes them in reverse. The celestial
// pair nests the other way, wave outside and colour inside, so the two endings can't be swapped.
const QString kOmenWords = QStringLiteral("[color=red][shake rate=20.0 level=5 connected=1]");
const QString kOmenWordsEnd = QStringLiteral("[/shake][/color]");
const QString kCelestialWords = QStringLiteral("[wave amp=50.0 freq=5.0 connected=1][color=cyan]");
const QString kCelestialWordsEnd = QStringLiteral("[/color][/wave]");

} // namespace

// The steed's message sits between kOmenWords and kOmenWordsEnd; the font size opened in front
// isn't closed, so it holds for the whole story.
QString stories::omenStart() {
    return QStringLiteral(
               "\n[font_size=25]You walk until the ground thins beneath your feet and the "
               "stars go out one by one. Here, at the very edge of existence, there is no "
               "sound at all, not even your own breath.\n\nThen something turns towards you "
               "in the dark: a horror with no shape that your eyes can hold. When it speaks, "
               "the words come from inside your own skull.\n\n") +
           kOmenWords +
           QStringLiteral("THE OMEN STEED AWAITS HIS RIDER. SEEK HIM IN THE DARKEST OF "
                          "PLACES, WHERE THE FACELESS ONE IS FOUND.") +
           kOmenWordsEnd;
}

QString stories::omenFinish() {
    return QStringLiteral("[font_size=25]") + kOmenWords +
           QStringLiteral("THIRTEEN SHARDS. THIRTEEN SEALS BROKEN. THE HOOVES OF "
                          "DAMNATION THUNDER FROM THE VOID, AND HE KNEELS BEFORE YOU.\n\n"
                          "RIDE, PROPHECISED ONE. RIDE, AND LET THE WORLD TREMBLE.") +
           kOmenWordsEnd;
}

QString stories::celestialStart() {
    return QStringLiteral("\n[font_size=25]The town is loud with traders and travellers when the "
                          "first shooting star crosses the sky. Then comes another, and another, "
                          "until the whole night is streaked with light and the busy streets fall "
                          "silent.\n\nOne star does not fade. It falls to the square and becomes a "
                          "horse of living starlight, its mane full of tiny constellations. It "
                          "looks only at you.\n\n") +
           kCelestialWords +
           QStringLiteral("\"Evil-doers rule in their domains, far from the light of the "
                          "stars. Vanquish them, and I shall return to you.\"") +
           kCelestialWordsEnd;
}

QString stories::celestialFinish() {
    return QStringLiteral("\n[font_size=25]The battle is over, and the last of the evil-doers lies "
                          "still. As the dust settles, the sky above you fills with stars, and the "
                          "horse of starlight walks down out of them as if down a staircase.\n\n") +
           kCelestialWords +
           QStringLiteral("\"You have vanquished the strongest of them. A new age begins, an "
                          "age of stars, and you shall ride at its head.\"") +
           kCelestialWordsEnd;
}

// Puts the chain at stage 1 and shows the omen as soon as the panel opens, before an option is
// taken. The stage is set outright, so a call later in the chain would put it back to 1.
void RandomEvent::VoidQuestStart() {
    root_.OmenQuest = 1;
    if (QuestEffects* effects = QuestEffects::of(root_)) effects->setOmenShown(true);
    EventSetUp event =
        questEvent(QStringLiteral("[center][font_size=40][color=red]The Prophecised Rider[/color]"),
                   stories::omenStart(), QStringLiteral("I will seek him"), QStringLiteral("Gold"));
    // The zero amount on the first option is the prophecy's mark; the gold it names is none.
    event.amounts = {0, 0, 0};
    // Goes last, because the zero amounts must be in the event before the panel takes it over.
    // When an option is taken, applyQuestKind finds Option1Amount at 0 and logs the prophecy line.
    SetUpEvent(event);
}

// The mount is owned once the panel opens; stage 3 and hiding the omen wait until the OmenMount
// option is taken, in applyQuestKind.
void RandomEvent::VoidQuestFinish() {
    root_.OmenMount = 1;
    SetUpEvent(questEvent(
        QStringLiteral("[center][font_size=40][color=red]The Hooves Of Damnation[/color]"),
        stories::omenFinish(), QStringLiteral("Mount The Omen Steed"),
        QStringLiteral("OmenMount")));
}

// Sets the stage on opening. Taking the Celestial Concordiant option then goes through startChain,
// which keeps any later stage: opened at 1 and advanced to 2 meanwhile, it stays at 2.
void RandomEvent::CelestialQuestStart() {
    root_.CelestialQuest = 1;
    SetUpEvent(questEvent(
        QStringLiteral("[center][font_size=40][color=cyan]The Celestial Concordiant[/color]"),
        stories::celestialStart(), QStringLiteral("I will vanquish evil"),
        QStringLiteral("Celestial Concordiant")));
}

// Gives the mount on opening and doesn't touch CelestialQuest; applyQuestKind sets the stage to 3
// when the Celestial Steed option is taken, and sets the mount to 1 again, which changes nothing.
void RandomEvent::CelestialQuestFinish() {
    root_.CelestialMount = 1;
    SetUpEvent(
        questEvent(QStringLiteral("[center][font_size=40][color=cyan]The Age Of Stars[/color]"),
                   stories::celestialFinish(), QStringLiteral("Accept The Age Of Stars"),
                   QStringLiteral("Celestial Steed")));
}

} // namespace events
