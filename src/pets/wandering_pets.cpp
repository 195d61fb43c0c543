/*
 * Moves two dogs about a panel, rewards petting them, and rolls for a menu button that shows the
 * active dog. A timer redraws each dog's direction and speed, and the frame callback applies them
 * to its position in between. Both dogs share one random source for headings and timer periods,
 * while the petting line and the button roll draw from the game root's source. Titles, notices and
 * log lines go through the root.
 */
#include "pets/wandering_pets.h"

#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"

namespace pets {

namespace {

using S = core::GameState;

// The fields are positional, so their order must match Dog. DogWander keeps a reference to this
// object, which therefore has to outlive the dog; a file-level constant does.
const DogWander::Dog kCorgi{
    "DogWander",
    &S::FlamingCorgi,
    "assets/pets/temppets/magmacorgi.png",
    QColor::fromRgbF(1, 0.6f, 0, 1),
    "DogLoverCorgi",
    "The Doglover - Corgi",
    {"\n[color=cornflowerblue]Magma Corgi[/color] thinks you're the bees knees!",
     "\nYou're [color=cornflowerblue]Magma Corgi's[/color] best friend!",
     "\nHow did [color=cornflowerblue]Magma Corgi[/color] get so lucky?",
     "\nYou pet [color=cornflowerblue]Magma Corgi[/color]. It is fun.",
     "\nOnly a monster wouldn't pet [color=cornflowerblue]Magma Corgi[/color]!",
     "\nOuch! [color=cornflowerblue]Magma Corgi[/color] is really warm!"},
    {200, 400}};

const DogWander::Dog kWolf{
    "DogWander2",
    &S::Timberwolf,
    "assets/pets/timberwolf.png",
    QColor::fromRgbF(1, 1, 1, 1),
    "DogLoverWolf",
    "The Doglover - Wolf",
    {"\n[color=cornflowerblue]Timberwolf[/color] thinks you're the bees knees!",
     "\nYou're [color=cornflowerblue]Timberwolf[/color] best friend!",
     "\nHow did [color=cornflowerblue]Timberwolf[/color] get so lucky?",
     "\nYou pet [color=cornflowerblue]Timberwolf[/color]. It is fun.",
     "\nOnly a monster wouldn't pet [color=cornflowerblue]Timberwolf[/color]!",
     "\nEurgh! [color=cornflowerblue]Timberwolf[/color] drooled on your hand!"},
    {450, 550}};

// One axis of a step: 1 goes towards the low bound, 2 towards the high one, and each
// turns round once it stands past its bound.
double step(double at, qint64& direction, qint64 speed, double low, double high) {
    // Turning takes a frame without movement. With low 60 and speed 10, a dog at 63 goes to 53,
    // stays at 53 while the direction flips to 2, then returns to 63. The flip is written back to
    // the caller's direction and lasts until the next draw.
    if (direction == 1) {
        if (at > low) return at - speed;
        direction = 2;
    } else if (direction == 2) {
        if (at < high) return at + speed;
        direction = 1;
    }
    return at;
}

bool moves(qint64 direction) {
    return direction == 1 || direction == 2;
}

} // namespace

DogWander::DogWander(core::GameManager& root, engine::RandomSource& rng, const Dog& dog,
                     QObject* parent)
    : engine::Control(QString::fromLatin1(dog.name), parent), root_(root), rng_(&rng), dog_(dog) {
    // The start point should lie within the bounds, since nothing here clamps it.
    setPosition(dog.start);
    Sprite = new engine::Sprite(QStringLiteral("Sprite"), this);
    Sprite->setTexture(QString::fromLatin1(dog.image));
    Sprite->setModulate(dog.tint);
    Button = new engine::Button(QStringLiteral("Button"), this);
    Timer = new engine::Timer(root.loop(), QStringLiteral("Timer"), this, kFirstPeriod);
    connect(Timer, &engine::Timer::timeout, this, &DogWander::_on_timer_timeout);
    connect(Button, &engine::Button::pressed, this, &DogWander::_on_button_pressed);
    // A heading is drawn before the first frame, so the dog need not wait for the first timeout to
    // move.
    drawHeading();
    Sprite->play(QStringLiteral("idle"));
    Timer->start();
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

void DogWander::drawHeading() {
    // Always four draws in this order, even when an axis stands still; a scripted source must
    // supply them so. Two of the four directions move an axis, so both rest in one draw out of
    // four.
    XDirection = rng_->randi_range(0, 3);
    YDirection = rng_->randi_range(0, 3);
    XSpeed = rng_->randi_range(1, 10);
    YSpeed = rng_->randi_range(1, 10);
}

void DogWander::_on_timer_timeout() {
    drawHeading();
    // A fifth draw sets the next wait to 1 or 2 seconds.
    Timer->start(double(rng_->randi_range(1, 2)));
}

void DogWander::frameUpdate() {
    // Once hidden it stays hidden for the life of the scene, even if the pet is won later;
    // where it would have wandered meanwhile can never be seen, so it stands still.
    if (root_.*dog_.flag == 0) hide();
    if (!visible()) return;
    QPointF at = position();
    at.setX(step(at.x(), XDirection, XSpeed, kLeft, kRight));
    at.setY(step(at.y(), YDirection, YSpeed, kTop, kBottom));
    setPosition(at);
    // Tested after the steps, which may swap 1 and 2 but never stop an axis, so a turning dog
    // keeps waddling.
    const QString animation =
        moves(XDirection) || moves(YDirection) ? QStringLiteral("Waddle") : QStringLiteral("idle");
    // Play is called only on a change, not on every frame.
    if (Sprite->animation() != animation) Sprite->play(animation);
}

void DogWander::_on_button_pressed() {
    // The pick ends at size minus 1, so a dog needs at least one line.
    const qint64 pick = root_.rng().randi_range(0, dog_.lines.size() - 1);
    root_.lootLog().appendText(dog_.lines[pick]);
    const QString key = QString::fromLatin1(dog_.titleKey);
    // The petting line is logged on every tap, but the title is granted only while its entry is 0.
    if (root_.Titles.value(key) != 0) return;
    root_.Titles[key] = 1;
    const QString title = QString::fromLatin1(dog_.titleText);
    root_.Notify(QStringLiteral("Title"), QStringLiteral("[center][color=cornflowerblue]\n") +
                                              title + QStringLiteral("[/color]\nTitle Earned!"));
    root_.lootLog().appendIf(root_.lootLogFiltering().GainTitle,
                             QStringLiteral("\nGained [color=cornflowerblue]") + title +
                                 QStringLiteral("[/color] Title"));
}

PetDogs::PetDogs(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("PetDogs"), canvas) {
    setPosition(core::GameManager::kParking);
    // The corgi is built first, so it takes the first four draws of the shared source.
    Corgi = new DogWander(root, wanderRng_, kCorgi, this);
    Wolf = new DogWander(root, wanderRng_, kWolf, this);
}

void PetDogs::setWanderSource(engine::RandomSource& rng) {
    // Affects later draws only: the opening headings are already drawn. The source is held by
    // pointer and must outlive its use by the dogs.
    Corgi->rng_ = &rng;
    Wolf->rng_ = &rng;
}

DogButtonRoll::DogButtonRoll(core::GameManager& root, engine::Node* canvas)
    : engine::Node(QStringLiteral("DogButtonRoll"), canvas), root_(root),
      button_(canvas->require<engine::Button>(QStringLiteral("Navigation/DogButton"))) {
    if (auto* menu = canvas->require<engine::Button>(QStringLiteral("Navigation/MenuButton")))
        connect(menu, &engine::Button::pressed, this, &DogButtonRoll::CouldAppear);
}

void DogButtonRoll::CouldAppear() {
    // The roll comes first in the condition, so a draw is spent even when the button is gone.
    if (root_.rng().randi_range(0, 99) != 0 || !button_) return;
    if (root_.ActivePet == QLatin1String("Magma Corgi")) {
        // Icon and tint are set together, as the button may still carry the other dog's look. With
        // neither dog active, a winning roll changes nothing.
        button_->setIcon(QStringLiteral("assets/pets/temppets/magmacorgi.png"));
        button_->setModulate(QColor::fromRgbF(1, 0.6f, 0, 1));
        button_->show();
    } else if (root_.ActivePet == QLatin1String("Timberwolf")) {
        button_->setIcon(QStringLiteral("assets/pets/timberwolf.png"));
        button_->setModulate(QColor::fromRgbF(1, 1, 1, 1));
        button_->show();
    }
}

} // namespace pets
