#pragma once

#include "engine/button.h"
#include "engine/check_box.h"
#include "engine/control.h"
#include "engine/label.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace core {
class GameManager;
class LootLogFiltering;
} // namespace core

namespace shell {

// A drop-down choice of a few items; the player's pick raises itemSelected.
class OptionButton : public engine::Button {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items CONSTANT)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged)
public:
    OptionButton(const QString& name, QStringList items, int selected, QObject* parent)
        : engine::Button(name, parent), items_(std::move(items)), selected_(selected) {}
    QStringList items() const { return items_; }
    int selected() const { return selected_; }
    Q_INVOKABLE void select(int index) {
        if (index < 0 || index >= items_.size()) return;
        if (engine::assignIfChanged(selected_, index)) emit selectedChanged();
        emit itemSelected(index);
    }
    // Shows an item as picked without picking it (start-up).
    void setSelected(int index) {
        if (index < 0 || index >= items_.size()) return;
        if (engine::assignIfChanged(selected_, index)) emit selectedChanged();
    }
signals:
    void selectedChanged();
    void itemSelected(int index);

private:
    QStringList items_;
    int selected_;
};

// The settings panel: switches for particles, vibration, pop-ups, holiday visuals and
// sounds, the window's aspect mode, the loot-log filters and the easter eggs.
class Settings : public engine::Panel {
    Q_OBJECT
public:
    Settings(core::GameManager& root, QObject* parent);

    qint64 GearParticles = 1;
    qint64 BonesParticles = 1;
    qint64 EventParts = 1;
    qint64 EventBG = 1;
    qint64 GearVib = 1;
    qint64 PetVib = 1;
    qint64 RitualVib = 1;
    qint64 BossVib = 1;
    qint64 BonesVib = 1;
    qint64 RandomEventVib = 1;
    qint64 TrophyNotif = 1;
    qint64 TitleNotif = 1;
    qint64 PetNotif = 1;
    qint64 CrucNotif = 1;
    qint64 ShardNotif = 1;
    qint64 ToolNotif = 1;
    qint64 Aspect = 0;

    // Copy: the flag follows the box's tick. Flip: every change of the box inverts the flag,
    // so a change by program must put the flag back.
    enum class Style { Copy, Flip };
    struct Switch {
        QString flagName; // also the save key
        qint64* flag;     // in this panel or in the game state (the three sounds)
        engine::CheckBox* box;
        Style style;
    };
    // The nineteen switches in the order of the panel.
    const QList<Switch>& switches() const { return switches_; }

    // Ticks every box of this panel and of the loot-log filters by its flag and leaves the
    // flags as they were, and puts the window in the loaded aspect mode (start-up).
    void showFlags();

    // How a picked aspect mode reaches the window; the app sets it.
    void setWindowAspect(std::function<void(int)> apply) { windowAspect_ = std::move(apply); }

    void _on_option_button_item_selected(int index);
    void _on_loot_log_settings_pressed();
    void _on_loot_log_filtering_close_pressed();
    void _on_button_pressed();
    void _on_pedro_video_toggled(bool on);
    void _on_pedro_video_pressed();
    void _on_pedro_audio_toggled(bool on);
    // The panel's own close: back to the grind screen, the menu left closed.
    void _on_close_settings_pressed();

    engine::Control* VisualsContainer;
    engine::Control* VibContainer;
    engine::Control* NotifContainer;
    engine::Control* AudioContainer;
    engine::Label* VibrationLabel;
    engine::Control* Spacer5;
    OptionButton* AspectOption;
    engine::Button* LootLogSettings;
    core::LootLogFiltering* LootLogFiltering;
    engine::Button* Button;
    engine::Label* EasterEggsLabel;
    engine::Control* EasterEggsContainer;
    engine::CheckBox* PedroVideo;
    engine::Button* PedroVideoButton;
    engine::CheckBox* PedroAudio;
    engine::Button* CloseSettings;

private:
    void addSwitch(const char* flagName, qint64& flag, engine::Control* container, const char* box,
                   Style style);
    void showPedro(bool on);

    core::GameManager& root_;
    QList<Switch> switches_;
    std::function<void(int)> windowAspect_;
};

} // namespace shell
