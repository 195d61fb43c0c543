// Scenes of the pet description window, the pet arena and the wandering dogs for the
// screenshot tool.
#include "app/app_host.h"
#include "app/picture_scene.h"
#include "core/game_manager.h"
#include "pets/arena.h"
#include "pets/pet_description.h"
#include "pets/pets_panel.h"
#include "pets/steeds.h"
#include "pets/wandering_pets.h"
#include "shell/navigation.h"

namespace app {

namespace {

enum class Pet2View { Description, Arena, ArenaHelp, Dogs };

// A player with a few pets, a named town and a level-3 Beastial steed: the pets panel with
// the Enchanted Tome's description open, the arena's editor with the card of the Rockhopper
// Penguin (the longest name) over a team of two, the arena's help with its damage table, or
// the dogs' panel with both dogs about.
std::unique_ptr<QObject> pet2Scene(AppHost& host, Pet2View view) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    g.Timberwolf = g.Toad = g.EnchantedBook = g.FlamingCorgi = g.Treant = 1;
    g.ActivePet = QStringLiteral("Timberwolf");
    g.TownName = QStringLiteral("Oakham");
    // Past the start's fade-in, so that the picture shows the panel at full light.
    host.services().loop.advance(210);
    auto* nav = &openMenu(g);
    switch (view) {
    case Pet2View::Description: {
        g.steeds().BeastialLevel = 3;
        g.steeds().applyLevelMultipliers();
        nav->PetsButton->press();
        g.pets().QuestContainer2->setCurrentTab(3);
        g.canvas()
            ->find<pets::PetDescription>(QStringLiteral("Pets/PetDescription"))
            ->PetInfo(QStringLiteral("Book"));
        break;
    }
    case Pet2View::Arena: {
        nav->PetArenaButton->press();
        auto* arena = g.canvas()->find<pets::BattleArena>(QStringLiteral("BattleArena"));
        arena->Button3->press();
        arena->setSlot(1, QStringLiteral("Timberwolf"));
        arena->setSlot(3, QStringLiteral("Dragon"));
        arena->Editor->Preview->Calibrate(QStringLiteral("Penguin"));
        break;
    }
    case Pet2View::ArenaHelp:
        nav->PetArenaButton->press();
        g.canvas()->require<engine::Button>(QStringLiteral("BattleArena/PetInfo"))->press();
        break;
    case Pet2View::Dogs:
        nav->DogButton->press();
        break;
    }
    return root;
}

} // namespace

void registerPet2Scenes(AppHost& host) {
    host.scenes().registerScene(QStringLiteral("pet-description"),
                                QStringLiteral("core/MainScene.qml"),
                                [&host] { return pet2Scene(host, Pet2View::Description); });
    host.scenes().registerScene(QStringLiteral("arena"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return pet2Scene(host, Pet2View::Arena); });
    host.scenes().registerScene(QStringLiteral("arena-help"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return pet2Scene(host, Pet2View::ArenaHelp); });
    host.scenes().registerScene(QStringLiteral("pet-dogs"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return pet2Scene(host, Pet2View::Dogs); });
}

} // namespace app
