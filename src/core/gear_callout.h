#pragma once

#include "engine/rich_label.h"

namespace core {

class GameManager;

// The caption of one gear slot on the main screen: tier, slot and value, refreshed every
// frame from Slots[Type].
class GearCallout : public engine::RichLabel {
    Q_OBJECT
public:
    GearCallout(GameManager& root, const QString& type, QObject* parent);

    const QString Type;

    void refresh();

private:
    GameManager& root_;
    qint64 shown_ = 0; // the value the caption last showed; 0 matches no tier
};

} // namespace core
