#pragma once

#include "core/game_manager.h"
#include "economy/seasons.h"
#include "economy/wheel.h"
#include "economy/wheel_buy.h"
#include "test_scene.h"

#include <QJsonObject>
#include <memory>

namespace testing_support {

// A main scene started with a world record of that year and month.
inline std::unique_ptr<TestScene> sceneIn(const QString& year, const QString& month) {
    TestScene::Options options;
    options.beforeStartUp = [year, month](TestScene& s) {
        s.root().theWheel().seasonal().WorldRecord = QJsonObject{{"year", year}, {"month", month}};
    };
    return std::make_unique<TestScene>(options);
}

} // namespace testing_support
