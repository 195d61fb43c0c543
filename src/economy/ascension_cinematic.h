#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/rich_label.h"
#include "engine/sprite.h"

#include <QColor>
#include <QStringList>
#include <functional>
#include <vector>

namespace core {
class GameManager;
class ParticleEmitter;
} // namespace core

namespace engine {
class Timer;
}

namespace economy {

// The full-screen scene after an ascension reset "Canvas/AscensionCinematic": it fades in,
// rolls the ascension number from the old count to the new, announces the power bonus,
// types one random line and then reveals the offers. Every step is a one-shot timer or an
// animation end on the frame loop; nothing cancels the chain once it runs.
class AscensionCinematic : public engine::Control {
    Q_OBJECT
    // The whole scene's scale about its centre.
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)
public:
    static constexpr int kLines = 36;
    // Lengths of the star's two animations, played by the frame loop.
    static constexpr double kStarSpinSeconds = 2;
    static constexpr double kStarSlideSeconds = 1;
    static inline const QPointF kStripEnd{0, -184};
    static inline const QPointF kOffersShown{17, 105};

    AscensionCinematic(core::GameManager& root, engine::Node* canvas);

    // 0 the timed sequence plays, 1 the line types and the revealed offers wait, 2 an offer
    // was taken.
    qint64 Typing = 0;
    QStringList Shoutouts;

    engine::Control* NumberStrip;
    engine::RichLabel* AscensionNumber1;
    engine::RichLabel* AscensionNumber2;
    engine::RichLabel* PowerLabel;
    engine::RichLabel* LineLabel;
    engine::Control* Glow;
    engine::Control* StarParticles;
    engine::Sprite* Star;
    engine::Control* RadiantShine;
    core::ParticleEmitter* Confetti1;
    core::ParticleEmitter* Confetti2;
    engine::Button* SkipButton;

    void PlayCinematic();
    void _on_animation_player_animation_finished(const QString& name);
    void RollNumber();
    void _on_skip_button_pressed();

    double scale() const { return scale_; }
    bool revealed() const { return revealed_; }

    // The 36 lines; line 31 (index 30) names the player.
    static QStringList lines(const QString& username);

signals:
    void scaleChanged();

private:
    struct Tween {
        int frames;
        int elapsed = 0;
        std::function<void(double)> apply; // given 0 to 1
    };

    void after(double seconds, std::function<void()> step);
    void tween(double seconds, std::function<void(double)> apply);
    void frameUpdate();
    void drawLine();
    void setScale(double s);
    void setOpacity(engine::Control* c, double alpha);

    core::GameManager& root_;
    std::vector<Tween> tweens_;
    double scale_ = 1;
    bool revealed_ = false;
};

} // namespace economy
