#pragma once

#include "engine/control.h"
#include "engine/rich_label.h"

namespace core {

// The pop-up of the main screen. Each showing sets its text and plays the "In" animation;
// the view replays it whenever `plays` changes.
class Notification : public engine::Control {
    Q_OBJECT
    Q_PROPERTY(int plays READ plays NOTIFY played)
public:
    explicit Notification(QObject* parent);

    engine::RichLabel* Text;

    // Carried by the element; nothing reads them (the settings' switches count).
    qint64 PetNotif = 1;
    qint64 TrophyNotif = 1;
    qint64 TitleNotif = 1;
    qint64 CrucNotif = 1;
    qint64 ShardNotif = 1;
    qint64 BossReadyNotif = 1;

    int plays() const { return plays_; }
    QString animation() const { return animation_; }
    void play(const QString& animation) {
        animation_ = animation;
        ++plays_;
        emit played();
    }

signals:
    void played();

private:
    QString animation_;
    int plays_ = 0;
};

} // namespace core
