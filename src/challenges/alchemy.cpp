/*
 * Buttons pick the resource and set the amount in the spin box, and a press of AlchemyButton turns
 * that amount into gold. The panel keeps no stock of its own: it holds the name in Selected, and
 * selectedResource() resolves it to a counter in the game manager. Once a frame frameUpdate()
 * copies the stat texts to the labels and fits the box to what is held. Because a press can come
 * between two frames, the conversion checks the amount against the stock again.
 */
#include "challenges/alchemy.h"

#include "core/character_stats.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"

#include <algorithm>

namespace challenges {

// SpinBox has to be declared before Suffix in the class, since members are built in that order and
// Suffix takes the box as its parent. root_ comes last, so the body works with the root parameter.
Alchemy::Alchemy(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("Alchemy"), canvas),
      WoodLabel(new engine::RichLabel(QStringLiteral("WoodLabel"), this)),
      HerbsLabel(new engine::RichLabel(QStringLiteral("HerbsLabel"), this)),
      OreLabel(new engine::RichLabel(QStringLiteral("OreLabel"), this)),
      GoldLabel(new engine::RichLabel(QStringLiteral("GoldLabel"), this)),
      ManaLabel(new engine::RichLabel(QStringLiteral("ManaLabel"), this)),
      Arrows(new engine::Control(QStringLiteral("Arrows"), this)),
      WoodAButton(new engine::Button(QStringLiteral("WoodAButton"), this)),
      HerbAButton(new engine::Button(QStringLiteral("HerbAButton"), this)),
      OreAButton(new engine::Button(QStringLiteral("OreAButton"), this)),
      SpinBox(new engine::SpinBox(QStringLiteral("SpinBox"), this)),
      Suffix(new engine::Label(QStringLiteral("Suffix"), SpinBox)),
      AlchemyButton(new engine::Button(QStringLiteral("AlchemyButton"), this)), root_(root) {
    // The arrows start where select() puts them for "Wood", the initial value of Selected; change
    // both together.
    Arrows->setPosition({99, 164});
    // Nothing can be entered until refreshMaximum() has raised the limit, at the first frame or
    // amount press.
    SpinBox->setMaxValue(0);
    AlchemyButton->setText(QStringLiteral("Alchemise"));
    connect(WoodAButton, &engine::Button::pressed, this, &Alchemy::_on_wood_a_button_pressed);
    connect(HerbAButton, &engine::Button::pressed, this, &Alchemy::_on_herb_a_button_pressed);
    connect(OreAButton, &engine::Button::pressed, this, &Alchemy::_on_ore_a_button_pressed);
    connect(AlchemyButton, &engine::Button::pressed, this, &Alchemy::_on_alchemy_button_pressed);
    struct AmountButton {
        const char* name;
        const char* text;
        void (Alchemy::*handler)();
    };
    // The numbers in the node names do not follow the amounts ("Button11" is +10k, "Button2" is
    // +100m), so name, caption and handler must be kept together as a row.
    static const AmountButton amounts[] = {
        {"Button", "All", &Alchemy::_on_button_pressed},
        {"Button11", "+10k", &Alchemy::_on_button_11_pressed},
        {"Button4", "+1m", &Alchemy::_on_button_4_pressed},
        {"Button3", "+10m", &Alchemy::_on_button_3_pressed},
        {"Button2", "+100m", &Alchemy::_on_button_2_pressed},
        {"Button5", "+1b", &Alchemy::_on_button_5_pressed},
        {"Button6", "+10b", &Alchemy::_on_button_6_pressed},
        {"Button7", "+100b", &Alchemy::_on_button_7_pressed},
        {"Button10", "+1t", &Alchemy::_on_button_10_pressed},
        {"Button8", "Reset", &Alchemy::_on_button_8_pressed},
    };
    for (const AmountButton& a : amounts) {
        auto* b = new engine::Button(QLatin1String(a.name), this);
        b->setText(QLatin1String(a.text));
        connect(b, &engine::Button::pressed, this, a.handler);
    }
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

// Returns a reference so that the conversion can subtract from the game's own counter. Whatever is
// neither "Herbs" nor "Ore" counts as wood.
qint64& Alchemy::selectedResource() const {
    if (Selected == u"Herbs") return root_.Herbs;
    if (Selected == u"Ore") return root_.Ore;
    return root_.Wood;
}

// Each unit needs one of the resource and one mana, so the scarcer one decides: 500 ore with 300
// mana allows 300. A negative stock gives 0.
qint64 Alchemy::maximum() const {
    return std::max<qint64>(0, std::min(selectedResource(), root_.Mana));
}

qint64 Alchemy::amount() const {
    return qint64(SpinBox->value());
}

// The limit is brought up to date first, because the box may still carry last frame's. With 300
// possible, both "All" and "+10k" end at 300, and a negative value ends at 0.
void Alchemy::setAmount(qint64 value) {
    refreshMaximum();
    SpinBox->setValue(double(std::clamp<qint64>(value, 0, maximum())));
}

void Alchemy::refreshMaximum() {
    SpinBox->setMaxValue(double(maximum()));
    // A lower maximum pulls the amount down with it.
    SpinBox->setValue(SpinBox->value());
}

void Alchemy::frameUpdate() {
    const core::CharacterStats& stats = root_.characterStats();
    WoodLabel->setText(QStringLiteral("[center][font_size=40]") + stats.Wood->text());
    HerbsLabel->setText(QStringLiteral("[center][font_size=40]") + stats.Herbs->text());
    OreLabel->setText(QStringLiteral("[center][font_size=40]") + stats.Ore->text());
    GoldLabel->setText(QStringLiteral("[center][font_size=30]") + stats.Gold->text());
    ManaLabel->setText(QStringLiteral("[center][font_size=30]") + stats.Mana->text());
    Suffix->setText(Selected + QStringLiteral(" & Mana"));
    refreshMaximum();
}

// The amount stays as it is here; the next frame lowers it if less of the new resource is held,
// say from 500 wood to 200 ore.
void Alchemy::select(const QString& resource, QPointF arrows) {
    Selected = resource;
    Arrows->setPosition(arrows);
}

void Alchemy::_on_wood_a_button_pressed() {
    select(QStringLiteral("Wood"), {99, 164});
}
void Alchemy::_on_herb_a_button_pressed() {
    select(QStringLiteral("Herbs"), {99, 252});
}
void Alchemy::_on_ore_a_button_pressed() {
    select(QStringLiteral("Ore"), {99, 340});
}

void Alchemy::_on_alchemy_button_pressed() {
    // The chance is rolled only while the Bunny is the active pet.
    const bool bunnySaved = root_.ActivePet == u"Bunny" && root_.petChance(1.5);
    // The box follows the resources once a frame; two presses within one frame must not
    // spend what the first already took.
    const qint64 n = std::min(amount(), maximum());
    if (n <= 0) return;
    const core::LootLogFiltering& filters = root_.lootLogFiltering();
    selectedResource() -= n;
    if (bunnySaved) {
        // Integer division rounds the mana cost down: 301 wood cost 150 mana. The gold gained is
        // the full n either way.
        root_.Mana -= n / 2;
        root_.lootLog().appendIf(Selected == u"Ore" ? filters.PetActivation : 1,
                                 QStringLiteral("\n[color=white]Bunny saved your mana!"));
    } else {
        root_.Mana -= n;
    }
    root_.Gold += n;
    root_.lootLog().appendIf(filters.Alchemy, QStringLiteral("\n[color=yellow]Alchemised ") +
                                                  QString::number(n) + u' ' + Selected +
                                                  QStringLiteral(" to Gold[/color]"));
}

} // namespace challenges
