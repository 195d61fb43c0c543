/*
 * Runs two independent timers: one renews the place the monolith points to, the other tells a
 * single tap from a double. A pick collects the reachable places, takes one at random, then brings
 * the tint, colour name and glow into line with it. Taps read the current pick, so a new pick
 * between two taps changes where the second one leads.
 */
#include "challenges/monolith.h"

#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/places.h"
#include "engine/timer.h"

namespace challenges {

namespace {

// The place the monolith may point to of that name; nullptr for any other.
const core::Place* placeOf(const QString& name) {
    const core::Place* p = core::placeNamed(name);
    return p && p->monolithPoints() ? p : nullptr;
}

// A single slot below the value fails the test; an equal one passes.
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
    // The first wait is the 0.1 s given above, so the first try comes almost at once; Calibrate
    // sets the longer waits.
    pickTimer_->start();
}

void Monolith::Calibrate() {
    // Before the Desert is open the monolith stays hidden, yet the timer below is still rearmed;
    // without that the opening would go unnoticed.
    if (root_.Desert == 1) {
        setVisible(true);
        PotentialLocations = {"Hills",   "Lake",      "Forest", "Desert",
                              "Meadows", "Woodlands", "Quarry", "Mana Fields"};
        if (root_.Volcano == 1) PotentialLocations.append(QStringLiteral("Volcano"));
        if (root_.Void == 1) PotentialLocations.append(QStringLiteral("Void"));
        static const QPair<const char*, qint64> dungeons[] = {
            {"Tower", 4096},           {"Citadel", 16384},         {"Sanctum", 65536},
            {"Frigid Throne", 262144}, {"Noxious Spire", 1048576}, {"Ancient Rise", 4194304}};
        // With every slot at 20000 this adds Tower and Citadel but not Sanctum.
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
    if (const core::Place* p = placeOf(CurrentLocation)) {
        setModulate(p->monolithTint);
        Colour = p->monolithColour;
    }
    // The comparison holds for the moment of the call, so the glow follows a moving player only
    // when this runs again.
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
    // Stopping the wait keeps the single-tap log line from following a double tap.
    dcTimer_->stop();
}

void Monolith::_on_dc_timer_timeout() {
    root_.lootLog().appendText(QStringLiteral("\nThe Monolith senses Charms in the [color=") +
                               Colour + u']' + CurrentLocation + QStringLiteral("[/color]"));
    dcTimer_->stop();
    LocationListening = 0;
}

void Monolith::travelToPick() {
    const core::Place* p = placeOf(CurrentLocation);
    // A gate is a game state counter that must be above zero; places without one skip the test.
    if (!p || (p->gate && root_.*(p->gate) <= 0)) return;
    if (auto* entry = root_.canvas()->require<engine::Button>(
            QStringLiteral("Map/LocationContainer/") + p->mapEntry))
        entry->press();
}

} // namespace challenges
