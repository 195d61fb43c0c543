/*
 * Swaps the running scene by name through registered factories and lends the host's own objects to
 * QML as singletons. A replaced root waits in retired_ for the event loop, or for clear(), to
 * delete it.
 */
#include "app/scene_switcher.h"

#include "app/app_host.h"

namespace app {

namespace {
// The host keeps what it hands the engine; the engine must not delete it.
template <typename T> T* keptByHost(T* shown) {
    QJSEngine::setObjectOwnership(shown, QJSEngine::CppOwnership);
    return shown;
}
} // namespace

SceneSwitcher* SceneSwitcher::create(QQmlEngine* qml, QJSEngine*) {
    return keptByHost(&AppHost::of(qml).scenes());
}

AspectWindow* AspectWindow::create(QQmlEngine* qml, QJSEngine*) {
    return keptByHost(&AppHost::of(qml).aspect());
}

bool SceneSwitcher::switchTo(const QString& name) {
    auto it = factories_.find(name);
    if (it == factories_.end()) return false;
    // The factory runs while the old scene is still root().
    std::unique_ptr<QObject> next = it->second.factory ? it->second.factory() : nullptr;
    std::unique_ptr<QObject> old = std::move(root_);
    root_ = std::move(next);
    scene_ = name;
    view_ = it->second.view;
    // The old root is still alive here, so bindings can move off it.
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
    // Roots the event loop has already deleted read as null, so none is deleted twice.
    for (const QPointer<QObject>& old : retired_)
        delete old.data();
    retired_.clear();
    scene_.clear();
    view_.clear();
}

} // namespace app
