#pragma once

#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "engine/button.h"
#include "test_scene.h"

#include <initializer_list>

namespace testing_support {

// The main scene with the boss panel at hand and the Hills open (as every record has
// them), so Snorg is in the list after the first frame.
struct BossScene : TestScene {
    BossScene() {
        root().Hills = 1;
        // The monolith's first pick, a tenth of a second in; the next is minutes away.
        rng().expect(120, 300, 300);
        advance(7);
        rng().expectAllUsed();
    }

    challenges::Bosses& bosses() { return root().bosses(); }
    engine::Button& listButton(const char* name) {
        return find<engine::Button>(QStringLiteral("Canvas/Bosses/BossList/") + name);
    }
    engine::Button& sigil(int k) {
        return find<engine::Button>(QStringLiteral("Canvas/Bosses/BossFight/BossButton%1").arg(k));
    }

    // Chooses Snorg with the given draws of its resource amount and its resource rolls.
    void chooseSnorg(qint64 granted = 400, qint64 lootRolls = 1) {
        rng().expect(350, 500, granted).expect(1, 3, lootRolls);
        listButton("RatKingButton").click();
    }

    // Snorg chosen, its spawn waited out and the boss faced.
    void faceSnorg(qint64 lootRolls = 1) {
        chooseSnorg(400, lootRolls);
        clock().advance(61);
        advance();
        find<engine::Button>("Canvas/Bosses/FaceBoss").click();
    }

    // Shows the sequence of these sigils (1 to 9), after the get-ready pause or right after
    // a hit, up to the frame the player may tap: each sigil lit for 15 frames and dark for
    // 15, the last dark frame opening the input.
    void showSequence(std::initializer_list<int> sigils, bool afterGetReady = true) {
        for (int k : sigils)
            rng().expect(0, 8, k - 1);
        advance((afterGetReady ? 180 : 15) + int(sigils.size()) * 30 - 15);
    }
};

} // namespace testing_support
