#include "core/pet_roster.h"
#include "core/places.h"
#include "engine/button.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

// The one table of places agrees with the scene: every place is reached by a travel
// button of the map, and the pet the loot roll finds there is a pet of the roster.
TEST(Places, EveryPlaceHasItsMapButtonAndARosterPet) {
    TestScene s;
    ASSERT_EQ(core::places().size(), 17);
    for (const core::Place& place : core::places()) {
        SCOPED_TRACE(place.name.toStdString());
        s.find<engine::Button>(QStringLiteral("Canvas/Map/LocationContainer/") + place.mapEntry);
        EXPECT_EQ(core::placeNamed(place.name), &place);
        EXPECT_NE(pets::petOfLocation(place.name), nullptr);
        EXPECT_EQ(place.isDungeon(), place.gate && !place.keyName.isEmpty());
    }
    EXPECT_EQ(core::placeNamed(QStringLiteral("Nowhere")), nullptr);
}
