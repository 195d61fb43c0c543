#include "core/gear_icon.h"

#include "core/game_manager.h"
#include "core/rarity.h"

namespace core {

GearIcon::GearIcon(GameManager& root, const QString& type, QObject* parent)
    : engine::Sprite(type + QStringLiteral("Icon"), parent), Type(type), root_(root) {
    // The large picture of the slot; the loot log shows the small Icon<slot>Big.png inline.
    setTexture(QStringLiteral("assets/%1icon.png").arg(type.toLower()));
    root.loop().onFrame(this, [this](double) { refresh(); });
}

void GearIcon::refresh() {
    if (const RarityTier* tier = rarityTier(root_.Slots.value(Type))) setModulate(tier->tint);
}

} // namespace core
