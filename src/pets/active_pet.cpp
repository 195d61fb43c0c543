/*
 * Draws the active pet by polling: each frame it looks up the game state's ActivePet in a fixed
 * table and applies the picture, tint and animation found there. No signal is needed when the pet
 * changes, as the next frame picks it up. A name missing from the table counts as no pet, which
 * blanks the sprite and disables its button. A press is handed on to the navigation's own pets
 * button.
 */
#include "pets/active_pet.h"

#include "core/game_manager.h"
#include "core/holds.h"
#include "shell/navigation.h"

#include <QHash>

namespace pets {

namespace {

// The strings are bare pointers, which is sound only because the table fills them with literals
// that live as long as the program.
struct Look {
    const char* image; // below assets/pets/
    QColor tint;
    const char* animation;
};

QColor rgb(double r, double g, double b) {
    return QColor::fromRgbF(float(r), float(g), float(b), 1);
}

// The sprite's own tints, by active name; the quick menu has tints of its own.
const QHash<QString, Look>& looks() {
    // Built on the first call and constant afterwards. Keys must match ActivePet exactly, capitals
    // and spaces included. "Treant" leads to assets/pets/temppets/treant.png, while "Toad" leads
    // to assets/pets/toad.png.
    static const QHash<QString, Look> all{
        {"Timberwolf", {"timberwolf.png", rgb(1, 1, 1), "run"}},
        {"Treant", {"temppets/treant.png", rgb(0, 1, 0), "run"}},
        {"Toad", {"toad.png", rgb(0, 1, 1), "hop"}},
        {"Scorpion", {"temppets/scorpion.png", rgb(1, 0, 1), "run"}},
        {"Magma Corgi", {"temppets/magmacorgi.png", rgb(1, 0.65, 0), "hop"}},
        {"Arcane Wisp", {"arcane wisp.png", rgb(1, 0, 0), "fly"}},
        {"Beaver", {"temppets/beaver.png", rgb(0.6, 0.3, 0), "run"}},
        {"Squirrel", {"squirrel.png", rgb(0, 0.7, 0.25), "run"}},
        {"Rock Golem", {"rock golem.png", rgb(1, 0.8, 0.9), "run"}},
        {"Mana Sprite", {"mana sprite.png", rgb(0.4, 0.6, 1), "fly"}},
        {"Imp", {"temppets/imp.png", rgb(0.9, 0.5, 0.5), "fly"}},
        {"Book", {"temppets/book.png", rgb(0, 0.4, 0.4), "hop"}},
        {"Phoenix", {"phoenix.png", rgb(1, 1, 0.4), "fly"}},
        {"Ice Ravager", {"ice ravager.png", rgb(0, 0.5, 1), "run"}},
        {"Bane Beetle", {"temppets/banebeetle.png", rgb(0.35, 0.45, 0.11), "run"}},
        {"The Last", {"temppets/thelast.png", rgb(0.9, 0.5, 0.8), "run"}},
        {"Penguin", {"penguin.png", rgb(0.9, 0.9, 0.9), "slide"}},
        {"Leprechaun", {"temppets/leprechaun.png", rgb(0, 1, 0), "hop"}},
        {"Unicorn", {"unicorn.png", rgb(0, 1, 0), "run"}},
        {"Raid Leader", {"raidleader.png", rgb(1, 0, 0), "run"}},
        {"Dragon", {"dragon.png", rgb(0.8, 0.55, 0), "run"}},
        {"Bunny", {"bunny.png", rgb(1, 0.7, 0.8), "hop"}},
        {"Goblin", {"temppets/goblin.png", rgb(0.8, 0.8, 0), "run"}},
        {"Jack The Lantern", {"temppets/pumpkin.png", rgb(1, 0.5, 0), "hop"}},
        {"Krampus", {"temppets/krampus.png", rgb(0.4, 0.8, 0.98), "run"}},
        {"Warbler", {"Warbler.png", rgb(0.45, 0.56, 0.81), "warble"}},
        {"Chronos", {"Chronos.png", rgb(0.45, 0.56, 0.81), "hop"}},
        {"Giga-Snail", {"GigaSnail.png", rgb(0.45, 0.56, 0.81), "snailrun"}},
        {"Terrorpede", {"Terrorpede.png", rgb(0.45, 0.56, 0.81), "run"}},
        {"Minotaur", {"Minotaur.png", rgb(0.45, 0.56, 0.81), "run"}},
        {"Stranger", {"Stranger.png", rgb(0.45, 0.56, 0.81), "run"}},
    };
    return all;
}

} // namespace

PetBounce::PetBounce(core::GameManager& root, engine::Node* parent)
    : engine::Sprite(QStringLiteral("PetBounce"), parent),
      Button(new engine::Button(QStringLiteral("Button"), this)), root_(root) {
    // No pet has been looked up yet, so the button stays off until a frame finds one.
    Button->setDisabled(true);
    connect(Button, &engine::Button::pressed, this, &PetBounce::_on_button_pressed);
    // It leads to its panel like the shortcut buttons, and stops with them.
    root_.holds().attach(core::Held::Shortcuts, Button);
    root_.loop().onFrame(this, [this](double) { frameUpdate(); });
}

void PetBounce::frameUpdate() {
    // constFind tells a missing name apart from a listed one, where value() would return a Look
    // with null strings.
    const auto found = looks().constFind(root_.ActivePet);
    if (found == looks().constEnd()) {
        Button->setDisabled(true);
        setTexture(QString());
        stop();
        return;
    }
    // A reference is enough here: the table never changes, so the entry cannot move or vanish.
    const Look& look = *found;
    setTexture(QStringLiteral("assets/pets/") + QLatin1String(look.image));
    setModulate(look.tint);
    // Asking again for the animation already playing must not start it over.
    const QString animation = QLatin1String(look.animation);
    // The local `animation` hides the sprite's method of that name, hence the `this->`.
    if (!playing() || this->animation() != animation) play(animation);
    Button->setDisabled(false);
}

void PetBounce::_on_button_pressed() {
    // Looked up at the press rather than in the constructor, so this sprite does not depend on the
    // navigation being built before it.
    auto* navigation = root_.canvas()->require<shell::Navigation>(QStringLiteral("Navigation"));
    if (!navigation) return;
    // The entry opens the panel even while it is locked; the menu toggle it makes is
    // undone so the side menu stays as it was.
    navigation->PetsButton->press();
    navigation->toggle_menu();
}

} // namespace pets
