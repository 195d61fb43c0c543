#include "app/scene_switcher.h"

namespace app {

bool SceneSwitcher::switchTo(const QString& name) {
    auto it = factories_.find(name);
    if (it == factories_.end()) return false;
    std::unique_ptr<QObject> next = it->second.factory ? it->second.factory() : nullptr;
    std::unique_ptr<QObject> old = std::move(root_);
    root_ = std::move(next);
    scene_ = name;
    view_ = it->second.view;
    emit sceneChanged();
    if (old) old.release()->deleteLater();
    return true;
}

} // namespace app
