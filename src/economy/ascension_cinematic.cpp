/*
 * Plays the ascension sequence and ends it with the gift offers and a save. PlayCinematic() lays
 * out its opening on a time line of one-shot timers, made by after(), and gradual changes, made by
 * tween(). The star's two animations then pass control through their finished signal to
 * RollNumber(). Both that path and the Skip button set Typing to 1, after which frameUpdate()
 * types the line and reveals the offers once.
 */
#include "economy/ascension_cinematic.h"

#include "core/game_manager.h"
#include "core/particle_emitter.h"
#include "economy/offers.h"
#include "engine/frame_loop.h"
#include "engine/markup.h"
#include "engine/timer.h"

namespace economy {

// The user name is escaped, so markup typed into a name is shown as text and does not act on the
// label.
QStringList AscensionCinematic::lines(const QString& username) {
    return {
        QStringLiteral("A new beginning!"),
        QStringLiteral("Once more around\nthe grind!"),
        QStringLiteral("The stars remember you."),
        QStringLiteral("Back to the Hills\nwith you!"),
        QStringLiteral("Power suits you."),
        QStringLiteral("Again? Again!"),
        QStringLiteral("The Crucible is\nsatisfied... for now."),
        QStringLiteral("Your gear is gone,\nyour glory stays."),
        QStringLiteral("The loop turns\nonce more."),
        QStringLiteral("Even the Snorg\nis impressed."),
        QStringLiteral("Shine on, star."),
        QStringLiteral("The pets cheer\nfor you!"),
        QStringLiteral("One step closer\nto the Deific."),
        QStringLiteral("Rise, and grind."),
        QStringLiteral("The monolith hums\nyour name."),
        QStringLiteral("The heavens applaud!"),
        QStringLiteral("Did you miss\nCommon gear?"),
        QStringLiteral("Stronger than\never before."),
        QStringLiteral("The Void whispers\nits approval."),
        QStringLiteral("Ascended, and\nstill hungry."),
        QStringLiteral("Start small,\nend legendary."),
        QStringLiteral("A brighter loop\nawaits."),
        QStringLiteral("The bosses tremble."),
        QStringLiteral("Well, well, well..."),
        QStringLiteral("Another star\nin your sky."),
        QStringLiteral("Who needs gear\nanyway?"),
        QStringLiteral("The town will\nrise again."),
        QStringLiteral("The Crucible\nhungers still."),
        QStringLiteral("[Random Dialogue]"),
        QStringLiteral("Legends never\nreally rest."),
        QStringLiteral("And their name was\n") + engine::markup::escape(username) + u'!',
        QStringLiteral("The Leprechaun\nwants a rematch."),
        QStringLiteral("Somewhere, a\nGoblin laughs."),
        QStringLiteral("The stars align\nfor you."),
        QStringLiteral("Time bends for\nthe ascended."),
        QStringLiteral("Grind eternal!"),
    };
}

// NumberStrip is the parent of both number labels and must therefore be declared before them in
// the class: members are initialised in the order of declaration, not of this list.
AscensionCinematic::AscensionCinematic(core::GameManager& root, engine::Node* canvas)
    : engine::Control(QStringLiteral("AscensionCinematic"), canvas),
      NumberStrip(new engine::Control(QStringLiteral("NumberStrip"), this)),
      AscensionNumber1(new engine::RichLabel(QStringLiteral("AscensionNumber1"), NumberStrip)),
      AscensionNumber2(new engine::RichLabel(QStringLiteral("AscensionNumber2"), NumberStrip)),
      PowerLabel(new engine::RichLabel(QStringLiteral("PowerLabel"), this)),
      LineLabel(new engine::RichLabel(QStringLiteral("LineLabel"), this)),
      Glow(new engine::Control(QStringLiteral("Glow"), this)),
      StarParticles(new engine::Control(QStringLiteral("StarParticles"), this)),
      Star(new engine::Sprite(QStringLiteral("Star"), this)),
      RadiantShine(new engine::Control(QStringLiteral("RadiantShine"), this)),
      Confetti1(new core::ParticleEmitter(root.loop(), QStringLiteral("Confetti1"), this, 3)),
      Confetti2(new core::ParticleEmitter(root.loop(), QStringLiteral("Confetti2"), this, 3)),
      SkipButton(new engine::Button(QStringLiteral("SkipButton"), this)), root_(root) {
    hide();
    NumberStrip->hide();
    PowerLabel->hide();
    RadiantShine->hide();
    StarParticles->hide();
    // The line and the glow are made invisible by a zero count and a zero alpha, because later
    // steps raise exactly these values.
    LineLabel->setVisibleCharacters(0);
    Glow->setModulate(QColor::fromRgbF(1, 1, 1, 0));
    Star->setTexture(QStringLiteral("assets/prestigestar.png"));
    SkipButton->setText(QStringLiteral("Skip"));
    Shoutouts = lines(root.Username);
    connect(SkipButton, &engine::Button::pressed, this,
            &AscensionCinematic::_on_skip_button_pressed);
    connect(Star, &engine::Sprite::animationFinished, this,
            &AscensionCinematic::_on_animation_player_animation_finished);
    // Runs from construction on, also while the scene is hidden.
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

// The delay counts from this call, so steps queued in one go share a starting point and do not
// wait for each other. With this object as the receiver, no step runs after it is destroyed.
void AscensionCinematic::after(double seconds, std::function<void()> step) {
    auto* timer = new engine::Timer(root_.loop(), QStringLiteral("Wait"), this, seconds, true);
    connect(timer, &engine::Timer::timeout, this, std::move(step));
    timer->start();
}

// The length is rounded to whole frames, with at least one so that frameUpdate() never divides by
// zero. At 60 frames a second, for example, 0.1 seconds would be int(6.5) = 6 frames.
void AscensionCinematic::tween(double seconds, std::function<void(double)> apply) {
    tweens_.push_back(
        Tween{std::max(1, int(seconds * engine::FrameLoop::kRate + 0.5)), 0, std::move(apply)});
}

void AscensionCinematic::setScale(double s) {
    if (engine::assignIfChanged(scale_, s)) emit scaleChanged();
}

// Changes the alpha alone and keeps the colour the control already has.
void AscensionCinematic::setOpacity(engine::Control* c, double alpha) {
    QColor tint = c->modulate();
    tint.setAlphaF(float(alpha));
    c->setModulate(tint);
}

// DeificCount must already be raised when this is called: a count of 3 shows the strip going from
// 2 to 3.
void AscensionCinematic::PlayCinematic() {
    // The scene is made before the save record is loaded; the name is the loaded one.
    Shoutouts = lines(root_.Username);
    show();
    AscensionNumber1->setText(QStringLiteral("[center]") + QString::number(root_.DeificCount - 1));
    AscensionNumber2->setText(QStringLiteral("[center]") + QString::number(root_.DeificCount));
    setOpacity(this, 0.1);
    // Fades the scene in by tenths: 0.2 after half a second, fully opaque at 4.5 seconds.
    for (int i = 1; i <= 9; ++i)
        after(0.5 * i, [this, i] { setOpacity(this, 0.1 * (i + 1)); });
    after(7.5, [this] {
        // Read when the step runs and kept for the whole blend; reading it anew in each frame
        // would bend the straight line towards yellow.
        const QColor from = Glow->modulate();
        const QColor to = QColor::fromRgbF(1, 1, 0, 1);
        tween(5, [this, from, to](double t) {
            Glow->setModulate(
                QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                                 float(from.greenF() + (to.greenF() - from.greenF()) * t),
                                 float(from.blueF() + (to.blueF() - from.blueF()) * t),
                                 float(from.alphaF() + (to.alphaF() - from.alphaF()) * t)));
        });
    });
    after(8.5, [this] {
        StarParticles->show();
        setOpacity(StarParticles, 0.2);
    });
    // Goes on from the 0.2 set at 8.5 seconds and reaches 1 at 12.5, the same moment the glow is
    // complete.
    for (int i = 1; i <= 4; ++i)
        after(8.5 + i, [this, i] { setOpacity(StarParticles, 0.2 * (i + 1)); });
    after(13.5, [this] {
        Star->play(QStringLiteral("starspin"));
        // The end of the spin is timed here, and the finished signal carries the sequence on. The
        // slide below works the same way.
        after(kStarSpinSeconds, [this] { Star->finishAnimation(); });
    });
}

// The name tells which step comes next: the spin leads to the slide after two seconds, the slide
// to the number. Other names are ignored.
void AscensionCinematic::_on_animation_player_animation_finished(const QString& name) {
    if (name == u"starspin") {
        after(2, [this] {
            NumberStrip->show();
            Star->play(QStringLiteral("starslide"));
            after(kStarSlideSeconds, [this] { Star->finishAnimation(); });
        });
    } else if (name == u"starslide") {
        RollNumber();
    }
}

// Shoutouts must hold at least kLines entries, since the draw can return the last index, kLines -
// 1.
void AscensionCinematic::drawLine() {
    LineLabel->setText(Shoutouts.at(qsizetype(root_.rng().randi_range(0, kLines - 1))));
}

void AscensionCinematic::RollNumber() {
    drawLine();
    // Ten percent for each ascension: a count of 3 shows +30%.
    PowerLabel->setText(u'+' + QString::number(root_.DeificCount * 10) +
                        QStringLiteral("%\n\tPower"));
    root_.loop().slidePosition(NumberStrip, kStripEnd, engine::Easing::Linear, 5);
    // Five seconds is also the length of the slide, so the pulse begins as the strip arrives.
    after(5, [this] {
        tween(0.1, [this](double t) { setScale(1 + 0.25 * t); });
        // Waits for the growth to end and starts from the 1.25 it reached, so the scale shrinks
        // back to 1 without a jump.
        after(0.1, [this] { tween(2, [this](double t) { setScale(1.25 - 0.25 * t); }); });
        RadiantShine->show();
    });
    after(7, [this] {
        PowerLabel->show();
        Confetti1->start();
        Confetti2->start();
    });
    // Typing starts only now, two seconds after the power label and the confetti.
    after(9, [this] { Typing = 1; });
}

// Stops none of the timers already queued, so the sequence goes on behind the offers.
void AscensionCinematic::_on_skip_button_pressed() {
    Typing = 1;
    drawLine();
    // More than any of the lines holds, so the next frame skips the typing and goes straight to
    // the offers.
    LineLabel->setVisibleCharacters(100000);
    LineLabel->show();
    SkipButton->setText(QStringLiteral("Select a gift..."));
    SkipButton->setDisabled(true);
}

void AscensionCinematic::frameUpdate() {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        // Counted before the call, so the last call gets exactly 1 and every change ends on its
        // target value.
        ++it->elapsed;
        it->apply(double(it->elapsed) / it->frames);
        // erase() returns the following entry, so none is skipped. An apply function must not call
        // tween() itself, since growing the list here could invalidate the iterator.
        it = it->elapsed >= it->frames ? tweens_.erase(it) : it + 1;
    }

    if (Typing != 1) return;
    // Reveals one character a frame. The comparison uses the visible length because markup tags do
    // not count as characters shown.
    if (LineLabel->visibleCharacters() < engine::markup::visibleLength(LineLabel->text())) {
        LineLabel->setVisibleCharacters(LineLabel->visibleCharacters() + 1);
        return;
    }
    if (revealed_) return;
    // Typing stays at 1, so every later frame gets this far; the flag keeps the reveal and the
    // save to a single time.
    revealed_ = true;
    if (auto* offers =
            root_.canvas()->require<AscensionReward>(QStringLiteral("AscensionReward"))) {
        offers->show();
        root_.loop().slidePosition(offers, kOffersShown, engine::Easing::Linear, 1);
    }
    // Stands outside the test above, so the game is saved even if the offers panel is not found.
    root_.JsonSave(QStringLiteral("no"));
}

} // namespace economy
