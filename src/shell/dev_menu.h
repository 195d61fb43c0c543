#pragma once

#include "engine/node.h"

#include <QStringList>

namespace core {
class GameManager;
}

namespace shell {

// The developer menu's controls, inside the side menu's "DebugMenu" panel (which only the
// developer account can open). Each choice keeps its item until changed; the buttons write
// the chosen values straight into the game state, to be saved with the next upload.
class DevMenu : public engine::Node {
    Q_OBJECT
    Q_PROPERTY(QStringList slotItems READ slotItems CONSTANT)
    Q_PROPERTY(QStringList tierItems READ tierItems CONSTANT)
    Q_PROPERTY(QStringList amountItems READ amountItems CONSTANT)
    Q_PROPERTY(QStringList resourceItems READ resourceItems CONSTANT)
    Q_PROPERTY(QStringList flagItems READ flagItems CONSTANT)
    Q_PROPERTY(QStringList valueItems READ valueItems CONSTANT)
    Q_PROPERTY(int Resources1 MEMBER Resources1)
    Q_PROPERTY(int Resources4 MEMBER Resources4)
public:
    // The local files of older versions that the reset deletes.
    static const QStringList kOldFiles;

    DevMenu(core::GameManager& root, engine::Node* debugMenu);

    static QStringList slotItems();
    static QStringList tierItems();
    static QStringList amountItems();
    static QStringList resourceItems();
    static QStringList flagItems();
    static QStringList valueItems();

    Q_INVOKABLE void _on_reset_button_pressed();
    Q_INVOKABLE void _on_gear_1_item_selected(int index);
    Q_INVOKABLE void _on_gear_2_item_selected(int index);
    Q_INVOKABLE void _on_gear_button_pressed();
    Q_INVOKABLE void _on_resources_2_item_selected(int index);
    Q_INVOKABLE void _on_resources_button_pressed();
    Q_INVOKABLE void _on_resources_5_item_selected(int index);
    Q_INVOKABLE void _on_unlocks_button_pressed();

    QString GearType;
    qint64 GearTier = 1; // the lowest tier until one is chosen
    qint64 ResourceAmount = 0;
    qint64 LockedToggle = 0;
    // The items chosen now in the resource and flag choices; -1 while none is.
    int Resources1 = -1;
    int Resources4 = -1;

signals:
    // The reset is done: the main scene is to be made afresh from the account's record.
    void reloadRequested();

private:
    qint64* resourceTarget(int item) const;
    // The two town prices of the list, which may hold a fraction.
    double* priceTarget(int item) const;
    qint64* flagTarget(int item) const;

    core::GameManager& root_;
};

} // namespace shell
