#pragma once

#include "engine/button.h"
#include "engine/rich_label.h"
#include "engine/sprite.h"

#include <QPointer>

namespace core {
class GameManager;
}
namespace engine {
class Timer;
}

namespace challenges {

// The ritual sigil "Canvas/RitualSigil": while a ritual runs and the player has mana it
// shows up somewhere on the main screen every 30 to 180 s for 3 to 10 s. Tapping the
// ritual's own resource summons power x 50 of it; tapping another wastes a tenth of the mana.
class RitualSigil : public engine::Sprite {
    Q_OBJECT
public:
    static inline const QPointF kOffScreen{-400, -400};

    RitualSigil(core::GameManager& root, engine::Node* canvas);

    QString PreferredType; // "Gold", "Wood", "Herb", "Ore" or "" for none
    qint64 RitualRunning = 0;
    qint64 Shown = 0; // 0 nothing under way, 1 waiting to appear, 2 on screen
    QString CurrentType;

    // A ritual chosen in the panel; a wait already running goes on.
    void chooseRitual(const QString& type);
    // The panel's disable button: no ritual; a sigil on screen stays where it is.
    void stopRitual();

    void _on_timer_timeout();
    void _on_despawn_timer_timeout();
    void _on_collect_sigil_pressed();

    engine::Timer* Timer;        // the wait before the sigil appears
    engine::Timer* DespawnTimer; // the sigil's stay
    engine::Button* CollectSigil;
    engine::RichLabel* RitualCallout; // on the main screen's stats

private:
    void frameUpdate();
    void lockRitualButtons(bool noMana);
    qint64* resourceOf(const QString& type) const;

    core::GameManager& root_;
    QPointer<engine::Control> panel_;
};

} // namespace challenges
