// What one full progress bar gives: gear (upgrade, refinement or sale) or a gathering
// yield, with the charm income, the pets' chances, the follow-up rolls, the Omen shards,
// the log cut and the dungeon key.
#include "core/game_manager.h"
#include "core/gathering.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/loot_tables.h"
#include "core/particle_emitter.h"
#include "core/sound_player.h"
#include "core/title_strings.h"
#include "engine/markup.h"
#include "engine/number_format.h"
#include "engine/timer.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// Power at which refinement begins, equal to the seventh boss tier's value. rollGear adds 1 to a
// slot instead of selling the item once both the slot and the new item reach it.
constexpr qint64 kDeific = 67108864;
// Opens two tags, so a line built on it has to end with [/color][/pulse], the inner tag closed
// first.
const QString kRadiantPulse =
    QStringLiteral("[pulse freq=1.0 color=#ffffff40 ease=-2.0][color=yellow]");
const QString kOmenShake = QStringLiteral("[color=red][shake rate=20.0 level=5 connected=1]");

} // namespace

QString GameManager::tradePartnerText(const QString& entry) {
    // An entry is a name, or a name, a comma, a blank and the player's active title. No title
    // of ours holds ", ", so the last one parts them and a name may keep its own.
    const qsizetype comma = entry.lastIndexOf(QStringLiteral(", "));
    // Without a separator the whole entry is the name. Names are escaped because the log reads
    // markup, and a bracket in a name would otherwise act as a tag.
    if (comma < 0) return engine::markup::escape(entry);
    QString text = engine::markup::escape(QStringView(entry).left(comma));
    const QString title = entry.mid(comma + 2);
    // The tail is added unescaped, so it must match a known title first. "Ann, The Boreal" comes
    // back whole if that title is recognised, while an unknown tail is dropped and only "Ann"
    // remains.
    if (isGameTitleString(title)) text += QStringLiteral(", ") + title;
    return text;
}

// The base is the item's value or the gathered amount. Divisions are whole-number and happen
// before the multiplication: base 256 with 3 WoodCharms and 2 MWoodCharms adds 30 + 2 * 2 = 34
// wood, while 256 / 500 is 0 and adds no mana beyond the flat part. Gold charms are absent here
// because the sale price already counts them.
void GameManager::payCharmIncome(qint64 base) {
    Wood += 10 * WoodCharms + base / 100 * MWoodCharms;
    Herbs += 10 * HerbCharms + base / 100 * MHerbCharms;
    Ore += 10 * OreCharms + base / 100 * MOreCharms;
    Mana += 2 * ManaCharms + base / 500 * MManaCharms;
}

