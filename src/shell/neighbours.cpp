/*
 * Calls a no-argument method on another object by name, at once, through Qt's meta-object system,
 * tolerating null.
 */
#include "shell/neighbours.h"

#include <QMetaObject>
#include <QtDebug>

namespace shell {

void callNeighbour(QObject* neighbour, const char* operation) {
    if (!neighbour) return;
    if (!QMetaObject::invokeMethod(neighbour, operation, Qt::DirectConnection))
        qWarning("%s has no invokable %s()", qPrintable(neighbour->objectName()), operation);
}

} // namespace shell
