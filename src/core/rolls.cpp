// The side rolls of every loot roll (pets, charms, titles, Chronos), the town's token roll,
// the end of a scorpion frenzy and the return from a dungeon without keys.
#include "core/auto_grinder.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/loot_tables.h"
#include "core/pet_roster.h"
#include "core/sound_player.h"
#include "engine/button.h"

#include <algorithm>

namespace core {

// One draw decides everything here: on a miss there is no quest step, no pet and no title check.
void GameManager::RollPet() {
    const LootLogFiltering& filters = lootLogFiltering();
    qint64 top = 2500;
    // The pet's name is tested first, so the chance is drawn only while the Corgi is active.
    const bool corgiHelped = ActivePet == u"Magma Corgi" && petChance(2);
    if (corgiHelped) {
        top = 2250;
        lootLog().appendIf(filters.PetActivation,
                           QStringLiteral("\nMagma Corgi looks for a friend"));
    }
    // Both ends of the range can come up, so the odds are 1 in 2501, or 1 in 2251 with the Corgi's
    // help.
    if (rng().randi_range(0, top) != 0) return;

    // At stage 0 a winning roll starts the quest 1 time in 51; at stage 1 it brings a shard. The
    // two are exclusive, so the roll that starts the quest gives no shard yet. At other stages
    // nothing happens here.
    if (BeastialQuest == 0) {
        if (rng().randi_range(0, 50) == 0) links_->BeastialQuestStart();
    } else if (BeastialQuest == 1) {
        ++BeastialShards;
        Notify(QStringLiteral("Shard"),
               QStringLiteral("[center][color=green]\nBeastial Shard[/color]\nFound!"));
        lootLog().appendIf(
            filters.QuestShards,
            QStringLiteral("\n[pulse freq=1.0 color=#ffffff40 ease=-2.0][color=green]"
                           "You found 1 Beastial Shard\nYou now have ") +
                QString::number(BeastialShards) +
                QStringLiteral(" Beastial Shards.[/color][/pulse]"));
        // Tested after the count goes up, so the fifth shard itself finishes the quest.
        if (BeastialShards >= 5) links_->BeastialQuestFinish();
    }

    // The pet supplies the ownership flag, the place supplies the log name and the sale price.
    // Both must be found for anything to be granted or sold.
    const pets::Pet* pet = pets::petOfLocation(Location);
    const Place* here = loot::locationPet(Location);
    if (pet && here) {
        // This pet is one of a kind, so its log lines go without "a Rare" and "a".
        const bool theLast = pet->flag == &GameState::TheLast;
        const QString name = QStringLiteral("[color=cornflowerblue]") + here->petLogName +
                             QStringLiteral("[/color]");
        // A reference into this game state: setting it to 1 below is what grants the pet.
        qint64& owned = pet->owned(*this);
        if (owned == 0) {
            owned = 1;
            Notify(QStringLiteral("Pet"), pets::petEarnedText(*pet));
            lootLog().appendIf(filters.NewPet, (theLast ? QStringLiteral("\nYou found ")
                                                        : QStringLiteral("\nYou found a Rare ")) +
                                                   name);
            if (PetSound == 1) NewPet().play();
            if (links_->petVibration()) platform().vibrate(500);
        } else {
            // GoldCharms are added to either price. With 30 of them a second Toad brings 6400 + 30
            // = 6430 gold; a second Beaver at a Power of 5000 brings 5030.
            const qint64 gold = (here->petSaleGold < 0 ? Power : here->petSaleGold) + GoldCharms;
            Gold += gold;
            lootLog().appendIf(
                filters.DuplicatePet,
                (theLast ? QStringLiteral("\nYou sold ") : QStringLiteral("\nYou sold a ")) + name +
                    QStringLiteral(" for [color=yellow]") + QString::number(gold) +
                    QStringLiteral(" gold[/color]"));
        }
    }
    if (corgiHelped) lootLog().appendText(QStringLiteral("\nCorgi loves her new friend."));
    // Comes after the flag is set, so a pet won by this roll already counts towards the titles.
    PetTitle();
}

// Counts the flags afresh each time, so there is no separate counter to keep in step with them.
void GameManager::PetTitle() {
    qint64 count = 0;
    for (const pets::Pet& pet : pets::roster())
        if (pet.countsForTitles() && pet.owned(*this) == 1) ++count;
    for (const loot::CountTitle& title : loot::petCountTitles()) {
        // A key that is absent from Titles reads as 0, not earned. The loop goes on after a title,
        // so one call can award several if the count has passed more than one threshold.
        if (count < title.atLeast || Titles.value(title.key) != 0) continue;
        Titles[title.key] = 1;
        Notify(QStringLiteral("Title"), QStringLiteral("[center][color=") + title.colour +
                                            QStringLiteral("]\n") + title.shownName +
                                            QStringLiteral("[/color]\nTitle Earned!"));
        lootLog().appendIf(lootLogFiltering().GainTitle,
                           QStringLiteral("\nGained [color=") + title.colour + u']' +
                               title.shownName + QStringLiteral("[/color]") + title.lineEnd);
    }
}

// Chance is the top of the draw, not a percentage: a larger value makes charms rarer. A Chance of
// 99 means 1 in 100.
void GameManager::RollCharm(qint64 Chance) {
    const LootLogFiltering& filters = lootLogFiltering();
    const bool monolithHere = Location == links_->monolithLocation();
    // The monolith can only improve the odds: a Chance of 99 drops to 20, or 1 in 21, while a
    // Chance of 10 stays at 10.
    qint64 top = monolithHere ? std::min<qint64>(20, Chance) : Chance;
    // The Toad halves the location's own odds, so it replaces the monolith's cap.
    const bool toadHelped = ActivePet == u"Toad" && petChance(1);
    if (toadHelped) {
        // A whole division, so a Chance of 25 gives 12, or 1 in 13.
        top = Chance / 2;
        lootLog().appendIf(filters.PetActivation, QStringLiteral("\nToad looks for a charm"));
    }
    // The winning number is the top itself, so the draw has to use the same top as the comparison.
    if (rng().randi_range(0, top) != top) return;
    if (monolithHere) lootLog().appendText(QStringLiteral("\nThe Monolith points the way"));
    if (toadHelped)
        lootLog().appendIf(filters.PetActivation, QStringLiteral(", and he found one!"));
    // Draws 1 to 5 and shifts to the indices 0 to 4, each equally likely. The charm list must hold
    // at least five entries.
    const loot::Charm& charm = loot::charms().at(qsizetype(rng().randi_range(1, 5) - 1));
    // The charm names its counter as a member pointer, so no switch over the five kinds is needed.
    ++(this->*charm.counter);
    lootLog().appendIf(filters.GainingCharms, u'\n' + charm.line);
}

// A single slot below the threshold holds a title back. Slots has to be filled beforehand, because
// all_of also holds for an empty range. An earned title is not taken back here when gear gets
// worse.
void GameManager::CheckGearTitle() {
    for (const loot::CountTitle& title : loot::gearTitles()) {
        if (Titles.value(title.key) != 0) continue;
        const bool earned = std::all_of(Slots.begin(), Slots.end(), [&](const auto& slot) {
            return slot.second >= title.atLeast;
        });
        if (!earned) continue;
        Titles[title.key] = 1;
        Notify(QStringLiteral("Title"), QStringLiteral("[center][color=") + title.colour +
                                            QStringLiteral("]\n") + title.shownName +
                                            QStringLiteral("[/color]\nTitle Earned!"));
        lootLog().appendIf(lootLogFiltering().GainTitle,
                           QStringLiteral("\nGained [color=") + title.colour + u']' +
                               title.shownName + QStringLiteral("[/color]") + title.lineEnd);
    }
}

void GameManager::RollChronos() {
    if (!petChance(1)) return;
    // The flag, the shorter delay and the timer belong together: the flag and the delay are not
    // put back here.
    ChronosActive = 1;
    autoGrinder().Delay = AutoGrinder::kChronosDelay;
    autoGrinder().ChronosTimer->start();
    lootLog().appendIf(lootLogFiltering().PetActivation,
                       QStringLiteral("\nChronos speeds up time for 10s"));
}

// Each pair of buildings takes one number out of the draw. With none the odds are 1 in 229; with
// 100 the top is 228 - 50 = 178, so 1 in 179.
void GameManager::RollToken() {
    const qint64 buildings = Stockpiles + Armories;
    qint64 draw = rng().randi_range(0, 228 - buildings / 2);
    if (ActivePet == u"Bane Beetle" && petChance(2)) {
        // Replaces the first draw rather than adding to it. With 100 buildings the top is 114 - 25
        // = 89, so 1 in 90.
        draw = rng().randi_range(0, 114 - buildings / 4);
        lootLog().appendIf(lootLogFiltering().PetActivation,
                           QStringLiteral("\nBane Beetle looks for a Wheel Token"));
    }
    if (draw != 0) return;
    links_->addWheelToken();
    // The token line carries a break of its own, so it stands after an empty line.
    lootLog().appendIf(lootLogFiltering().WheelTokens, QStringLiteral("\n\nGained 1 Wheel Token"));
}

// The value without a frenzy is 1, not 0.
void GameManager::_on_scorpion_timer_timeout() {
    ScorpionFrenzy = 1;
    lootLog().appendText(QStringLiteral("\nYour scorpion frenzy ends"));
}

// Should the button not be found, no travel happens but the log line still appears.
void GameManager::ResetLocation() {
    // Back exactly as the player would travel: by that place's travel button.
    if (auto* travel = require<engine::Button>(loot::travelButtonPath(LastLocation)))
        travel->press();
    lootLog().appendText(QStringLiteral("\n[color=red]No Dungeon Keys remaining![/color]"));
}

// Nothing calls it: the first rarity quest's shards would come from the Hills.
void GameManager::QuestShardRoll() {
    if (Location != u"Hills" || !links_->commonShardWanted()) return;
    if (rng().randi_range(0, 4) != 0) return;
    links_->addCommonShard();
    lootLog().appendIf(lootLogFiltering().QuestShards,
                       QStringLiteral("\n[color=lightgreen]You find a Mucin Shard.[/color]"));
}

} // namespace core
