#include "engine/quick/quick_types.h"

#include "engine/quick/markup_text.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>

namespace engine {

void registerQuickTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // The font ships with the assets so that combining marks render the same everywhere.
    const int regular =
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/DejaVuSans.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/DejaVuSans-Bold.ttf"));
    if (regular >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(regular);
        if (!families.isEmpty()) {
            QFont f(families.front());
            QGuiApplication::setFont(f);
        }
    }
    qmlRegisterType<MarkupText>("Brimvale.Engine", 1, 0, "MarkupText");
}

} // namespace engine
