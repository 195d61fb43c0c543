/*
 * Builds the labels and icons of the stats area under fixed object names and leaves their contents
 * to the root. The names matter, because toolIcon finds its sprite by name and not through the
 * members.
 */
#include "core/character_stats.h"

namespace core {

namespace {
engine::RichLabel* caption(const char* name, QObject* parent) {
    return new engine::RichLabel(QString::fromLatin1(name), parent);
}
engine::Sprite* icon(const char* name, const char* texture, QObject* parent) {
    auto* s = new engine::Sprite(QString::fromLatin1(name), parent);
    s->setTexture(QString::fromLatin1(texture));
    return s;
}
} // namespace

CharacterStats::CharacterStats(QObject* parent)
    : engine::Panel(QStringLiteral("CharacterStats"), parent), TownCrit(caption("TownCrit", this)),
      TownPower(caption("TownPower", this)), TownRate(caption("TownRate", this)),
      Gear(caption("Gear", this)), Souls(caption("Souls", this)), Mana(caption("Mana", this)),
      Gold(caption("Gold", this)), Wood(caption("Wood", this)), Herbs(caption("Herbs", this)),
      Ore(caption("Ore", this)), DungeonKeyCallout(caption("DungeonKeyCallout", this)),
      GoldIcon(icon("GoldIcon", "assets/goldicon.png", this)),
      ShovelIcon(icon("ShovelIcon", "assets/shovel.png", this)),
      AxeIcon(icon("AxeIcon", "assets/axe.png", this)),
      WandIcon(icon("WandIcon", "assets/wand.png", this)),
      PickaxeIcon(icon("PickaxeIcon", "assets/pickaxe.png", this)),
      VesselIcon(icon("VesselIcon", "assets/vessel.png", this)) {
    // Stays hidden until the root's refreshDungeonKeys finds the player in a dungeon.
    DungeonKeyCallout->hide();
}

// Searches direct children only and gives nullptr when no icon has that name, so a sprite renamed
// in the constructor is no longer found here.
engine::Sprite* CharacterStats::toolIcon(const QString& tool) const {
    return findChild<engine::Sprite*>(tool + QStringLiteral("Icon"), Qt::FindDirectChildrenOnly);
}

} // namespace core
