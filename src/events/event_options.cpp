// What the three option buttons of a random event grant: the quest kinds, the reward kinds,
// and the panel's own chance at the Rockhopper Penguin.
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/sound_player.h"
#include "economy/town_prices.h"
#include "economy/wheel.h"
#include "events/quest_effects.h"
#include "events/random_event.h"

#include <algorithm>
#include <cmath>

namespace events {

namespace {

// Begins with a line break and opens a pulse that the caller has to close; kWave has no line
// break, so its users add their own.
const QString kPulse = QStringLiteral("\n[pulse freq=1.0 color=#ffffff40 ease=-2.0]");
const QString kWave = QStringLiteral("[wave amp=50.0 freq=5.0 connected=1]");

// Kinds that add their amount to one counter and write one line of the same form.
struct CountedKind {
    // Matched as a whole, case included, against the option's kind; the log prints noun instead,
    // so Spins reads as Wheel Tokens.
    const char* kind;
    const char* colour;
    const char* noun;
};

constexpr CountedKind kCountedKinds[] = {
    {"Gold", "yellow", "Gold"},
    {"Herbs", "green", "Herbs"},
    {"Wood", "brown", "Wood"},
    {"Ore", "lightgray", "Ore"},
    {"Mana", "pink", "Mana"},
    {"Spins", "white", "Wheel Tokens"},
    {"Tower Keys", "lightcoral", "Tower Keys"},
    {"Citadel Keys", "darkcyan", "Citadel Keys"},
    {"Sanctum Keys", "khaki", "Sanctum Keys"},
    {"Frigid Keys", "dodgerblue", "Frigid Keys"},
    {"Noxious Keys", "olivedrab", "Noxious Keys"},
    {"Ancient Keys", "plum", "Ancient Keys"},
};

// The pointers stand in the same order as kCountedKinds, so both lists change together: index 5 is
// Spins there and WheelToken here. The index isn't checked and must be 0 to 11.
qint64* counterOf(core::GameManager& root, int index) {
    qint64* counters[] = {&root.Gold,       &root.Herbs,       &root.Wood,
                          &root.Ore,        &root.Mana,        &root.theWheel().WheelToken,
                          &root.TowerKeys,  &root.CitadelKeys, &root.SanctumKeys,
                          &root.FrigidKeys, &root.NoxiousKeys, &root.AncientKeys};
    return counters[index];
}

// A start event's option marks its chain as begun. The event may have waited for the player
// while the chain went on (its shards all found meanwhile): a stage never goes back.
void startChain(qint64& stage) {
    // Stage 0 becomes 1, while a chain already at 2 stays at 2.
    stage = std::max<qint64>(stage, 1);
}

// The cast drops the fraction, as the casts on the counters do, so the log shows what was added:
// 7.9 reads as 7.
QString wholeText(double amount) {
    return QString::number(qint64(amount));
}

} // namespace

// k is the button number, 1 to 3, and isn't checked. Kind and amount are copied out first, and the
// option is paid before ResetRandomEvent, because applyQuestKind still reads Option1Amount. The
// two handlers know different kinds, so at most one of them matches the kind.
void RandomEvent::takeOption(int k) {
    const QString* kinds[] = {&Option1Resource, &Option2Resource, &Option3Resource};
    const double amounts[] = {Option1Amount, Option2Amount, Option3Amount};
    const QString kind = *kinds[k - 1];
    const double amount = amounts[k - 1];

    applyQuestKind(k, kind, amount);
    applyRewardKind(k, kind, amount);
    ResetRandomEvent();
    // A first option, whatever it paid, also brings one roll for the penguin.
    if (k == 1) RollPet();
}

// Quest stages and mounts change whether or not the log filter is on; shown only decides if the
// line is written. Ordinary reward kinds match no branch of the chain.
void RandomEvent::applyQuestKind(int k, const QString& kind, double amount) {
    core::LootLog& log = root_.lootLog();
    const qint64 shown = root_.lootLogFiltering().RandomEventRewards;
    if (kind == u"Beastial Task") {
        startChain(root_.BeastialQuest);
        log.appendIf(shown, kPulse + QStringLiteral("[color=green]The beasts will thank "
                                                    "you.[/color][/pulse]"));
    } else if (kind == u"Beastial Steed") {
        root_.BeastialQuest = 2;
        root_.BeastialMount = 1;
        log.appendIf(shown, kPulse + QStringLiteral("[color=green]Gained the Beastial "
                                                    "Steed[/color][/pulse]"));
    } else if (kind == u"Radiant Judgement") {
        startChain(root_.RadiantQuest);
        log.appendIf(shown, kPulse + QStringLiteral("[color=yellow]The light will judge "
                                                    "you.[/color][/pulse]"));
    } else if (kind == u"Radiant Steed") {
        root_.RadiantQuest = 2;
        root_.RadiantMount = 1;
        log.appendIf(shown, kPulse + (k == 3 ? QStringLiteral("[color=yellow]Gained 1 Radiant "
                                                              "Steed[/color][/pulse]")
                                             : QStringLiteral("[color=yellow]Gained the Radiant "
                                                              "Steed[/color][/pulse]")));
    } else if (kind == u"Celestial Concordiant" || kind == u"Celestial Steed") {
        const bool steed = kind == u"Celestial Steed";
        if (steed) {
            root_.CelestialQuest = 3;
            root_.CelestialMount = 1;
        } else {
            startChain(root_.CelestialQuest);
        }
        const QString words = steed ? QStringLiteral("Gained The Celestial Steed")
                                    : QStringLiteral("The Concordiant has noticed you.");
        // The first option closes its tags in the other order.
        log.appendIf(shown, k == 1 ? u'\n' + kWave + QStringLiteral("[color=cyan]") + words +
                                         QStringLiteral("[/color][/wave]")
                                   : QStringLiteral("\n[color=cyan]") + kWave + words +
                                         QStringLiteral("[/wave][/color]"));
    } else if (kind == u"OmenMount") {
        root_.OmenMount += qint64(amount);
        root_.OmenQuest = 3;
        if (QuestEffects* effects = QuestEffects::of(root_)) effects->setOmenShown(false);
        log.appendIf(shown, QStringLiteral("\nGained [color=red]The Omen Steed.[/color]"));
    }
    // Only the Omen start marks its first option with the amount 0.
    if (Option1Amount == 0) {
        // Looks at the first option whichever button was pressed, and outside the kind chain
        // above. VoidQuestStart has already set the stage to 1, so startChain leaves it there, or
        // at the later stage the chain has reached.
        startChain(root_.OmenQuest);
        log.appendIf(shown, QStringLiteral("\n[color=red][shake rate=20.0 level=5 connected=1]A "
                                           "PROPHECY HAS BEEN SET IN MOTION.[/shake][/color]"));
    }
}

void RandomEvent::applyRewardKind(int k, const QString& kind, double amount) {
    core::LootLog& log = root_.lootLog();
    const qint64 shown = root_.lootLogFiltering().RandomEventRewards;
    for (int i = 0; i < int(std::size(kCountedKinds)); ++i) {
        const CountedKind& c = kCountedKinds[i];
        if (kind != QLatin1String(c.kind)) continue;
        *counterOf(root_, i) += qint64(amount);
        log.appendIf(shown, QStringLiteral("\nGained [color=") + QLatin1String(c.colour) + u']' +
                                wholeText(amount) + u' ' + QLatin1String(c.noun) +
                                QStringLiteral("[/color] from a Random Event"));
        return;
    }
    if (kind == u"Charms") {
        qint64* charms[] = {&root_.WoodCharms, &root_.GoldCharms, &root_.OreCharms,
                            &root_.HerbCharms, &root_.ManaCharms};
        const char* callouts[] = {" Forester ", " Merchant ", k == 3 ? " Mineral " : " Digger ",
                                  " Forager ", " Magus "};
        // The event fixed how many charms; which sort is drawn only now. The two lists share one
        // order: pick 3 pays OreCharms and logs Mineral for the third button, Digger for the
        // others.
        const qint64 pick = root_.rng().randi_range(1, 5);
        *charms[pick - 1] += qint64(amount);
        log.appendIf(shown, QStringLiteral("\nGained [color=moccasin]") + wholeText(amount) +
                                QLatin1String(callouts[pick - 1]) +
                                (k == 3 ? QStringLiteral("Charms[/color] from a Random Event.")
                                        : QStringLiteral("Charms[/color] from a Random Event")));
    } else if (kind == u"Town") {
        // One cut for each point of boost, so a boost of 2 calls cutTownPrices twice. The factor
        // is written here and amount isn't read; a changed cut needs the same change in amountFor.
        for (qint64 i = 0; i < PenguinBoost; ++i)
            economy::cutTownPrices(root_, 0.95);
        log.appendIf(shown, QStringLiteral("\nGained [color=redorange]Town Cost Reduction[/color] "
                                           "from a Random Event"));
    } else if (kind == u"Penguin") {
        log.appendIf(shown, QStringLiteral("\nYou try to take the Penguin as a reward"));
        // After a win the remaining rolls still draw a number but change nothing.
        for (int i = 0; i < 3; ++i)
            RollPet();
    }
}

// Draws a whole number from 0 to the bound and wins on 0, so the chance is 1 in 1251, or 1 in 1051
// when the Magma Corgi helps. petChance is asked only while the Corgi is the active pet and the
// penguin isn't owned yet.
void RandomEvent::RollPet() {
    qint64 bound = 1250;
    if (root_.ActivePet == u"Magma Corgi" && root_.RockhopperPenguin == 0 && root_.petChance(1)) {
        bound = 1050;
        root_.lootLog().appendText(QStringLiteral("\nYour Magma Corgi looks for a pet for you"));
    }
    // The number is drawn before ownership is tested, so a roll uses up one draw from the random
    // source even for an owner.
    if (root_.rng().randi_range(0, bound) != 0 || root_.RockhopperPenguin != 0) return;
    if (root_.PetSound == 1) root_.NewPet().play();
    root_.RockhopperPenguin = 1;
    root_.Notify(QStringLiteral("Pet"),
                 QStringLiteral("[center][color=cornflowerblue]\nRockhopper Penguin[/color]\nPet "
                                "Earned!"));
    root_.lootLog().appendIf(
        root_.lootLogFiltering().NewPet,
        QStringLiteral("\nYou found a rare [color=cornflowerblue]Rockhopper Penguin[/color]"));
}

} // namespace events
