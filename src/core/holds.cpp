/*
 * Keeps one mask of owner bits per controlled thing and passes the held flag on to the attached
 * buttons and timers when a thing changes between free and held. Attaching sets the flag at once,
 * so a control added during a hold starts out held.
 */
#include "core/holds.h"

#include "engine/button.h"
#include "engine/timer.h"

namespace core {

void Holds::attach(Held what, engine::Button* button) {
    if (!button || buttons_[index(what)].contains(button)) return;
    buttons_[index(what)].append(button);
    button->setHeld(isHeld(what));
}

void Holds::attach(Held what, engine::Timer* timer) {
    if (!timer || timers_[index(what)].contains(timer)) return;
    timers_[index(what)].append(timer);
    timer->setHeld(isHeld(what));
}

void Holds::take(HoldOwner who, std::initializer_list<Held> what) {
    for (Held thing : what)
        set(thing, owners_[index(thing)] | bit(who));
}

void Holds::release(HoldOwner who, std::initializer_list<Held> what) {
    // Clears one bit only: with RandomEvent (4) and BossFight (8) the mask is 12, and releasing
    // RandomEvent leaves 8, still held.
    for (Held thing : what)
        set(thing, owners_[index(thing)] & ~bit(who));
}

void Holds::releaseAll(HoldOwner who) {
    for (std::size_t i = 0; i < kThings; ++i)
        set(Held(i), owners_[i] & ~bit(who));
}

void Holds::set(Held what, std::uint32_t owners) {
    const bool was = isHeld(what);
    owners_[index(what)] = owners;
    if (was != isHeld(what)) apply(what);
}

void Holds::apply(Held what) {
    const bool held = isHeld(what);
    // A destroyed control leaves a null entry in the list, which is skipped.
    for (const QPointer<engine::Button>& b : buttons_[index(what)])
        if (b) b->setHeld(held);
    for (const QPointer<engine::Timer>& t : timers_[index(what)])
        if (t) t->setHeld(held);
}

} // namespace core
