// The pets' share of one fixed-rate frame: the favourites list's visibility, the quick
// menu's visibility and the active pet sprite's look, with a pet active and four
// favourites. They run on every frame whether shown or not, so together they should cost
// a small part of the 167 us a whole frame may take, and once settled send no change
// signal: the picture is set once and then left alone.
#include "core/game_manager.h"
#include "pets/active_pet.h"
#include "pets/pet_quick_menu.h"
#include "pets/pets_panel.h"
#include "test_scene.h"

#include <benchmark/benchmark.h>

namespace {

// A main scene with a pet active and four favourites, settled.
struct Scene {
    testing_support::TestScene scene;
    core::GameManager* root = &scene.root();

    Scene() {
        scene.rng().fallBackTo(20240601);
        root->ActivePet = QStringLiteral("Jack The Lantern");
        root->pets().FavPets = {QStringLiteral("Toad"), QStringLiteral("Pumpkin"), QString(),
                                QStringLiteral("Arcane Wisp"), QStringLiteral("Dragon")};
        root->pets().quickMenu().calibrateSlots();
        scene.advance(2);
    }
};

void BM_PetsFrame(benchmark::State& state) {
    Scene scene;
    pets::Pets& panel = scene.root->pets();
    pets::PetQuickMenu& menu = panel.quickMenu();
    auto& sprite = *scene.root->find<pets::PetBounce>(QStringLiteral("Canvas/PetBounce"));
    testing_support::ChangeCounter changes(*scene.root->canvas());
    qint64 frames = 0;
    for (auto _ : state) {
        panel.frameUpdate();
        menu.frameUpdate();
        sprite.frameUpdate();
        ++frames;
    }
    state.counters["changes_per_frame"] =
        benchmark::Counter(double(changes.count()) / double(frames));
}
BENCHMARK(BM_PetsFrame)->Unit(benchmark::kMicrosecond);

// The same with the favourites editor open: its 28 captions are written every frame too.
void BM_PetsFrameWithEditorOpen(benchmark::State& state) {
    Scene scene;
    pets::Pets& panel = scene.root->pets();
    panel.FavButton->press();
    panel.EditFavs->press();
    panel.frameUpdate();
    testing_support::ChangeCounter changes(*scene.root->canvas());
    qint64 frames = 0;
    for (auto _ : state) {
        panel.frameUpdate();
        ++frames;
    }
    state.counters["changes_per_frame"] =
        benchmark::Counter(double(changes.count()) / double(frames));
}
BENCHMARK(BM_PetsFrameWithEditorOpen)->Unit(benchmark::kMicrosecond);

} // namespace
