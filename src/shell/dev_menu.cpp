/*
 * Fills the developer menu's choice lists and applies the chosen values to the game state.
 * Selection handlers only remember a choice, and the button handlers then write it through the
 * root. Lists and targets are tied together by position: an item's index in a list picks the
 * variable at the same index in resourceTarget, priceTarget or flagTarget. The reset button works
 * apart from these, deleting old local files and asking for a reload.
 */
#include "shell/dev_menu.h"

#include "account/data_folder.h"
#include "account/save_manager.h"
#include "account/save_upload.h"
#include "challenges/bosses.h"
#include "challenges/crucible.h"
#include "core/game_manager.h"

#include <array>

namespace shell {

namespace {

// The rarity ladder from no gear up, then a thousand times the ladder's developer value.
constexpr std::array<qint64, 15> kTiers{1,       4,       16,       64,       256,
                                        1024,    4096,    16384,    65536,    262144,
                                        1048576, 4194304, 16777216, 67108864, 999999999999LL};
// The positions are the indexes _on_resources_2_item_selected receives, so index 3 selects 100000.
constexpr std::array<qint64, 7> kAmounts{1,        10,           1000,           100000,
                                         10000000, 1000000000LL, 1000000000000LL};

// Keeps the order of the values, so an index in the shown list is also an index into the array.
// The auto parameter lets one function serve both array sizes.
QStringList numbers(const auto& values) {
    QStringList out;
    for (qint64 v : values)
        out << QString::number(v);
    return out;
}

} // namespace

const QStringList DevMenu::kOldFiles{QStringLiteral("Brimvale.save"),
                                     QStringLiteral("BrimvaleBossVars.save"),
                                     QStringLiteral("BrimvaleCrucVars.save")};

DevMenu::DevMenu(core::GameManager& root, engine::Node* debugMenu)
    : engine::Node(QStringLiteral("DevMenu"), debugMenu), root_(root) {}

// These texts do more than label the choice: the chosen one becomes the key into root_.Slots.
// "All" is the exception, a word that _on_gear_button_pressed tests for.
QStringList DevMenu::slotItems() {
    return {QStringLiteral("Helmet"),   QStringLiteral("Chest"), QStringLiteral("Legs"),
            QStringLiteral("Gloves"),   QStringLiteral("Boots"), QStringLiteral("Cape"),
            QStringLiteral("Necklace"), QStringLiteral("Ring"),  QStringLiteral("Sword"),
            QStringLiteral("Shield"),   QStringLiteral("All")};
}
QStringList DevMenu::tierItems() {
    return numbers(kTiers);
}
QStringList DevMenu::amountItems() {
    return numbers(kAmounts);
}
// The order must match resourceTarget. Items 7 and 8, the two costs, are served by priceTarget
// instead, since they are doubles.
QStringList DevMenu::resourceItems() {
    return {QStringLiteral("Gold"),         QStringLiteral("Wood"),
            QStringLiteral("Ore"),          QStringLiteral("Herbs"),
            QStringLiteral("Mana"),         QStringLiteral("Armories"),
            QStringLiteral("Mills"),        QStringLiteral("ArmoryCost"),
            QStringLiteral("MillCost"),     QStringLiteral("TowerKeys"),
            QStringLiteral("CitadelKeys"),  QStringLiteral("SanctumKeys"),
            QStringLiteral("DemandCurrent")};
}
// The order must match flagTarget: the first 17 items are flags of the root, the last 9 are
// trophies kept by the bosses panel.
QStringList DevMenu::flagItems() {
    return {QStringLiteral("Forest"),
            QStringLiteral("Lake"),
            QStringLiteral("Desert"),
            QStringLiteral("Volcano"),
            QStringLiteral("Void"),
            QStringLiteral("Timberwolf"),
            QStringLiteral("Treant"),
            QStringLiteral("Toad"),
            QStringLiteral("Scorpion"),
            QStringLiteral("FlamingCorgi"),
            QStringLiteral("ArcaneWisp"),
            QStringLiteral("Squirrel"),
            QStringLiteral("Beaver"),
            QStringLiteral("RockGolem"),
            QStringLiteral("Imp"),
            QStringLiteral("EnchantedBook"),
            QStringLiteral("Phoenix"),
            QStringLiteral("SnorgTrophy"),
            QStringLiteral("SpindlerTrophy"),
            QStringLiteral("LeviathanTrophy"),
            QStringLiteral("DuneWormTrophy"),
            QStringLiteral("MagcrashTrophy"),
            QStringLiteral("FacelessTrophy"),
            QStringLiteral("NecrotisTrophy"),
            QStringLiteral("TyrantKingTrophy"),
            QStringLiteral("ArmageddumTrophy")};
}
// Each text equals its own index, which is why _on_resources_5_item_selected can store the index
// as the value.
QStringList DevMenu::valueItems() {
    return {QStringLiteral("0"), QStringLiteral("1")};
}

// Deletes the old files before either signal goes out, so whoever reloads no longer finds them.
// Without an upload object there is no folder to reach, and only this menu's own signal is sent.
void DevMenu::_on_reset_button_pressed() {
    if (account::SaveUpload* upload = root_.saveUpload()) {
        const account::DataFolder& folder = upload->saves().folder();
        for (const QString& name : kOldFiles)
            folder.remove(name); // a missing file is simply skipped
        // This is the upload object's signal, emitted on its behalf. The menu's signal of the same
        // name follows below.
        emit upload->reloadRequested();
    }
    emit reloadRequested();
}

// An index outside the list, such as -1 for no selection, leaves the earlier choice in place.
void DevMenu::_on_gear_1_item_selected(int index) {
    const QStringList items = slotItems();
    if (index >= 0 && index < items.size()) GearType = items[index];
}

void DevMenu::_on_gear_2_item_selected(int index) {
    if (index >= 0 && index < int(kTiers.size())) GearTier = kTiers[index];
}

// Sets the tier outright and does not add to it. With no slot chosen yet, GearType is empty and
// nothing happens.
void DevMenu::_on_gear_button_pressed() {
    if (GearType == u"All") {
        // Changes only the slots already present in root_.Slots.
        for (auto& slot : root_.Slots)
            slot.second = GearTier;
    } else if (!GearType.isEmpty()) {
        root_.Slots[GearType] = GearTier;
    }
}

void DevMenu::_on_resources_2_item_selected(int index) {
    if (index >= 0 && index < int(kAmounts.size())) ResourceAmount = kAmounts[index];
}

// Tries the whole-number resources first and the fractional prices second. Item 7 gives null from
// resourceTarget, then ArmoryCost from priceTarget. With nothing chosen, -1 gives null from both
// and the press does nothing.
void DevMenu::_on_resources_button_pressed() {
    if (qint64* target = resourceTarget(Resources1))
        *target += ResourceAmount;
    else if (double* price = priceTarget(Resources1))
        *price += double(ResourceAmount);
}

// The index is the value itself, so anything but 0 and 1 is ignored.
void DevMenu::_on_resources_5_item_selected(int index) {
    if (index == 0 || index == 1) LockedToggle = index;
}

// Writes the value instead of adding it, so pressing again changes nothing. Until a value is
// chosen the toggle is 0, which clears the flag.
void DevMenu::_on_unlocks_button_pressed() {
    if (qint64* target = flagTarget(Resources4)) *target = LockedToggle;
}

// Returns a pointer into the live game state, so the caller's write takes effect directly. Null
// means no whole-number resource stands at this index.
qint64* DevMenu::resourceTarget(int item) const {
    core::GameManager& g = root_;
    // The two null entries hold places 7 and 8. Without them TowerKeys would move from 9 to 7 and
    // stop matching resourceItems. Building the table also reaches for the crucible panel,
    // whichever item was chosen.
    qint64* const targets[] = {
        &g.Gold,      &g.Wood,        &g.Ore,         &g.Herbs,
        &g.Mana,      &g.Armories,    &g.Mills,
        nullptr, // the armory price
        nullptr, // the mill price
        &g.TowerKeys, &g.CitadelKeys, &g.SanctumKeys, &g.crucible().DemandCurrent};
    return item >= 0 && item < int(std::size(targets)) ? targets[item] : nullptr;
}

// The literal indexes are the places of ArmoryCost and MillCost in resourceItems and must move
// with them.
double* DevMenu::priceTarget(int item) const {
    if (item == 7) return &root_.ArmoryCost;
    if (item == 8) return &root_.MillCost;
    return nullptr;
}

// Pairs each name in flagItems with its variable. Both the root and the bosses panel are needed
// here, even when the chosen flag belongs to the root.
qint64* DevMenu::flagTarget(int item) const {
    core::GameManager& g = root_;
    challenges::Bosses& b = g.bosses();
    qint64* const targets[] = {&g.Forest,
                               &g.Lake,
                               &g.Desert,
                               &g.Volcano,
                               &g.Void,
                               &g.Timberwolf,
                               &g.Treant,
                               &g.Toad,
                               &g.Scorpion,
                               &g.FlamingCorgi,
                               &g.ArcaneWisp,
                               &g.Squirrel,
                               &g.Beaver,
                               &g.RockGolem,
                               &g.Imp,
                               &g.EnchantedBook,
                               &g.Phoenix,
                               &b.SnorgTrophy,
                               &b.SpindlerTrophy,
                               &b.LeviathanTrophy,
                               &b.DuneWormTrophy,
                               &b.MagcrashTrophy,
                               &b.FacelessTrophy,
                               &b.NecrotisTrophy,
                               &b.TyrantKingTrophy,
                               &b.ArmageddumTrophy};
    // The size comes from the table, so a new entry widens the accepted range by itself. The
    // initial -1 gives null.
    return item >= 0 && item < int(std::size(targets)) ? targets[item] : nullptr;
}

} // namespace shell
