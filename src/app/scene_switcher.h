#pragma once

#include "engine/change.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace app {

// Holds the one running scene (login, main, log-out) and replaces it whole. The view shows
// the QML of the current scene's name and binds to its root model.
class SceneSwitcher : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Scenes)
    QML_SINGLETON
    Q_PROPERTY(QString scene READ scene NOTIFY sceneChanged)
    Q_PROPERTY(QObject* root READ root NOTIFY sceneChanged)
    Q_PROPERTY(QString view READ view NOTIFY sceneChanged)
public:
    using Factory = std::function<std::unique_ptr<QObject>()>;
    // Not default-constructible, so that the engine takes the host's through create().
    explicit SceneSwitcher(QObject* parent) : QObject(parent) {}

    // The views' `Scenes`: the switcher of the host that owns `qml` (AppHost::of).
    static SceneSwitcher* create(QQmlEngine* qml, QJSEngine*);

    // `view` is the QML file that shows the scene, relative to the module ("core/MainScene.qml").
    void registerScene(const QString& name, const QString& view, Factory factory) {
        factories_[name] = {view, std::move(factory)};
    }
    QStringList names() const {
        QStringList out;
        for (const auto& [name, entry] : factories_)
            out.append(name);
        return out;
    }
    QString scene() const { return scene_; }
    QString view() const { return view_; }
    QObject* root() const { return root_.get(); }

    // The old scene is deleted only after the view has let go of it.
    Q_INVOKABLE bool switchTo(const QString& name);
    // Deletes the running scene and any old one still waiting, at once: for the end of the
    // run, after the views are gone.
    void clear();

signals:
    void sceneChanged();

private:
    struct Entry {
        QString view;
        Factory factory;
    };
    std::map<QString, Entry> factories_;
    QString scene_;
    QString view_;
    std::unique_ptr<QObject> root_;
    std::vector<QPointer<QObject>> retired_;
};

} // namespace app
