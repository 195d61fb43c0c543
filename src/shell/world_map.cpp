/*
 * Runs the map panel: its travel buttons, the price and purchase of dungeon keys, and the move to
 * another place. The store's key buttons are wired here too, so a purchase starts in the store, is
 * worked out in buyKeys and ends by refreshing the store's buttons and prices. Travel copies the
 * chosen place's values into the game state, changes the scenery and slides the map out. Several
 * handler and price arrays are matched to tables by index, so their orders must agree.
 */
#include "shell/world_map.h"

#include "challenges/dungeon_table.h"
#include "challenges/dungeons.h"
#include "core/game_manager.h"
#include "economy/store.h"
#include "engine/sprite.h"
#include "engine/timer.h"
#include "shell/location_tabs.h"
#include "shell/neighbours.h"

#include <algorithm>

namespace shell {

namespace {
// Travel makes the automatic save come every two minutes.
constexpr double kTravelSavePeriod = 120;
} // namespace

WorldMap::WorldMap(core::GameManager& root, engine::Node* parent)
    : engine::Panel(QStringLiteral("Map"), parent), LocationContainer(new LocationTabs(root, this)),
      LowTier(new engine::Control(QStringLiteral("Low Tier"), LocationContainer)),
      HighTier(new challenges::Dungeons(root, *this, LocationContainer)), root_(root) {
    using Handler = void (WorldMap::*)();
    // Paired by index with openLocations(): the order must match, and a seventh location would
    // read past the end of this array.
    const Handler openHandlers[] = {
        &WorldMap::_on_hills_button_pressed,   &WorldMap::_on_forest_button_pressed,
        &WorldMap::_on_lake_button_pressed,    &WorldMap::_on_desert_button_pressed,
        &WorldMap::_on_volcano_button_pressed, &WorldMap::_on_void_button_pressed};
    for (int i = 0; i < openLocations().size(); ++i) {
        // Closed until the map's opener finds the region bought.
        auto* b = new engine::Button(openLocations()[i].control, LowTier);
        b->setDisabled(true);
        b->setText(openLocations()[i].name);
        new engine::Sprite(QStringLiteral("Sprite"), b);
        new engine::Sprite(QStringLiteral("Sprite2"), b);
        // findChildren also searches deeper levels, but at this point the button holds just the
        // two sprites made above.
        for (auto* decoration : b->findChildren<engine::Sprite*>())
            decoration->hide();
        connect(b, &engine::Button::pressed, this, openHandlers[i]);
    }
    const Handler dungeonHandlers[] = {
        &WorldMap::_on_tower_map_button_pressed, &WorldMap::_on_citadel_map_button_pressed,
        &WorldMap::_on_sanctum_map_button_pressed, &WorldMap::_on_frigid_throne_map_button_pressed};
    // Only the first four rows of the dungeon table are given a map button handler, though the
    // price and store arrays below have six places.
    for (int i = 0; i < 4; ++i)
        connect(HighTier->mapButton(challenges::dungeonTable()[i]), &engine::Button::pressed, this,
                dungeonHandlers[i]);
    // The store is looked up straight away, so it has to be on the canvas before the map is built
    // for its key buttons to work.
    connectStore();
}

engine::Button* WorldMap::lowTierButton(const QString& control) const {
    return LowTier->find<engine::Button>(control);
}

void WorldMap::connectStore() {
    auto* store = root_.canvas()->require<economy::Store>(QStringLiteral("Store"));
    if (!store) return;
    using Handler = void (WorldMap::*)();
    // In the row order of the dungeon table, six at most; a row added there needs a handler here
    // and a price in keyCost.
    const Handler handlers[] = {
        &WorldMap::_on_country_side_button_pressed,  &WorldMap::_on_citadel_button_pressed,
        &WorldMap::_on_sanctum_button_pressed,       &WorldMap::_on_frigid_throne_button_pressed,
        &WorldMap::_on_noxious_spire_button_pressed, &WorldMap::_on_ancient_rise_button_pressed};
    const auto& dungeons = challenges::dungeonTable();
    for (int i = 0; i < dungeons.size(); ++i)
        connect(store->keyButton(dungeons[i].storeButton), &engine::Button::pressed, this,
                handlers[i]);
}

// Returns a reference so that resetKeyCosts can write through it. The match is by name, and a
// dungeon that is not in the table would reach Q_UNREACHABLE, which is undefined behaviour.
qint64& WorldMap::keyCost(const challenges::DungeonInfo& dungeon) {
    qint64* costs[] = {&TowerKeyCost,   &CitadelKeyCost, &SanctumKeyCost,
                       &GlacialKeyCost, &NoxiousKeyCost, &AncientKeyCost};
    const auto& table = challenges::dungeonTable();
    for (int i = 0; i < table.size(); ++i)
        if (table[i].name == dungeon.name) return *costs[i];
    Q_UNREACHABLE();
}

// Changes the prices alone; the store's buttons keep their state until RefreshButtons runs.
void WorldMap::resetKeyCosts() {
    for (const challenges::DungeonInfo& d : challenges::dungeonTable())
        keyCost(d) = d.baseKeyCost;
}

void WorldMap::RefreshButtons() {
    auto* store = root_.canvas()->require<economy::Store>(QStringLiteral("Store"));
    if (!store) return;
    // An owned region's button is only ever disabled here, never enabled again, whereas the key
    // buttons below are set both ways.
    for (const Region& r : regionTable())
        if (root_.*r.flag == 1) store->regionButton(r.name)->setDisabled(true);
    const qint64 amount = store->BuyAmount;
    // A key costs the same amount of each of the four resources, so the scarcest one decides. With
    // 500, 120, 300 and 900 in stock and a price of 50, two keys need 100 and are allowed, five
    // need 250 and are not.
    const qint64 least = std::min({root_.Gold, root_.Wood, root_.Herbs, root_.Ore});
    for (const challenges::DungeonInfo& d : challenges::dungeonTable()) {
        const qint64 cost = keyCost(d);
        // kMaxAmount stands for as many as possible and is no count to multiply by; being able to
        // pay for one key is enough.
        const bool affordable =
            amount == economy::Store::kMaxAmount ? least >= cost : least >= cost * amount;
        store->keyButton(d.storeButton)->setDisabled(!affordable);
    }
}

void WorldMap::buyKeys(int index) {
    const challenges::DungeonInfo& d = challenges::dungeonTable()[index];
    auto* store = root_.canvas()->require<economy::Store>(QStringLiteral("Store"));
    const qint64 amount = store ? store->BuyAmount : 1;
    const qint64 cost = keyCost(d);
    const qint64 least = std::min({root_.Gold, root_.Wood, root_.Herbs, root_.Ore});
    qint64 bought = 0;
    // A fixed amount is bought whole or not at all. At the maximum setting, 120 of the scarcest at
    // a price of 50 gives 120 / 50 = 2 keys and leaves 20. The test for a positive price keeps the
    // division from dividing by zero.
    if (amount != economy::Store::kMaxAmount) {
        if (least >= cost * amount) bought = amount;
    } else if (cost > 0) {
        bought = least / cost;
    }
    if (bought > 0) {
        // d.keys is a pointer to a GameManager member, so this raises that dungeon's own key
        // count. No resource falls below zero, since bought never costs more than the scarcest
        // holds.
        root_.*d.keys += bought;
        for (qint64* resource : {&root_.Gold, &root_.Wood, &root_.Herbs, &root_.Ore})
            *resource -= cost * bought;
    }
    // Run after the spending, because the smaller stock may no longer pay for keys that were
    // affordable before.
    RefreshButtons();
    if (store) store->UpdateKeyPrices();
}

void WorldMap::LastLocation(const QString& name) {
    root_.LastLocation = name;
}

void WorldMap::travelTo(const QString& name) {
    // An unknown name changes nothing, and the map stays where it is.
    if (const Place* place = placeNamed(name)) travel(*place);
}

void WorldMap::travel(const Place& place) {
    // Choosing the current place skips all of this and just closes the map. The key check comes
    // before the first change, so a refused trip leaves the state untouched and the map open.
    if (root_.Location != place.name) {
        // Every full bar in a dungeon spends a key; without one there is nothing to spend.
        if (const auto* dungeon = challenges::dungeonNamed(place.name);
            dungeon && root_.*dungeon->keys <= 0)
            return;
        // The countdown under way runs on; the new period applies from its next cycle.
        if (auto* saveTimer = root_.find<engine::Timer>(QStringLiteral("SaveTimer")))
            saveTimer->setWaitTime(kTravelSavePeriod);
        if (place.setsLastLocation) LastLocation(place.name);
        // Progress gathered against the old place's workload must not count towards the new one.
        root_.Progress = 0;
        if (auto* bg = root_.canvas()->find<engine::Sprite>(QStringLiteral("BackgroundSprite"))) {
            bg->setTexture(place.picture);
            bg->setModulate(place.backgroundTint);
        }
        root_.Location = place.name;
        root_.Workload = place.workload;
        root_.CharmChance = place.charmChance;
        root_.MaxRarityRoll = place.maxRarityRoll;
        if (auto* bar = root_.canvas()->require<engine::Control>(QStringLiteral("ProgressBar")))
            bar->setModulate(place.barTint);
        callNeighbour(root_.canvas()->find(QStringLiteral("Monolith")), "Glow");
    }
    // Straight past the panel switcher, which still counts the map as its open panel.
    root_.loop().slidePosition(this, kClosed, engine::Easing::InOut);
}

} // namespace shell