// Runs the steps of one bar in a fixed order. Those that read Location come before the key step,
// which may reset it. IsBoss 1 forces gear even on a gathering ground, and only IsBoss 0 applies
// the location's floor and spends a key.
void GameManager::RollLoot(qint64 MinRoll, qint64 MaxRoll, qint64 BossLoot, qint64 IsBoss) {
    const LootLogFiltering& filters = lootLogFiltering();
    LootLog& log = lootLog();
    // Read once, so that the quest step and the choice between gear and yield agree within one
    // bar.
    const bool atGround = loot::isGatheringGround(Location);

    // 1. The amount a gathering ground would yield.
    const qint64 amount = qint64(double(rng().randi_range(Power / 2, Power)) * radiantMultiplier());

    // 2. The Radiant quest: started and advanced while gathering, hinted at elsewhere.
    if (atGround) {
        if (ActivePet == u"Unicorn") RollUnicorn();
        if (RadiantQuest == 0 && rng().randi_range(0, 10000) == 0) links_->RadiantQuestStart();
        // Tests the state again after the possible start above, so it sees whatever that call
        // left. The random draw is made only while the quest is in state 1.
        if (RadiantQuest == 1 && rng().randi_range(0, 200) == 0) {
            RadiantShards += 1;
            Notify(QStringLiteral("Shard"),
                   QStringLiteral("[center][color=yellow]\nRadiant Shard[/color]\nFound!"));
            log.appendIf(filters.QuestShards,
                         u'\n' + kRadiantPulse +
                             QStringLiteral("You find a Radiant Shard.\nYou now have ") +
                             QString::number(RadiantShards) +
                             QStringLiteral(" Radiant Shards.[/color][/pulse]"));
            // The state moves to 2 before the finish call, so neither the start nor the shard
            // branch can run again from here.
            if (RadiantShards >= 10) {
                RadiantQuest = 2;
                links_->RadiantQuestFinish();
            }
        }
    } else if (RadiantQuest == 1 && rng().randi_range(0, 25) == 0) {
        log.appendIf(filters.QuestHints,
                     u'\n' + kRadiantPulse +
                         QStringLiteral("You must gather for judgement.[/color][/pulse]"));
    }

    // 3.-5. Gear, or the gathering ground's resource.
    if (!atGround || IsBoss == 1)
        rollGear(MinRoll, MaxRoll, BossLoot, IsBoss);
    else
        gatherYield(amount);

    // 6. The resource pets gather on every roll.
    const double share = rng().randf_range(0.4, 0.7);
    // petYield gives nullptr for a pet that gathers nothing, which skips the chance roll. The
    // share above is drawn regardless.
    if (const loot::PetYield* pet = loot::petYield(ActivePet); pet && petChance(1.5)) {
        // The product is cut to a whole number: share 0.5, Power 1000 and factor 0.2 give 100.
        const qint64 yield = qint64(share * double(Power) * loot::petYieldFactor(Location));
        (pet->resource ? this->*pet->resource : Souls[QStringLiteral("Empty")]) += yield;
        log.appendIf(filters.PetActivation,
                     u'\n' + pet->before + QString::number(yield) + pet->after);
    }

    // 7. Follow-up rolls.
    RollPet();
    RollCharm(CharmChance);
    CheckGearTitle();
    if (ActivePet == u"Chronos" && ChronosActive == 0) RollChronos();
    gathering().RollTool();

    // 8. Omen shards in the Void.
    if (OmenQuest == 1 && Location == u"Void" && rng().randi_range(0, 300) == 0) {
        // Counted first, so the texts show the new total. Shards 1 to 12 respect the QuestShards
        // filter; the thirteenth is logged regardless of it and moves OmenQuest to 2, which closes
        // this branch.
        OmenShards += 1;
        if (OmenShards < 13) {
            log.appendIf(filters.QuestShards,
                         u'\n' + kOmenShake +
                             QStringLiteral("YOU UNCOVERED AN OMEN SHARD.\nYOU HAVE ") +
                             QString::number(OmenShards) +
                             QStringLiteral(" OMEN SHARDS NOW.[/shake][/color]"));
            Notify(QStringLiteral("Shard"),
                   QStringLiteral("[center][color=red]\nOmen Shard[/color]\nFound!"));
        } else {
            log.appendText(u'\n' + kOmenShake +
                           QStringLiteral("THE THIRTEENTH OMEN SHARD HAS BEEN FOUND.\nHE WILL "
                                          "COME FOR YOU.[/shake][/color]"));
            Notify(QStringLiteral("Shard"),
                   QStringLiteral("[center][color=red]\nFinal Omen Shard[/color]\nFound!"));
            OmenQuest = 2;
        }
    }

    // 9. The log never grows without bound.
    log.TrimLog();

    // 10. Inside a dungeon every bar but a boss's spends a key.
    if (qint64 GameState::*keys = loot::dungeonKeys(Location); keys && IsBoss == 0) {
        // Imp's success skips the deduction entirely. Its line is added after the log was trimmed,
        // so it waits for the next bar's cut.
        if (ActivePet == u"Imp" && petChance(0.5))
            log.appendIf(filters.PetActivation, QStringLiteral("\nImp saved your dungeon key"));
        else if (this->*keys > 0) // a count taken to 0 while inside stays there
            this->*keys -= 1;
        // Checked after the deduction: going from 1 key to 0 leaves the dungeon at once, while a
        // saved last key keeps the player inside. It also runs when the count was already 0.
        if (this->*keys <= 0) ResetLocation();
    }
}

