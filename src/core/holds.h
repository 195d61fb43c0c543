#pragma once

#include <QList>
#include <QPointer>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace engine {
class Button;
class Timer;
} // namespace engine

namespace core {

// The controls of the main screen that a feature can stop for a while.
enum class Held : std::uint8_t {
    GrindButtons,   // the grind button and the second grind button
    AutoGrinder,    // the automatic grinder's button
    LootLogButtons, // the loot log's button and its toggle
    Menu,           // the main-menu button and the entries of the menu
    Shortcuts,      // the on-screen shortcut buttons and the keyboard shortcuts
    TownTimer,
    EventTimer, // the random-event timer
};

// Who stops them.
enum class HoldOwner : std::uint8_t {
    AscensionFreeze, // from "Yes" to the reload of the scene
    Ending,          // from the ending's "Yes" to a "No" after it
    RandomEvent,     // while an event is on screen
    BossFight,       // while a boss is being fought
    UpdateWindow,    // while the update window is open
    NamelessTown,    // while the town has no name
};

// Counts the holds on each controlled thing of the main scene. Every owner takes and
// releases only its own holds (taking one twice counts once), and a thing is free only when
// no owner holds it any more. The buttons and timers of a thing follow it through their
// held flag, which their own enable and pause never touch.
class Holds {
public:
    void attach(Held what, engine::Button* button);
    void attach(Held what, engine::Timer* timer);

    void take(HoldOwner who, std::initializer_list<Held> what);
    void release(HoldOwner who, std::initializer_list<Held> what);
    // Everything `who` holds.
    void releaseAll(HoldOwner who);

    bool isHeld(Held what) const { return owners_[index(what)] != 0; }
    bool holds(HoldOwner who, Held what) const { return (owners_[index(what)] & bit(who)) != 0; }

private:
    static constexpr std::size_t kThings = std::size_t(Held::EventTimer) + 1;
    static std::size_t index(Held what) { return std::size_t(what); }
    static std::uint32_t bit(HoldOwner who) { return 1u << unsigned(who); }
    void set(Held what, std::uint32_t owners);
    void apply(Held what);

    // One bit per owner that holds the thing.
    std::array<std::uint32_t, kThings> owners_{};
    std::array<QList<QPointer<engine::Button>>, kThings> buttons_;
    std::array<QList<QPointer<engine::Timer>>, kThings> timers_;
};

} // namespace core
