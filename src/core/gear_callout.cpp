#include "core/gear_callout.h"

#include "core/game_manager.h"
#include "core/rarity.h"

namespace core {

GearCallout::GearCallout(GameManager& root, const QString& type, QObject* parent)
    : engine::RichLabel(type + QStringLiteral("Callout"), parent), Type(type), root_(root) {
    root.loop().onFrame(this, [this](double) { refresh(); });
}

void GearCallout::refresh() {
    const qint64 value = root_.Slots.value(Type);
    // The caption depends on the value alone; an unchanged value needs no new text.
    if (value == shown_) return;
    const QString caption = gearCaption(Type, value);
    if (caption.isEmpty()) return; // in no tier: keep what the last tier gave
    shown_ = value;
    setText(caption);
}

} // namespace core