// Picks a slot and a tier, then upgrades, refines or sells. An item is never stored as such: a
// slot holds only its power number.
void GameManager::rollGear(qint64 MinRoll, qint64 MaxRoll, qint64 BossLoot, qint64 IsBoss) {
    const LootLogFiltering& filters = lootLogFiltering();
    LootLog& log = lootLog();
    if (ActivePet == u"Jack The Lantern") RollLantern();
    // The index runs up to 9 and at() does no wrapping, so PossibleSlots must hold at least ten
    // names.
    const QString slot = PossibleSlots.at(qsizetype(rng().randi_range(0, 9)));

    // Row 1 of the tier table: the location's top tier, or the boss's, which wins.
    if (const auto tier = loot::dungeonTierOfLocation(Location)) {
        // These three members are state that outlives the roll. When neither lookup finds a tier
        // they keep their last values, and row 1 is built from those.
        DungeonLevel = tier->name;
        DungeonColor = tier->colour;
        DungeonPower = tier->value;
    }
    // Must follow the location lookup, so that a boss fought inside a dungeon replaces that
    // dungeon's tier.
    if (const auto tier = loot::dungeonTierOfBossLoot(BossLoot)) {
        DungeonLevel = tier->name;
        DungeonColor = tier->colour;
        DungeonPower = tier->value;
    }

    qint64 roll = rng().randi_range(MinRoll, MaxRoll);
    // The floor lifts a low roll and leaves a higher one alone: a roll of 12 with a floor of 21
    // becomes 21, Uncommon. A boss's roll keeps its own range.
    if (IsBoss == 0) roll = std::max(roll, loot::locationFloor(Location));

    const loot::Tier top{DungeonLevel, loot::kTopTierRoll, DungeonColor, DungeonPower};
    // Row 1 is tried first, then the fixed rows from the top down, keeping the first match: 41
    // fails 43 and 42 and stops at 40, Epic. A roll below 1 matches no row and gives no item. The
    // pointer may refer to the local `top`, so it must not outlive this call.
    const loot::Tier* tier = roll >= top.threshold ? &top : nullptr;
    for (const loot::Tier& row : loot::fixedTiers())
        if (!tier && row.threshold <= roll) tier = &row;

    if (tier) {
        const qint64 value = tier->value;
        // A reference, so the assignments below write into the slot itself.
        qint64& current = Slots[slot];
        const QString item = QStringLiteral("[color=") + tier->colour + u']' +
                             GearIcon.value(slot) + tier->name + u' ' + slot +
                             QStringLiteral("[/color]");
        // Strictly lower: an item equal to the slot's power is sold or refined, not put on.
        if (current < value) {
            current = value;
            // A gift changes only the log line; the slot, the income and the training are the
            // same. With Trading off, a gifted upgrade writes no line at all.
            const bool gifted = rng().randi_range(0, 99) == 0 && !higherPlayers_.isEmpty();
            if (!gifted) {
                log.appendIf(filters.UpgradingGear,
                             QStringLiteral("\nUpgraded to ") + item + QStringLiteral(" (+") +
                                 QString::number(value) + QStringLiteral(" power)"));
            } else if (filters.Trading == 1) {
                // Shuffles the member list in place and takes its head, which is why the list must
                // not be empty.
                rng().shuffle(higherPlayers_);
                log.appendText(QStringLiteral("\nGifted ") + item + QStringLiteral(" by ") +
                               tradePartnerText(higherPlayers_.first()) + u'!');
            }
            payCharmIncome(value);
            if (GearSound == 1) UpgradeGear().play();
            links_->TrainMount(value);
            if (links_->gearVibration()) platform().vibrate(100);
        } else {
            if (current >= kDeific && value >= kDeific) {
                // A slot at 67108864 becomes 67108865. Refinement pays no gold or charm income,
                // trains no mount and raises no demand.
                current += 1; // a Deific item refines the Deific slot
            } else {
                payCharmIncome(value);
                // With value 256, 2 GoldCharms, 1 MGoldCharms and a multiplier of 1 this is 256 +
                // 20 + 100 + 25 = 401, as 256 / 10 is cut to 25.
                const qint64 gold =
                    (value + 10 * GoldCharms + 100 * MGoldCharms + value / 10 * MGoldCharms) *
                    links_->windfallMultiplier();
                Gold += gold;
                links_->TrainMount(value);
                // As with gifts, only the wording differs: the gold above is paid even when the
                // line says the item was given away.
                const bool given = rng().randi_range(0, 499) == 0 && !lowerPlayers_.isEmpty();
                if (!given) {
                    log.appendIf(filters.SellingGear, QStringLiteral("\nSold ") + item +
                                                          QStringLiteral(" for [color=yellow]") +
                                                          QString::number(gold) +
                                                          QStringLiteral(" gold[/color]"));
                } else if (filters.Trading == 1) {
                    rng().shuffle(lowerPlayers_);
                    log.appendText(QStringLiteral("\nGave ") + item + QStringLiteral(" to ") +
                                   tradePartnerText(lowerPlayers_.first()) + u'!');
                }
                links_->DemandUp(value);
                // Two further calls on top of the one above, so a lucky sale raises demand three
                // times.
                if (ActivePet == u"Warbler" && petChance(1.5)) {
                    links_->DemandUp(value);
                    links_->DemandUp(value);
                    log.appendIf(filters.PetActivation,
                                 QStringLiteral("\nWarbler further appeases the Crucible"));
                }
            }
            // Reached by both sale and refinement, never by an upgrade.
            afterSaleOrRefinement(value);
        }
    }

    // 6. Particles in the roll's colour, whatever the outcome.
    ParticleEmitter& particles = gearParticles();
    // The emitter does not refuse a second start itself, so the check stands here. The colour is
    // set before start() because the burst is emitted in it.
    if (!particles.emitting() && links_->gearParticles())
        if (const auto colour = loot::particleColour(roll, Location)) {
            particles.setModulate(*colour);
            particles.start();
        }
}

