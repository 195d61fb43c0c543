/*
 * Fills a progress bar by random amounts on a repeating timer and asks for the main scene one
 * second after it is full; a second class turns an icon a little on each frame. _ready() starts
 * the ticks, and the tick that reaches 100 starts a second timer whose timeout is the signal
 * itself. Both classes take their frame loop and random numbers from the engine services they are
 * given.
 */
#include "account/loading_screen.h"

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/random.h"
#include "engine/timer.h"

#include <algorithm>
#include <cmath>

namespace account {

// Indexed at random from 0 to size - 1, so phrases can be added or taken out freely as long as one
// remains.
const QStringList LoadingScreen::RandomWords{
    QStringLiteral("Priming The Light To Judge You"),
    QStringLiteral("Attuning With The Stars"),
    QStringLiteral("Signalling The Beast King"),
    QStringLiteral("Prophecising The Rider"),
    QStringLiteral("Corralling Giga-snails"),
    QStringLiteral("Patching exploits"),
    QStringLiteral("Removing rare gear"),
    QStringLiteral("Evaluating mental health of pets"),
    QStringLiteral("Re-inforcing Grind button"),
    QStringLiteral("Preparing Snorg"),
    QStringLiteral("Counting Charms"),
    QStringLiteral("Growing herbs"),
    QStringLiteral("Excavating Ore"),
    QStringLiteral("Tasting Mana"),
    QStringLiteral("Inspecting Wood"),
    QStringLiteral("Walking The Magma Corgi"),
    QStringLiteral("Removing The Phantom Miner"),
    QStringLiteral("Distributing The Twin Rings"),
    QStringLiteral("Feeding The Dune Worm"),
    QStringLiteral("Calibrating Desire Sensor"),
    QStringLiteral("Hyping Up The Main Menu"),
    QStringLiteral("Hiding Easter Eggs"),
    QStringLiteral("Randomizing Random Events, Randomly"),
};

LoadingScreen::LoadingScreen(engine::Services services, QObject* parent)
    : engine::Node(QStringLiteral("splash_screen"), parent),
      Timer(new engine::Timer(services.loop, QStringLiteral("Timer"), this, kTickPeriod)),
      ProgressBar(new engine::ProgressBar(QStringLiteral("ProgressBar"), this)),
      RandomShoutout(new engine::Label(QStringLiteral("RandomShoutout"), this)),
      services_(services),
      enterTimer_(new engine::Timer(services.loop, QStringLiteral("EnterTimer"), this, 1.0, true)) {
    ProgressBar->setMinValue(0);
    ProgressBar->setMaxValue(100);
    ProgressBar->setValue(0);
    connect(Timer, &engine::Timer::timeout, this, &LoadingScreen::_on_timer_timeout);
    connect(enterTimer_, &engine::Timer::timeout, this, &LoadingScreen::mainSceneRequested);
}

void LoadingScreen::_ready() {
    Timer->start();
}

void LoadingScreen::_on_timer_timeout() {
    // The tick timer is not stopped when the bar is full, so later ticks end here and keep the
    // closing text from being replaced by another phrase.
    if (ProgressBar->value() >= 100) {
        RandomShoutout->setText(QStringLiteral("Entering World..."));
        return;
    }
    // With steps of 1 to 15 the bar needs at least 7 ticks (6 * 15 is only 90) and at most 100,
    // which is 0.7 to 10 seconds at kTickPeriod.
    const qint64 step = services_.rng.randi_range(1, 15);
    // The cap makes the last step land on 100 exactly: 95 plus 12 gives 100.
    ProgressBar->setValue(std::min(100.0, ProgressBar->value() + double(step)));
    RandomShoutout->setText(RandomWords[services_.rng.randi_range(0, RandomWords.size() - 1)]);
    // The flag lets the enter timer start a single time, even if the bar were set back and filled
    // again.
    if (ProgressBar->value() >= 100 && !entering_) {
        entering_ = true;
        enterTimer_->start();
    }
}

const QStringList ServerHelmet::Sprites{
    QStringLiteral("assets/bootsicon.png"),    QStringLiteral("assets/capeicon.png"),
    QStringLiteral("assets/chesticon.png"),    QStringLiteral("assets/glovesicon.png"),
    QStringLiteral("assets/helmeticon.png"),   QStringLiteral("assets/legsicon.png"),
    QStringLiteral("assets/necklaceicon.png"), QStringLiteral("assets/ringicon.png"),
    QStringLiteral("assets/shieldicon.png"),   QStringLiteral("assets/swordicon.png"),
};

ServerHelmet::ServerHelmet(engine::Services services, QObject* parent)
    : engine::Sprite(QStringLiteral("serverhelmet"), parent), services_(services) {
    services_.loop.onFrame(this, [this](double) { _physics_process(); });
}

// The picture is chosen here and not in the constructor, so the owner has to call this once; the
// login screen does so from its own _ready().
void ServerHelmet::_ready() {
    setTexture(Sprites[services_.rng.randi_range(0, Sprites.size() - 1)]);
}

void ServerHelmet::_physics_process() {
    // Still while its overlay is away: nobody sees it turn.
    if (auto* overlay = qobject_cast<engine::Control*>(parent()); overlay && !overlay->visible())
        return;
    // One degree a frame, clockwise; kept within a turn so the angle never grows without end.
    setRotation(std::fmod(rotation() + 1.0, 360.0));
}

} // namespace account
