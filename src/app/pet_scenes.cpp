// Scenes of the pets for the screenshot tool: the pets panel opened from the menu, and the
// main screen with the quick menu out and the active pet on the stage.
#include "app/app_host.h"
#include "app/picture_scene.h"
#include "core/game_manager.h"
#include "pets/pet_quick_menu.h"
#include "pets/pets_panel.h"
#include "shell/navigation.h"

namespace app {

namespace {

enum class PetsView { Panel, QuickMenu, Editor };

// A player with a dozen pets, the Toad active and four favourites: the pets panel opened
// from the menu on its Map tab, the main screen with the quick menu slid out, or the
// favourites editor opened from the quick menu with slot 3 chosen.
std::unique_ptr<QObject> petsScene(AppHost& host, PetsView view) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    g.Timberwolf = g.Treant = g.Toad = g.ArcaneWisp = g.FlamingCorgi = g.Beaver = 1;
    g.Imp = g.Phoenix = g.Dragon = g.Bunny = g.JackLantern = g.Warbler = 1;
    g.ActivePet = QStringLiteral("Toad");
    pets::Pets& p = g.pets();
    p.FavPets = {QStringLiteral("Toad"), QStringLiteral("Pumpkin"), QString(),
                 QStringLiteral("Arcane Wisp"), QStringLiteral("Dragon")};
    switch (view) {
    case PetsView::Panel: {
        auto* nav = &openMenu(g);
        nav->PetsButton->press();
        p.QuestContainer2->setCurrentTab(1);
        break;
    }
    case PetsView::QuickMenu:
        p.quickMenu().Button->press();
        break;
    case PetsView::Editor:
        p.quickMenu().EditBtn->press();
        p.SlotButtons[2]->press();
        break;
    }
    return root;
}

} // namespace

// The description window's, the arena's and the dogs' scenes (pet2_scenes.cpp).
void registerPet2Scenes(AppHost& host);

void registerPetScenes(AppHost& host) {
    host.scenes().registerScene(QStringLiteral("pets"), QStringLiteral("pets/PetsScene.qml"),
                                [&host] { return petsScene(host, PetsView::Panel); });
    host.scenes().registerScene(QStringLiteral("pets-main"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return petsScene(host, PetsView::QuickMenu); });
    host.scenes().registerScene(QStringLiteral("pets-favourites"),
                                QStringLiteral("pets/PetsScene.qml"),
                                [&host] { return petsScene(host, PetsView::Editor); });
    registerPet2Scenes(host);
}

} // namespace app
