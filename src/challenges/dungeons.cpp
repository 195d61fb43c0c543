/*
 * Builds one map button per table row and keeps it current from a per-frame callback. Gear and
 * keys act separately: gear at a row's threshold in every slot shows the decorations and the
 * store's key button, while the key count sets the caption and whether the map button can be
 * pressed. A dungeon's button, store button and last shown count share its table index across
 * three lists.
 */
#include "challenges/dungeons.h"

#include "challenges/dungeon_table.h"
#include "core/game_manager.h"
#include "economy/store.h"
#include "engine/sprite.h"
#include "shell/gear_checks.h"
#include "shell/locations.h"
#include "shell/world_map.h"

namespace challenges {

Dungeons::Dungeons(core::GameManager& root, shell::WorldMap& map, QObject* parent)
    : engine::Control(QStringLiteral("High Tier"), parent), root_(root), map_(map) {
    // The store has to be on the canvas before this runs, since its key buttons are fetched just
    // once, here.
    auto* store = root.canvas()->require<economy::Store>(QStringLiteral("Store"));
    for (const DungeonInfo& d : dungeonTable()) {
        auto* b = new engine::Button(d.mapButton, this);
        b->setDisabled(true);
        // The three deepest stay out of sight until the gear first reaches them.
        b->setVisible(d.gearThreshold < 262144);
        for (const QString& decoration : d.decorations)
            (new engine::Sprite(decoration, b))->hide();
        buttons_.append(b);
        storeButtons_.append(store ? store->keyButton(d.storeButton) : nullptr);
        // -1 differs from a count of zero, so the first frame writes the caption even without
        // keys.
        shownKeys_.append(-1);
    }
    BuyKeysButton = new engine::Button(QStringLiteral("BuyKeysButton"), this);
    BuyKeysButton->setText(QStringLiteral("Buy Keys"));
    // Rows 4 and 5 are Noxious Spire and Ancient Rise; a row inserted before them would tie these
    // handlers to the wrong buttons.
    connect(mapButton(dungeonTable()[4]), &engine::Button::pressed, this,
            &Dungeons::_on_noxious_spire_map_button_pressed);
    connect(mapButton(dungeonTable()[5]), &engine::Button::pressed, this,
            &Dungeons::_on_ancient_rise_map_button_pressed);
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

engine::Button* Dungeons::mapButton(const DungeonInfo& dungeon) const {
    return find<engine::Button>(dungeon.mapButton);
}

void Dungeons::frameUpdate() {
    const auto& table = dungeonTable();
    for (int i = 0; i < table.size(); ++i) {
        const DungeonInfo& d = table[i];
        engine::Button* b = buttons_[i];
        const bool open = shell::allSlotsAtLeast(root_, d.gearThreshold);
        // Decorations follow the gear both ways and hide again when it falls back, unlike the map
        // button.
        for (QObject* child : b->children())
            if (auto* decoration = qobject_cast<engine::Sprite*>(child))
                decoration->setVisible(open);
        if (storeButtons_[i]) storeButtons_[i]->setVisible(open);
        // Once shown, a deep dungeon's button stays, also if the gear falls back.
        if (open) b->show();

        const qint64 keys = root_.*d.keys;
        if (keys != shownKeys_[i]) {
            shownKeys_[i] = keys;
            b->setText(
                QStringLiteral("%1\nBest Loot - %2\nKeys: %3").arg(d.name, d.bestTier).arg(keys));
        }
        // Keys alone decide: a player holding keys may enter below the gear threshold.
        b->setDisabled(keys <= 0);
    }
}

void Dungeons::_on_noxious_spire_map_button_pressed() {
    map_.travel(*shell::placeNamed(QStringLiteral("Noxious Spire")));
}

void Dungeons::_on_ancient_rise_map_button_pressed() {
    map_.travel(*shell::placeNamed(QStringLiteral("Ancient Rise")));
}

} // namespace challenges