// ActivePet holds one name, so at most one branch applies. A failed chance roll returns without
// touching any state.
void GameManager::afterSaleOrRefinement(qint64 value) {
    const LootLogFiltering& filters = lootLogFiltering();
    LootLog& log = lootLog();
    if (ActivePet == u"Timberwolf") {
        if (!petChance(3)) return;
        // Divides by 100 where the sale divides by 10 and has no flat MGoldCharms part: value 256,
        // 2 GoldCharms, 1 MGoldCharms and a multiplier of 1 give 256 + 20 + 2 = 278, on top of any
        // sale.
        const qint64 gold =
            (value + 10 * GoldCharms + value / 100 * MGoldCharms) * links_->windfallMultiplier();
        Gold += gold;
        log.appendIf(filters.PetActivation,
                     QStringLiteral("\nTimberwolf granted an additional [color=yellow]") +
                         QString::number(gold) + QStringLiteral(" gold[/color]"));
    } else if (ActivePet == u"Scorpion" && ScorpionFrenzy == 1) {
        if (!petChance(1)) return;
        log.appendIf(filters.PetActivation,
                     QStringLiteral("\nScorpion sends you into a FRENZY for 30s"));
        // Leaving state 1 keeps later sales from triggering the frenzy again until something sets
        // it back.
        ScorpionFrenzy = 2;
        ScorpionTimer().start();
    } else if (ActivePet == u"Treant" && TreantActive == 0) {
        if (!petChance(4)) return;
        log.appendIf(filters.PetActivation,
                     QStringLiteral("\nTreant doubles your Town power for 1 cycle"));
        // While this is 1 the branch is skipped, so the effect cannot stack.
        TreantActive = 1;
    }
}

void GameManager::gatherYield(qint64 amount) {
    // Location must name a gathering ground, since the pointer is used unchecked. RollLoot calls
    // this only after isGatheringGround, which applies the same test. A ground without a resource
    // member pays into the "Empty" souls.
    const Place* ground = loot::gatheringYield(Location);
    (ground->resource ? this->*ground->resource : Souls[QStringLiteral("Empty")]) += amount;
    payCharmIncome(amount);
    lootLog().appendIf(lootLogFiltering().Gathering, u'\n' + ground->yieldBefore +
                                                         engine::shortNumber(amount) +
                                                         ground->yieldAfter);
}

} // namespace core
