#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/rich_label.h"
#include "engine/sprite.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <array>

namespace core {
class GameManager;
}

namespace pets {

// The arena's four pet types with the markup colour each is written in, in the order of the
// damage table's rows and columns.
struct ArenaType {
    const char* name;
    const char* colour;
};
inline constexpr std::array<ArenaType, 4> kArenaTypes{{{"Animal", "green"},
                                                       {"Humanoid", "khaki"},
                                                       {"Magical", "cornflowerblue"},
                                                       {"Fable", "lightcoral"}}};

// The damage of a hit in percent of the striker's power, by the striker's type (row) and
// the struck pet's type (column): every type hits one type hard and is resisted by another.
// The arena's help shows it as assets/pets/table.png, drawn from this table by
// tools/damage_table.
inline constexpr std::array<std::array<int, 4>, 4> kTypeDamage{{
    {100, 75, 100, 150}, // Animal: strong against Fable, resisted by Humanoid
    {150, 100, 75, 100}, // Humanoid: strong against Animal, resisted by Magical
    {100, 150, 100, 75}, // Magical: strong against Humanoid, resisted by Fable
    {75, 100, 150, 100}, // Fable: strong against Magical, resisted by Animal
}};

// A pet of the arena's roster: its caption, types and stat grades come from the layout, and
// it fills its labels from them once, when it is made.
class TeamPetButton : public engine::Button {
    Q_OBJECT
    Q_PROPERTY(QString PetName READ petName CONSTANT)
    Q_PROPERTY(QString Type1 READ type1 CONSTANT)
    Q_PROPERTY(QString Type2 READ type2 CONSTANT)
public:
    struct Values {
        const char* button;    // element name, the entry of the card's PetList
        const char* arenaName; // what its press hands the card
        const char* petName;
        const char* type1;
        const char* type2;
        const char* hp;
        const char* atk;
        const char* spd;
        const char* def;
        const char* ability;
    };

    TeamPetButton(const Values& values, QObject* parent);

    QString PetName, Type1, Type2, HP, ATK, SPD, DEF;
    QString arenaName;
    engine::RichLabel* Type;
    engine::RichLabel* HPLabel;
    engine::RichLabel* ATKLabel;
    engine::RichLabel* DEFLabel;
    engine::RichLabel* SPDLabel;
    engine::RichLabel* Ability;

    QString petName() const { return PetName; }
    QString type1() const { return Type1; }
    QString type2() const { return Type2; }

    // Shown exactly when the filter names one of its types.
    void filter(const QString& showType);

private:
    void _ready();
};

class BattleArena;

// The preview card: the focused pet's name, picture, types, grades and ability, and the
// three buttons that put it into a team slot.
class PreviewPet : public engine::Control {
    Q_OBJECT
    Q_PROPERTY(QString CurrentlyFocused READ currentlyFocused NOTIFY focusedChanged)
public:
    PreviewPet(BattleArena& arena, QObject* parent);

    QString CurrentlyFocused;
    QHash<QString, TeamPetButton*> PetList;
    engine::RichLabel* PetName;
    engine::Sprite* PetIcon;
    engine::RichLabel* HP;
    engine::RichLabel* ATK;
    engine::RichLabel* DEF;
    engine::RichLabel* SPD;
    engine::RichLabel* Type;
    engine::RichLabel* Ability;
    QList<engine::Button*> SlotButtons; // Slot1Button to Slot3Button
    engine::Button* BackButton;

    void buildPetList(engine::Node* container);
    // `Pet` is an arena name of the roster.
    void Calibrate(const QString& Pet);
    // Slots are counted from 1.
    void _on_slot_button_pressed(int slot);

    QString currentlyFocused() const { return CurrentlyFocused; }

signals:
    void focusedChanged();

private:
    BattleArena& arena_;
};

// The team editor inside the arena: the roster filtered by one of four types, and the
// preview card.
class EditTeam : public engine::Control {
    Q_OBJECT
    Q_PROPERTY(QString ShowType READ showType NOTIFY showTypeChanged)
    Q_PROPERTY(QStringList rosterOrder READ rosterOrder CONSTANT)
public:
    EditTeam(BattleArena& arena, core::GameManager& root, QObject* parent);

    QString ShowType = QStringLiteral("Animal");
    engine::Control* BattlePetContainer;
    QList<TeamPetButton*> roster;
    engine::Button* Animals;
    engine::Button* Humanoid;
    engine::Button* Magical;
    engine::Button* Fables;
    engine::Button* SaveClose;
    PreviewPet* Preview;

    void _on_save_close_pressed();
    void _on_back_button_pressed();
    void _on_animals_toggled(bool on);
    void _on_humanoid_toggled(bool on);
    void _on_magical_toggled(bool on);
    void _on_fables_toggled(bool on);

    QString showType() const { return ShowType; }
    QStringList rosterOrder() const;

signals:
    void showTypeChanged();

private:
    void choose(engine::Button* toggle, const QString& type);
    void frameUpdate();
};

// The pet arena "Canvas/BattleArena": a team of three chosen pets, kept only while the main
// scene lives. No fight reads it.
class BattleArena : public engine::Panel {
    Q_OBJECT
    Q_PROPERTY(QStringList Team READ team NOTIFY teamChanged)
public:
    static constexpr int kSlots = 3;

    BattleArena(core::GameManager& root, engine::Node* canvas);

    QStringList Team{QString(), QString(), QString()};
    engine::Button* Button3; // opens the editor
    EditTeam* Editor;

    void _on_button_3_pressed();
    // Puts `pet` into slot `slot` (from 1) and takes it out of the other two.
    void setSlot(int slot, const QString& pet);

    QStringList team() const { return Team; }
    // The picture of a roster pet by its arena name, for the view's team slots.
    Q_INVOKABLE QString iconOf(const QString& arenaName) const;

signals:
    void teamChanged();
};

} // namespace pets
