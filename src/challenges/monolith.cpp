#include "challenges/monolith.h"

#include "core/game_manager.h"
#include "core/loot_log.h"
#include "engine/timer.h"

#include <QColor>

namespace challenges {

namespace {

using core::GameState;

struct Place {
    const char* name;
    QColor tint;
    const char* colour;
    // The map's travel entry, below "Map/LocationContainer".
    const char* travel;
    // The field that must be above 0 for a double tap to travel there (none: always).
    qint64 GameState::*gate;
};

// Tint and colour name of every place the monolith may point to.
const Place* placeOf(const QString& name) {
    static const Place places[] = {
        {"Hills", QColor::fromRgbF(1, 1, 1, 0.7f), "white", "Low Tier/HillsButton", nullptr},
        {"Forest", QColor::fromRgbF(0, 1, 0, 0.4f), "lawngreen", "Low Tier/ForestButton",
         &GameState::Forest},
        {"Lake", QColor::fromRgbF(0, 1, 1, 0.4f), "cyan", "Low Tier/LakeButton", &GameState::Lake},
        {"Desert", QColor::fromRgbF(1, 0, 1, 0.4f), "purple", "Low Tier/DesertButton",
         &GameState::Desert},
        {"Volcano", QColor::fromRgbF(1, 0.5f, 0, 0.4f), "orange", "Low Tier/VolcanoButton",
         &GameState::Volcano},
        {"Void", QColor::fromRgbF(1, 0, 0, 0.4f), "red", "Low Tier/VoidButton", &GameState::Void},
        {"Tower", QColor::fromRgbF(1, 0.6f, 0.6f, 0.4f), "lightcoral", "High Tier/TowerMapButton",
         &GameState::TowerKeys},
        {"Citadel", QColor::fromRgbF(0, 0.4f, 0.3f, 0.4f), "darkcyan", "High Tier/CitadelMapButton",
         &GameState::CitadelKeys},
        {"Sanctum", QColor::fromRgbF(0.95f, 0.9f, 0.4f, 0.4f), "khaki",
         "High Tier/SanctumMapButton", &GameState::SanctumKeys},
        {"Frigid Throne", QColor::fromRgbF(0.11f, 0.56f, 1, 0.4f), "dodgerblue",
         "High Tier/FrigidThroneMapButton", &GameState::FrigidKeys},
        {"Noxious Spire", QColor::fromRgbF(0.42f, 0.557f, 0.137f, 0.4f), "olivedrab",
         "High Tier/NoxiousSpireMapButton", &GameState::NoxiousKeys},
        {"Ancient Rise", QColor::fromRgbF(0.867f, 0.627f, 0.867f, 0.4f), "plum",
         "High Tier/AncientRiseMapButton", &GameState::AncientKeys},
        {"Quarry", QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.4f), "lightgray", "Gathering/QuarryButton",
         nullptr},
        {"Meadows", QColor::fromRgbF(0, 0.4f, 0, 0.4f), "green", "Gathering/MeadowsButton",
         nullptr},
        {"Woodlands", QColor::fromRgbF(0.6f, 0.2f, 0, 0.4f), "brown", "Gathering/WoodlandsButton",
         nullptr},
        {"Mana Fields", QColor::fromRgbF(0.2f, 0.2f, 0.8f, 0.4f), "blue",
         "Gathering/ManaFieldsButton", nullptr},
    };
    for (const Place& p : places)
        if (name == QLatin1String(p.name)) return &p;
    return nullptr;
}

bool allSlotsAtLeast(const core::GameState& state, qint64 value) {
    for (const auto& slot : state.Slots)
        if (slot.second < value) return false;
    return true;
}

} // namespace

Monolith::Monolith(core::GameManager& root, engine::Node* canvas)
    : engine::Sprite(QStringLiteral("Monolith"), canvas), root_(root),
      glow_(new engine::Control(QStringLiteral("Glow"), this)),
      button_(new engine::Button(QStringLiteral("Button"), this)),
      pickTimer_(new engine::Timer(root.loop(), QStringLiteral("PickTimer"), this, 0.1, true)),
      dcTimer_(
          new engine::Timer(root.loop(), QStringLiteral("DCTimer"), this, kDoubleTapTime, true)) {
    setTexture(QStringLiteral("assets/monolith.png"));
    setVisible(false);
    glow_->setVisible(false);
    connect(pickTimer_, &engine::Timer::timeout, this, &Monolith::Calibrate);
    connect(button_, &engine::Button::pressed, this, &Monolith::_on_button_pressed);
    connect(dcTimer_, &engine::Timer::timeout, this, &Monolith::_on_dc_timer_timeout);
    pickTimer_->start();
}

void Monolith::Calibrate() {
    if (root_.Desert == 1) {
        setVisible(true);
        PotentialLocations = {"Hills",   "Lake",      "Forest", "Desert",
                              "Meadows", "Woodlands", "Quarry", "Mana Fields"};
        if (root_.Volcano == 1) PotentialLocations.append(QStringLiteral("Volcano"));
        if (root_.Void == 1) PotentialLocations.append(QStringLiteral("Void"));
        static const QPair<const char*, qint64> dungeons[] = {
            {"Tower", 4096},           {"Citadel", 16384},         {"Sanctum", 65536},
            {"Frigid Throne", 262144}, {"Noxious Spire", 1048576}, {"Ancient Rise", 4194304}};
        for (const auto& [name, below] : dungeons)
            if (allSlotsAtLeast(root_, below)) PotentialLocations.append(QLatin1String(name));
        root_.rng().shuffle(PotentialLocations);
        CurrentLocation = PotentialLocations.first();
        PotentialLocations.clear();
        emit pickChanged();
    }
    Glow();
    pickTimer_->start(double(root_.rng().randi_range(120, 300)));
}

void Monolith::Glow() {
    if (const Place* p = placeOf(CurrentLocation)) {
        setModulate(p->tint);
        Colour = QLatin1String(p->colour);
    }
    glow_->setVisible(root_.Location == CurrentLocation);
}

void Monolith::_on_button_pressed() {
    if (LocationListening == 0) {
        LocationListening = 1;
        dcTimer_->start();
        return;
    }
    travelToPick();
    LocationListening = 0;
    dcTimer_->stop();
}

void Monolith::_on_dc_timer_timeout() {
    root_.lootLog().appendText(QStringLiteral("\nThe Monolith senses Charms in the [color=") +
                               Colour + u']' + CurrentLocation + QStringLiteral("[/color]"));
    dcTimer_->stop();
    LocationListening = 0;
}

void Monolith::travelToPick() {
    const Place* p = placeOf(CurrentLocation);
    if (!p || (p->gate && root_.*(p->gate) <= 0)) return;
    if (auto* entry = root_.canvas()->require<engine::Button>(
            QStringLiteral("Map/LocationContainer/") + QLatin1String(p->travel)))
        entry->press();
}

} // namespace challenges
