#include "core/gear_icon.h"

#include "core/game_manager.h"
#include "core/rarity.h"

namespace core {

GearIcon::GearIcon(GameManager& root, const QString& type, QObject* parent)
    : engine::Sprite(type + QStringLiteral("Icon"), parent), Type(type), root_(root) {
    setTexture(QStringLiteral("assets/Icon%1Big.png").arg(type));
    root.loop().onFrame(this, [this](double) { refresh(); });
}

void GearIcon::refresh() {
    if (const RarityTier* tier = rarityTier(root_.Slots.value(Type))) setModulate(tier->tint);
}

} // namespace core
