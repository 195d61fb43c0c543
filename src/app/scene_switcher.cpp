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
    if (old) {
        std::erase_if(retired_, [](const QPointer<QObject>& gone) { return gone.isNull(); });
        retired_.emplace_back(old.get());
        old.release()->deleteLater();
    }
    return true;
}

void SceneSwitcher::clear() {
    root_.reset();
    for (const QPointer<QObject>& old : retired_)
        delete old.data();
    retired_.clear();
    scene_.clear();
    view_.clear();
}

} // namespace app
