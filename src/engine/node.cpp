/*
 * Resolves scene elements by walking down the QObject child lists, builds a node's path by
 * climbing its parents, and words the warning for a failed lookup.
 */
#include "engine/node.h"

#include <QStringView>
#include <QtDebug>

namespace engine {

Node::Node(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

QObject* Node::find(const QString& path) const {
    const QObject* at = this;
    // Empty steps are dropped, so "/Canvas//Store" resolves like "Canvas/Store". Among siblings
    // that share a name, the first child wins.
    for (QStringView step : QStringView(path).split(u'/', Qt::SkipEmptyParts)) {
        const QObject* next = nullptr;
        for (const QObject* child : at->children()) {
            if (child->objectName() == step) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<QObject*>(at);
}

QString Node::path() const {
    QStringList parts;
    // The top element has no parent and is left out, so its own path is empty; warnMissing then
    // falls back to the name.
    for (const QObject* at = this; at && at->parent(); at = at->parent())
        parts.prepend(at->objectName());
    return parts.join(u'/');
}

void Node::warnMissing(const QString& path, const QObject* found, const char* wanted) const {
    const QString from = this->path().isEmpty() ? name() : this->path();
    if (!found)
        qWarning("%s: no element at \"%s\" (wanted: %s)", qPrintable(from), qPrintable(path),
                 wanted);
    else
        qWarning("%s: the element at \"%s\" is of type %s (wanted: %s)", qPrintable(from),
                 qPrintable(path), found->metaObject()->className(), wanted);
}

} // namespace engine
