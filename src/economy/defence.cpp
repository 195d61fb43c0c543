#include "economy/defence.h"

namespace economy {

Defence::Defence(engine::Node* canvas)
    : engine::Panel(QStringLiteral("Defence"), canvas),
      SiegeCallout(new engine::RichLabel(QStringLiteral("SiegeCallout"), this)),
      ReturnButton(new engine::Button(QStringLiteral("ReturnButton"), this)) {
    SiegeCallout->setText(
        QStringLiteral("[center]No army marches on the town.\nIts walls stand quiet.[/center]"));
    ReturnButton->setText(QStringLiteral("Back to Town"));
    // Parked right of the screen until the town's buttons slide it in.
    setPosition({1180, 188});
}

} // namespace economy
