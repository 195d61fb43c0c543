#pragma once

#include <QObject>
#include <QString>

namespace engine {

// A named element of the scene tree. Elements are QObjects parented to their container;
// the object name is the element's name, so a path such as "Canvas/Store/KeyCallout"
// resolves child by child from any node.
class Node : public QObject {
    Q_OBJECT
public:
    explicit Node(const QString& name, QObject* parent = nullptr);

    QString name() const { return objectName(); }

    // Resolves a slash-separated path of child names below this node; nullptr when any
    // step is missing. An empty path is the node itself.
    Q_INVOKABLE QObject* find(const QString& path) const;

    template <class T> T* find(const QString& path) const { return qobject_cast<T*>(find(path)); }

    // As find, for an element that must be there: a missing element, or one of another
    // type, is a fault of the scene's assembly and is reported as a warning (which fails a
    // test) before nullptr comes back. Use find for elements that are truly optional.
    template <class T> T* require(const QString& path) const {
        QObject* found = find(path);
        T* typed = qobject_cast<T*>(found);
        if (!typed) warnMissing(path, found, T::staticMetaObject.className());
        return typed;
    }

    // The path of this node below the top of its tree ("Canvas/Store").
    QString path() const;

private:
    void warnMissing(const QString& path, const QObject* found, const char* wanted) const;
};

} // namespace engine
