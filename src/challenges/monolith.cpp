#include "challenges/monolith.h"

#include "core/game_manager.h"
#include "engine/timer.h"

#include <QColor>

namespace challenges {

namespace {

struct Place {
    const char* name;
    QColor tint;
    const char* colour;
};

// Tint and colour name of every place the monolith may point to.
const Place* placeOf(const QString& name) {
    static const Place places[] = {
        {"Hills", QColor::fromRgbF(1, 1, 1, 0.7f), "white"},
        {"Forest", QColor::fromRgbF(0, 1, 0, 0.4f), "lawngreen"},
        {"Lake", QColor::fromRgbF(0, 1, 1, 0.4f), "cyan"},
        {"Desert", QColor::fromRgbF(1, 0, 1, 0.4f), "purple"},
        {"Volcano", QColor::fromRgbF(1, 0.5f, 0, 0.4f), "orange"},
        {"Void", QColor::fromRgbF(1, 0, 0, 0.4f), "red"},
        {"Tower", QColor::fromRgbF(1, 0.6f, 0.6f, 0.4f), "lightcoral"},
        {"Citadel", QColor::fromRgbF(0, 0.4f, 0.3f, 0.4f), "darkcyan"},
        {"Sanctum", QColor::fromRgbF(0.95f, 0.9f, 0.4f, 0.4f), "khaki"},
        {"Frigid Throne", QColor::fromRgbF(0.11f, 0.56f, 1, 0.4f), "dodgerblue"},
        {"Noxious Spire", QColor::fromRgbF(0.42f, 0.557f, 0.137f, 0.4f), "olivedrab"},
        {"Ancient Rise", QColor::fromRgbF(0.867f, 0.627f, 0.867f, 0.4f), "plum"},
        {"Quarry", QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.4f), "lightgray"},
        {"Meadows", QColor::fromRgbF(0, 0.4f, 0, 0.4f), "green"},
        {"Woodlands", QColor::fromRgbF(0.6f, 0.2f, 0, 0.4f), "brown"},
        {"Mana Fields", QColor::fromRgbF(0.2f, 0.2f, 0.8f, 0.4f), "blue"},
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
      pickTimer_(new engine::Timer(root.loop(), QStringLiteral("PickTimer"), this, 0.1, true)) {
    setVisible(false);
    glow_->setVisible(false);
    connect(pickTimer_, &engine::Timer::timeout, this, &Monolith::Calibrate);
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

} // namespace challenges
