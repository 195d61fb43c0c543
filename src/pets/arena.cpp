/*
 * Builds the arena's team editor: a fixed table becomes one button per pet, a type filter decides
 * which buttons show, and a preview puts the chosen pet into a team slot. Pressing a pet button
 * fills the preview from that button's own labels, and a slot button there writes to the arena's
 * Team through setSlot. The arena name is the key that ties the button, the preview and the team
 * together. The roster must be complete before the preview indexes it, and the filter is applied
 * again on each frame.
 */
#include "pets/arena.h"

#include "core/game_manager.h"
#include "pets/pet_roster.h"

namespace pets {

namespace {

// clang-format off
// element, arena name, caption, types, HP, ATK, SPD, DEF, ability
const TeamPetButton::Values kRoster[] = {
    {"Timberwolf", "Timberwolf", "Timberwolf", "Animal", "", "+", "+", "+", "/",
     "Pack Howl: raises the attack of the whole team for two turns."},
    {"Squirrel", "Squirrel", "Squirrel", "Animal", "", "-", "-", "++", "-",
     "Stash: hides an acorn and eats it later to heal."},
    {"Scorpion", "Scorpion", "Scorpion", "Animal", "", "/", "++", "+", "/",
     "Venom Sting: poisons the target for three turns."},
    {"Beaver", "Beaver", "Beaver", "Animal", "", "+", "/", "-", "+",
     "Dam Builder: raises a wall of logs in front of the team."},
    {"Penguin", "Penguin", "Rockhopper Penguin", "Animal", "", "/", "-", "+", "/",
     "Belly Slide: strikes first and pushes the target back."},
    {"Toad", "Toad", "Toad", "Animal", "Magical", "+", "-", "-", "+",
     "Croak: a charm of luck that makes the next hit land true."},
    {"Treant", "Treant", "Treant", "Magical", "Fable", "++", "/", "--", "++",
     "Deep Roots: cannot be moved and heals a little every turn."},
    {"EnchantedBook", "Book", "Enchanted Tome", "Magical", "", "-", "+", "/", "-",
     "Forbidden Page: copies the last ability used by the enemy."},
    {"ArcaneWisp", "Arcane Wisp", "Arcane Wisp", "Magical", "", "--", "++", "++", "--",
     "Flicker: dodges the next attack aimed at it."},
    {"Bane Beetle", "Bane Beetle", "Bane Beetle", "Animal", "", "/", "/", "-", "++",
     "Toxic Shell: poisons whoever strikes it."},
    {"Magma Corgi", "Magma Corgi", "Magma Corgi", "Animal", "Magical", "+", "+", "/", "/",
     "Lava Zoomies: runs a burning lap that scorches every enemy."},
    {"Imp", "Imp", "Imp", "Humanoid", "Magical", "-", "+", "++", "-",
     "Pickpocket: steals a buff from the target."},
    {"Dragon", "Dragon", "Dragon", "Fable", "Animal", "++", "++", "/", "+",
     "Dragonfire: breathes flame across the whole enemy team."},
    {"Phoenix", "Phoenix", "Phoenix", "Fable", "Magical", "/", "+", "+", "-",
     "Rebirth: rises once from its ashes with half its health."},
    {"Jack Lantern", "Jack Lantern", "Jack The Lantern", "Humanoid", "Fable", "/", "/", "/", "/",
     "Trick or Treat: heals an ally or curses an enemy, at random."},
    {"IceRavager", "Ice Ravager", "Ice Ravager", "Fable", "", "+", "++", "-", "+",
     "Frostbite: slows the target until the end of the fight."},
    {"Unicorn", "Unicorn", "Unicorn", "Fable", "Animal", "+", "/", "+", "/",
     "Rainbow Charge: cleanses the team of every curse."},
    {"Bunny", "Bunny", "Bunny", "Animal", "", "-", "--", "++", "-",
     "Egg Hunt: finds a random item for the team each turn."},
    {"RockGolem", "Rock Golem", "Rock Golem", "Magical", "", "++", "+", "--", "++",
     "Landslide: stuns the target for one turn."},
    {"The Last", "The Last", "The Last", "Humanoid", "Fable", "/", "++", "/", "/",
     "Final Stand: hits twice as hard while it is the last pet standing."},
    {"RaidLeader", "Raidleader", "Raidleader", "Humanoid", "", "+", "+", "/", "+",
     "Rally: every ally acts again this turn."},
    {"Goblin", "Goblin", "Goblin", "Humanoid", "", "-", "/", "+", "-",
     "Dirty Trick: lowers the target's defence."},
    {"Leprechaun", "Leprechaun", "Leprechaun", "Humanoid", "Magical", "-", "-", "+", "/",
     "Pot of Gold: a lucky coin that turns one loss into a draw."},
    {"Krampus", "Krampus", "Krampus", "Humanoid", "Fable", "+", "+", "-", "+",
     "Naughty List: marks an enemy, who then takes more damage."},
};
// clang-format on

const ArenaType* arenaType(const QString& name) {
    // The result points into the table itself, so nobody frees it.
    for (const ArenaType& t : kArenaTypes)
        if (name == QLatin1String(t.name)) return &t;
    // An unlisted name is an ordinary case: TeamPetButton::_ready relies on the null to leave out
    // a second type line.
    return nullptr;
}

QString typeLine(const ArenaType& type) {
    return QStringLiteral("[center][color=") + QLatin1String(type.colour) + u']' +
           QLatin1String(type.name) + QStringLiteral("[/color]");
}

// The colour tells only the direction, so "+" and "++" are both green and the printed sign carries
// the strength. An empty result means the grade is unknown, and writeGrade then leaves the label
// alone.
QString gradeColour(const QString& grade) {
    if (grade == "++" || grade == "+") return QStringLiteral("green");
    if (grade == "/") return QStringLiteral("grey");
    if (grade == "-" || grade == "--") return QStringLiteral("red");
    return {};
}

// Despite its name, `heading` is the colour of the stat's caption. The Timberwolf's attack "+"
// becomes "[center][color=lightcoral]ATK[/color]", a line break, then "[color=green]+[/color]".
void writeGrade(engine::RichLabel* label, const char* stat, const char* heading,
                const QString& grade) {
    const QString colour = gradeColour(grade);
    if (colour.isEmpty()) return; // a grade outside the scale keeps the layout's text
    label->setText(QStringLiteral("[center][color=") + QLatin1String(heading) + u']' +
                   QLatin1String(stat) + QStringLiteral("[/color]\n[color=") + colour + u']' +
                   grade + QStringLiteral("[/color]"));
}

} // namespace

// A pet goes by three names that may differ: the node name, the arena name used as key, and the
// caption. The tome has "EnchantedBook", "Book" and "Enchanted Tome". The table gives the grades
// as HP, ATK, SPD, DEF, with speed before defence, so take care when editing a row.
TeamPetButton::TeamPetButton(const Values& v, QObject* parent)
    : engine::Button(QString::fromLatin1(v.button), parent),
      PetName(QString::fromLatin1(v.petName)), Type1(QString::fromLatin1(v.type1)),
      Type2(QString::fromLatin1(v.type2)), HP(QString::fromLatin1(v.hp)),
      ATK(QString::fromLatin1(v.atk)), SPD(QString::fromLatin1(v.spd)),
      DEF(QString::fromLatin1(v.def)), arenaName(QString::fromLatin1(v.arenaName)) {
    Type = new engine::RichLabel(QStringLiteral("Type"), this);
    HPLabel = new engine::RichLabel(QStringLiteral("HP"), this);
    ATKLabel = new engine::RichLabel(QStringLiteral("ATK"), this);
    DEFLabel = new engine::RichLabel(QStringLiteral("DEF"), this);
    SPDLabel = new engine::RichLabel(QStringLiteral("SPD"), this);
    Ability = new engine::RichLabel(QStringLiteral("Ability"), this);
    Ability->setText(QString::fromLatin1(v.ability));
    if (const Pet* pet = petByArenaName(arenaName)) setIcon(pet->imagePath());
    // Must come after the labels are created, because it writes to them.
    _ready();
}

void TeamPetButton::_ready() {
    setText(PetName);
    // The ability text is hidden on the button but still needed: PreviewPet::Calibrate copies it
    // from here.
    Ability->hide();
    const ArenaType* first = arenaType(Type1);
    // With an unknown first type the label's present text is kept as the first line, and a known
    // second type is still added below it.
    QString types = first ? typeLine(*first) : Type->text();
    if (const ArenaType* second = arenaType(Type2)) types += u'\n' + typeLine(*second);
    Type->setText(types);
    writeGrade(ATKLabel, "ATK", "lightcoral", ATK);
    writeGrade(HPLabel, "HP", "orange", HP);
    writeGrade(DEFLabel, "DEF", "dodgerblue", DEF);
    writeGrade(SPDLabel, "SPD", "yellow", SPD);
}

// A pet with two types passes under either one: the Dragon shows for "Fable" and for "Animal".
void TeamPetButton::filter(const QString& showType) {
    setVisible(showType == Type1 || showType == Type2);
}

PreviewPet::PreviewPet(BattleArena& arena, QObject* parent)
    : engine::Control(QStringLiteral("PreviewPet"), parent), arena_(arena) {
    PetName = new engine::RichLabel(QStringLiteral("PetName"), this);
    PetIcon = new engine::Sprite(QStringLiteral("PetIcon"), this);
    HP = new engine::RichLabel(QStringLiteral("HP"), this);
    ATK = new engine::RichLabel(QStringLiteral("ATK"), this);
    DEF = new engine::RichLabel(QStringLiteral("DEF"), this);
    SPD = new engine::RichLabel(QStringLiteral("SPD"), this);
    Type = new engine::RichLabel(QStringLiteral("Type"), this);
    Ability = new engine::RichLabel(QStringLiteral("Ability"), this);
    // Slots count from 1 here and in setSlot, while SlotButtons and Team are indexed from 0. Each
    // handler captures its own copy of `slot`; a reference would outlive the loop variable.
    for (int slot = 1; slot <= BattleArena::kSlots; ++slot) {
        auto* button = new engine::Button(QStringLiteral("Slot%1Button").arg(slot), this);
        button->setText(QStringLiteral("Set in slot %1").arg(slot));
        connect(button, &engine::Button::pressed, this,
                [this, slot] { _on_slot_button_pressed(slot); });
        SlotButtons << button;
    }
    BackButton = new engine::Button(QStringLiteral("BackButton"), this);
    BackButton->setText(QStringLiteral("Back"));
    hide();
}

// Indexes the buttons that are in the container at this moment, so one added later is not found.
// The list only borrows them, and if two shared an arena name the later one would replace the
// earlier.
void PreviewPet::buildPetList(engine::Node* container) {
    for (QObject* child : container->children())
        if (auto* button = qobject_cast<TeamPetButton*>(child))
            PetList.insert(button->arenaName, button);
}

// Refreshes the slot captions on each call, since the team may have changed since the last one.
// With the Toad in the second slot, that button reads "Set in slot 2" and below it "(Current:
// Toad)".
void PreviewPet::Calibrate(const QString& Pet) {
    if (CurrentlyFocused != Pet) {
        // Stored before the signal so that listeners read the new name; _on_slot_button_pressed
        // later uses the same field.
        CurrentlyFocused = Pet;
        emit focusedChanged();
    }
    for (int i = 0; i < BattleArena::kSlots; ++i) {
        QString caption = QStringLiteral("Set in slot %1").arg(i + 1);
        if (!arena_.Team[i].isEmpty())
            caption += QStringLiteral("\n(Current: ") + arena_.Team[i] + u')';
        SlotButtons[i]->setText(caption);
    }
    // value() gives a null pointer for an unknown name and, unlike operator[], adds no entry.
    TeamPetButton* button = PetList.value(Pet);
    // Only the roster's own buttons call this; a name outside it would leave nothing to show.
    if (!button) return;
    PetName->setText(QStringLiteral("[center][font_size=60]") + button->PetName);
    PetIcon->setTexture(button->icon());
    // Copies the finished label texts, markup and colours included, so a change in writeGrade or
    // typeLine shows up here as well.
    HP->setText(button->HPLabel->text());
    ATK->setText(button->ATKLabel->text());
    DEF->setText(button->DEFLabel->text());
    SPD->setText(button->SPDLabel->text());
    Type->setText(button->Type->text());
    Ability->setText(button->Ability->text());
    show();
}

// The captions need no update here, because the next Calibrate rewrites them before the preview
// shows again.
void PreviewPet::_on_slot_button_pressed(int slot) {
    arena_.setSlot(slot, CurrentlyFocused);
    hide();
}

EditTeam::EditTeam(BattleArena& arena, core::GameManager& root, QObject* parent)
    : engine::Control(QStringLiteral("EditTeam"), parent) {
    BattlePetContainer = new engine::Control(QStringLiteral("BattlePetContainer"), this);
    Preview = new PreviewPet(arena, this);
    // Keeps the table's order in `roster`, which rosterOrder() then reports.
    for (const TeamPetButton::Values& v : kRoster) {
        auto* button = new TeamPetButton(v, BattlePetContainer);
        roster << button;
        connect(button, &engine::Button::pressed, this,
                [this, button] { Preview->Calibrate(button->arenaName); });
    }
    Preview->buildPetList(BattlePetContainer);
    connect(Preview->BackButton, &engine::Button::pressed, this,
            &EditTeam::_on_back_button_pressed);

    // The name serves as both node name and caption. It is not the filter value: the "Animals"
    // toggle selects the type "Animal", which its handler supplies.
    auto toggle = [this](const char* name, void (EditTeam::*handler)(bool)) {
        auto* button = new engine::Button(QString::fromLatin1(name), this);
        button->setText(QString::fromLatin1(name));
        button->setToggleMode(true);
        connect(button, &engine::Button::toggled, this, handler);
        return button;
    };
    Animals = toggle("Animals", &EditTeam::_on_animals_toggled);
    Humanoid = toggle("Humanoid", &EditTeam::_on_humanoid_toggled);
    Magical = toggle("Magical", &EditTeam::_on_magical_toggled);
    Fables = toggle("Fables", &EditTeam::_on_fables_toggled);
    // All four toggles must exist by now, since the handler behind `toggled` leads to choose(),
    // which walks through each of them.
    Animals->setChecked(true);

    SaveClose = new engine::Button(QStringLiteral("SaveClose"), this);
    SaveClose->setText(QStringLiteral("Save & Close"));
    connect(SaveClose, &engine::Button::pressed, this, &EditTeam::_on_save_close_pressed);
    hide();
    // Applies the filter once right away, so the buttons' visibility does not wait for the first
    // frame.
    frameUpdate();
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

// Returns node names, not arena names, so "RockGolem" appears here where Team would hold "Rock
// Golem".
QStringList EditTeam::rosterOrder() const {
    QStringList names;
    for (const TeamPetButton* b : roster)
        names << b->name();
    return names;
}

// Only closes the editor; the team itself was already changed when a slot button was pressed.
void EditTeam::_on_save_close_pressed() {
    hide();
}

void EditTeam::_on_back_button_pressed() {
    Preview->hide();
}

void EditTeam::choose(engine::Button* toggle, const QString& type) {
    // The four toggles are one group: the one switched on releases the others.
    for (engine::Button* b : {Animals, Humanoid, Magical, Fables})
        if (b != toggle) b->setChecked(false);
    // The toggles above are released even when the type stays the same, but the signal is sent
    // only for a real change.
    if (ShowType == type) return;
    ShowType = type;
    emit showTypeChanged();
}

// Switching a toggle off leaves the filter as it is.
void EditTeam::_on_animals_toggled(bool on) {
    // Ignoring `on == false` also ends the chain that choose() starts when it releases the other
    // toggles.
    if (on) choose(Animals, QStringLiteral("Animal"));
}
void EditTeam::_on_humanoid_toggled(bool on) {
    if (on) choose(Humanoid, QStringLiteral("Humanoid"));
}
void EditTeam::_on_magical_toggled(bool on) {
    if (on) choose(Magical, QStringLiteral("Magical"));
}
void EditTeam::_on_fables_toggled(bool on) {
    // The type must be spelled as in the roster table, in the singular, or no pet would match.
    if (on) choose(Fables, QStringLiteral("Fable"));
}

void EditTeam::frameUpdate() {
    for (TeamPetButton* b : roster)
        b->filter(ShowType);
}

BattleArena::BattleArena(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("BattleArena"), canvas) {
    setPosition(core::GameManager::kParking);
    Button3 = new engine::Button(QStringLiteral("Button3"), this);
    Button3->setText(QStringLiteral("Edit Team"));
    connect(Button3, &engine::Button::pressed, this, &BattleArena::_on_button_3_pressed);
    // The editor and its preview keep a reference to this arena, and their constructors do not
    // read Team; that first happens when a pet is pressed.
    Editor = new EditTeam(*this, root, this);
}

// Borrows the preview's index instead of keeping a second one. A name outside the roster yields a
// null string.
QString BattleArena::iconOf(const QString& arenaName) const {
    const TeamPetButton* button = Editor->Preview->PetList.value(arenaName);
    return button ? button->icon() : QString();
}

void BattleArena::_on_button_3_pressed() {
    Editor->show();
}

// `slot` must lie between 1 and kSlots, as it is used as an index without a check. A pet holds one
// slot at most, and the pet it displaces leaves the team rather than swapping places: with Toad in
// 1 and Imp in 2, setting Toad in 2 leaves slot 1 empty and Imp out.
void BattleArena::setSlot(int slot, const QString& pet) {
    const QStringList before = Team;
    Team[slot - 1] = pet;
    for (int i = 0; i < kSlots; ++i)
        if (i != slot - 1 && Team[i] == pet) Team[i].clear();
    // Compared and sent once, after the duplicates are cleared, so listeners never see the same
    // pet twice. Setting a pet where it already stands sends nothing.
    if (Team != before) emit teamChanged();
}

} // namespace pets
