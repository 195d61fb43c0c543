#pragma once

#include "engine/node.h"

#include <QJsonObject>
#include <QPointF>
#include <QString>
#include <functional>

namespace core {
class GameManager;
}
namespace engine {
class Button;
class Control;
class RichLabel;
class Timer;
} // namespace engine

namespace account {

class RequestChannel;
class SaveManager;
class ServerConnection;

// Keeps the main scene's game on the server: the record upload with the leaderboard details
// after it, the ascension save, the watchdog, the save timer, the save button and the save
// banner. It lives under the scene root as "SaveUpload"; the request channels "SaveFile",
// "UpdateScore" and "AscendSave" and the timer "SaveTimer" sit on the root itself.
//
// Record uploads of the account never overlap: a record goes out only once the one before it
// has been answered, so an older record cannot land after a newer one. A save asked for while
// one runs is remembered and started when that one has ended, unless the server has already
// taken the same state. A run ends a second after its details are taken, at once when they
// are refused (the record is stored), and otherwise at the watchdog.
class SaveUpload : public engine::Node {
    Q_OBJECT
public:
    // The watchdog frees the save guard when a save has not finished by then.
    static constexpr double kWatchdogSeconds = 40;
    // The save timer's period until the first travel sets it to 120 s.
    static constexpr double kFirstSavePeriod = 120;
    static inline const QPointF kBannerShown{360, 77};
    static inline const QPointF kBannerHidden{360, -75};

    SaveUpload(core::GameManager& root, SaveManager& saves, ServerConnection& server);

    SaveManager& saves() const { return saves_; }

    // The ordinary save. `Ascended` ("No") is kept in JustAscended and has no other effect.
    void JsonSave(const QString& Ascended);
    // The ascension save: stores the ascension record as the fetched record, uploads it and,
    // once the server has it, asks for the scene to be reloaded. Runs once per scene; a failed
    // one is sent again (the same record) by RetryAscendSave or the banner's retry button.
    void AscendSave();
    void RetryAscendSave();
    void _on_timer_timeout();

    // Before the player leaves the scene (the log-out, closing the game): uploads the state
    // of this moment and calls `done` once, with whether the server has it. A save in flight
    // that was built earlier does not count; one asked for here goes out as soon as that one
    // is answered. During an ascension the ascension's record is the one waited for, and a
    // failed one is sent again; once it is stored, `done` comes at once. A leave answered
    // saved takes the scene down, so the ascension's reload does not follow it.
    void saveBeforeLeaving(std::function<void(bool saved)> done);
    bool leaving() const { return bool(leaveDone_); }

    QString JustAscended = QStringLiteral("No");
    // A save asked for while one ran, started when that one ends.
    bool savePending() const { return savePending_; }
    bool ascensionFailed() const { return ascensionFailed_; }

    RequestChannel& SaveFile() const { return *saveFile_; }
    RequestChannel& UpdateScore() const { return *updateScore_; }
    RequestChannel& AscendSaveChannel() const { return *ascendSave_; }
    engine::Timer& watchdog() const { return *watchdog_; }
    engine::Timer& saveTimer() const { return *saveTimer_; }
    engine::Control& banner() const { return *banner_; }
    engine::RichLabel& bannerText() const { return *bannerText_; }
    engine::Button& retryButton() const { return *retry_; }

signals:
    // The ascension record is on the server: the main scene is to be made afresh and load it.
    void reloadRequested();

private:
    void SaveCompleted(bool success);
    void ScoreUpdated();
    void ScoreCompleted(bool success);
    void AscendSaveCompleted(bool success);
    // Sends the record that waits, when no record upload is in flight.
    void sendWaitingRecord();
    void sendScore();
    void showBanner(const QString& text);
    void showSaveStep(const QString& text);
    void hideBanner();
    void setSaveButtonDisabled(bool disabled);
    // The save record as it goes to the server.
    QJsonObject uploadRecord() const;
    QJsonObject recordFields(const QJsonObject& record) const;
    // Frees the guard and starts a remembered save.
    void endRun();
    void finishLeaving(bool saved);

    core::GameManager& root_;
    SaveManager& saves_;
    RequestChannel* saveFile_;
    RequestChannel* updateScore_;
    RequestChannel* ascendSave_;
    engine::Timer* watchdog_;
    engine::Timer* saveTimer_;
    engine::Control* banner_;
    engine::RichLabel* bannerText_;
    engine::Button* retry_;

    // Each save run has a number; answers of a run the watchdog gave up on change nothing.
    int run_ = 0;
    int sentRun_ = 0;      // the run whose record went out last on SaveFile
    int sentScoreRun_ = 0; // the run whose details went out last on UpdateScore
    bool saveWaiting_ = false;
    bool scoreWaiting_ = false;
    bool savePending_ = false;
    QString pendingArgument_;
    bool ascensionWaiting_ = false;
    bool ascensionFailed_ = false;
    bool ascensionStored_ = false; // the server has the ascension's record; the reload follows
    QJsonObject ascensionRecord_;
    QJsonObject sentRecord_; // the record that went out last on SaveFile
    QJsonObject lastStored_; // the last record the server took, without its time
    // The leave waiting for its save, and the run whose record carries the state of the moment
    // it was asked for (0 until that record is built).
    std::function<void(bool)> leaveDone_;
    int leaveRun_ = 0;
    bool leaveForAscension_ = false; // the leave waits for the ascension's record instead
    bool left_ = false;              // a leave was answered saved: the scene is on its way out
    bool leaveWaitsForRecord() const { return leaveDone_ && !leaveForAscension_; }
};

// Gives a freshly built main scene its account, before its start-up: the save channels and
// timers, the banner, the welcome-back panel, and the save button's handler. The start-up's
// cloud load then loads saves.FetchedData.
SaveUpload& connectAccount(core::GameManager& root, SaveManager& saves, ServerConnection& server);

} // namespace account
