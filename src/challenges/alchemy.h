#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/label.h"
#include "engine/rich_label.h"
#include "engine/spin_box.h"

namespace core {
class GameManager;
}

namespace challenges {

// The alchemy panel "Canvas/Alchemy": turns an amount of wood, herbs or ore and as much
// mana into as much gold. The Bunny may spare half of the mana.
class Alchemy : public engine::Panel {
    Q_OBJECT
public:
    // The "all" button asks for more than anyone holds; the maximum pulls it down.
    static constexpr qint64 kAll = 9999999999999999;

    Alchemy(core::GameManager& root, engine::Node* canvas);

    QString Selected = QStringLiteral("Wood"); // "Wood", "Herbs" or "Ore"

    void _on_wood_a_button_pressed();
    void _on_herb_a_button_pressed();
    void _on_ore_a_button_pressed();
    void _on_alchemy_button_pressed();

    // The amount buttons.
    void _on_button_pressed() { setAmount(kAll); }
    void _on_button_11_pressed() { addAmount(10000); }
    void _on_button_4_pressed() { addAmount(1000000); }
    void _on_button_3_pressed() { addAmount(10000000); }
    void _on_button_2_pressed() { addAmount(100000000); }
    void _on_button_5_pressed() { addAmount(1000000000); }
    void _on_button_6_pressed() { addAmount(10000000000); }
    void _on_button_7_pressed() { addAmount(100000000000); }
    void _on_button_10_pressed() { addAmount(1000000000000); }
    void _on_button_8_pressed() { setAmount(0); }

    // The whole amount in the box.
    qint64 amount() const;
    // The most that can be converted of the selected resource now.
    qint64 maximum() const;

    engine::RichLabel* WoodLabel;
    engine::RichLabel* HerbsLabel;
    engine::RichLabel* OreLabel;
    engine::RichLabel* GoldLabel;
    engine::RichLabel* ManaLabel;
    engine::Control* Arrows;
    engine::Button* WoodAButton;
    engine::Button* HerbAButton;
    engine::Button* OreAButton;
    engine::SpinBox* SpinBox;
    engine::Label* Suffix; // the box's suffix text
    engine::Button* AlchemyButton;

private:
    void frameUpdate();
    void select(const QString& resource, QPointF arrows);
    void setAmount(qint64 value);
    void addAmount(qint64 step) { setAmount(amount() + step); }
    void refreshMaximum();
    qint64& selectedResource() const;

    core::GameManager& root_;
};

} // namespace challenges
