/*
 * Builds the pop-up element together with its child label, Text.
 */
#include "core/notification.h"

namespace core {

Notification::Notification(QObject* parent)
    : engine::Control(QStringLiteral("Notification"), parent),
      Text(new engine::RichLabel(QStringLiteral("Text"), this)) {}

} // namespace core
