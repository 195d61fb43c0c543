#include "shell/panels.h"

#include "engine/button.h"
#include "engine/control.h"
#include "engine/sprite.h"

namespace shell {

namespace {
// The child of that name, made as a T when nobody has made it yet.
template <class T>
void addMissing(engine::Node* parent, const QString& name, void (*prepare)(T*) = nullptr) {
    if (parent->find(name)) return;
    T* made = new T(name, parent);
    if (prepare) prepare(made);
}
} // namespace

void addMissingPanels(engine::Node* canvas) {
    struct Start {
        const char* name;
        QPointF position;
    };
    // Right of the screen, where the start parks them; the auto-grinder settings rest below.
    static const Start panels[] = {
        {"Defence", {1180, 188}},   {"Store", {1174, 188}},       {"TheWheel", {1174, 188}},
        {"Charms", {1174, 188}},    {"Map", {1174, 188}},         {"Bones", {1174, 188}},
        {"Town", {1174, 188}},      {"Professions", {1174, 188}}, {"LeaderboardUI", {1174, 188}},
        {"Profile", {1174, 188}},   {"Rituals", {1174, 188}},     {"Alchemy", {1174, 188}},
        {"Crucible", {1174, 188}},  {"Bosses", {1174, 188}},      {"Pets", {1174, 188}},
        {"Steeds", {1174, 188}},    {"Quests", {1174, 188}},      {"BattleArena", {1174, 188}},
        {"Settings", {1174, 188}},  {"PetDogs", {1174, 188}},     {"Dungeons", {1174, 188}},
        {"Gathering", {1174, 188}}, {"AutoGrinder", {0, 1400}},
    };
    for (const Start& p : panels) {
        if (canvas->find(QString::fromLatin1(p.name))) continue;
        (new engine::Panel(QString::fromLatin1(p.name), canvas))->setPosition(p.position);
    }
    // The auto-grinder settings slide away again by their own button, as they came.
    addMissing<engine::Button>(canvas->find<engine::Node>(QStringLiteral("AutoGrinder")),
                               QStringLiteral("Close"),
                               [](engine::Button* b) { b->setText(QStringLiteral("Close")); });
}

void addMissingScreenElements(engine::Node* canvas) {
    // The Hills' picture and tint: every scene starts there.
    addMissing<engine::Sprite>(canvas, QStringLiteral("BackgroundSprite"), [](engine::Sprite* s) {
        s->setTexture(QStringLiteral("assets/CreatureHills.png"));
        s->setModulate(QColor::fromRgbF(1, 1, 1, 0.2f));
    });
    addMissing<engine::Control>(canvas, QStringLiteral("BackgroundCover"),
                                [](engine::Control* c) { c->hide(); });
    if (auto* logButton = canvas->find<engine::Node>(QStringLiteral("LogButton")))
        addMissing<engine::Button>(logButton, QStringLiteral("ToggleButton"));
}

const QStringList& slidingPanels() {
    // Beside the menu's panels, Dungeons and Gathering go too, so that no panel stays on
    // screen.
    static const QStringList names{
        "Store",    "Map",         "Pets",   "Town",          "Charms",  "Rituals",  "Alchemy",
        "Bosses",   "Crucible",    "Bones",  "LeaderboardUI", "Steeds",  "TheWheel", "Profile",
        "Settings", "BattleArena", "Quests", "PetDogs",       "Defence", "Dungeons", "Gathering"};
    return names;
}

} // namespace shell
