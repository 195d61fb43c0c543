#include "app/render_path.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

namespace app {

void chooseRenderPath() {
#if !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    // A player or a developer who names a path keeps it.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
        qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    // On the desktop the game is a small 2D window that mostly stands still. Qt Quick's
    // software renderer repaints only the parts that changed and needs no graphics driver,
    // so an idle screen with a few drifting emblems costs a fraction of a full OpenGL frame
    // each time, above all where OpenGL itself is drawn by the processor (no GPU, a virtual
    // display), and the driver's memory is never loaded. Phones keep the GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#endif
}

} // namespace app
