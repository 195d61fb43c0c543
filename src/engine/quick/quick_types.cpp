#include "engine/quick/quick_types.h"

#include <QFontDatabase>
#include <QGuiApplication>

// Generated from the QML_ELEMENT declarations by qt_add_qml_module.
void qml_register_types_Brimvale_Engine();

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
    qml_register_types_Brimvale_Engine();
}

} // namespace engine
