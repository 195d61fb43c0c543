#include "account/save_upload.h"

#include "account/request_channel.h"
#include "account/save_manager.h"
#include "account/save_record.h"
#include "account/welcome_back.h"
#include "core/game_manager.h"
#include "economy/wheel.h"
#include "engine/button.h"
#include "engine/rich_label.h"
#include "engine/timer.h"

#include <QJsonValue>

namespace account {

namespace {

const QString kSaving = QStringLiteral("[center]Saving To Server...");
const QString kUpdatingScore = QStringLiteral("[center]Updating Score...");
const QString kSaved = QStringLiteral("[center]Saved Game");
const QString kNotSaved = QStringLiteral("[center]Server Error\nGame not saved");
// The record is on the server; only the leaderboard missed this save.
const QString kScoreNotUpdated = QStringLiteral("[center]Game saved\nScore not updated");
const QString kAscending = QStringLiteral("[center]Ascending...");
const QString kAscended = QStringLiteral("[center]Ascended");
// Every other save waits for the ascension record, so the banner says what the Retry is for.
const QString kAscendFailed =
    QStringLiteral("[center]Server Error\nNothing is saved until Retry succeeds");

QJsonObject withoutTime(QJsonObject record) {
    record.remove(QStringLiteral("TimeSince"));
    return record;
}

} // namespace

SaveUpload::SaveUpload(core::GameManager& root, SaveManager& saves, ServerConnection& server)
    : engine::Node(QStringLiteral("SaveUpload"), &root), root_(root), saves_(saves) {
    saveFile_ = new RequestChannel(server, QStringLiteral("SaveFile"),
                                   QStringLiteral("updatePlayerRecords"), &root);
    updateScore_ = new RequestChannel(server, QStringLiteral("UpdateScore"),
                                      QStringLiteral("updatePlayerDetails"), &root);
    ascendSave_ = new RequestChannel(server, QStringLiteral("AscendSave"),
                                     QStringLiteral("updatePlayerRecords"), &root);
    watchdog_ =
        new engine::Timer(root.loop(), QStringLiteral("Timer"), saveFile_, kWatchdogSeconds, true);
    saveTimer_ = new engine::Timer(root.loop(), QStringLiteral("SaveTimer"), &root,
                                   kFirstSavePeriod, false, true);

    connect(saveFile_, &RequestChannel::completed, this,
            [this](bool success) { SaveCompleted(success); });
    connect(updateScore_, &RequestChannel::completed, this,
            [this](bool success) { ScoreCompleted(success); });
    connect(ascendSave_, &RequestChannel::completed, this,
            [this](bool success) { AscendSaveCompleted(success); });
    connect(watchdog_, &engine::Timer::timeout, this, &SaveUpload::_on_timer_timeout);
    connect(saveTimer_, &engine::Timer::timeout, this, [this] { JsonSave(QStringLiteral("No")); });

    banner_ = new engine::Control(QStringLiteral("Savefade"), root.canvas());
    banner_->setPosition(kBannerHidden);
    bannerText_ = new engine::RichLabel(QStringLiteral("Label"), banner_);
    retry_ = new engine::Button(QStringLiteral("Retry"), banner_);
    retry_->setText(QStringLiteral("Retry"));
    retry_->hide();
    connect(retry_, &engine::Button::pressed, this, &SaveUpload::RetryAscendSave);

    if (auto* button = root.canvas()->require<engine::Button>(
            QStringLiteral("Navigation/VboxRight/SaveButton")))
        connect(button, &engine::Button::pressed, this, [this] { JsonSave(QStringLiteral("No")); });
}

void SaveUpload::JsonSave(const QString& Ascended) {
    // The ascension record is the scene's last: a later save would bring back what the
    // ascension cleared (the town's name) before the reload.
    if (root_.Ascending == 1) return;
    if (root_.CurrentlySaving == 1) {
        savePending_ = true;
        pendingArgument_ = Ascended;
        return;
    }
    root_.CurrentlySaving = 1;
    ++run_;
    watchdog_->start();
    JustAscended = Ascended;
    setSaveButtonDisabled(true);
    showBanner(kSaving);
    saveWaiting_ = true;
    sendWaitingRecord();
}

void SaveUpload::sendWaitingRecord() {
    if (saveFile_->busy() || ascendSave_->busy()) return;
    if (ascensionWaiting_) {
        ascensionWaiting_ = false;
        ascendSave_->send(recordFields(ascensionRecord_));
        return;
    }
    if (!saveWaiting_) return;
    saveWaiting_ = false;
    sentRun_ = run_;
    // Built at the moment it goes out, so it carries everything up to then.
    sentRecord_ = uploadRecord();
    if (leaveWaitsForRecord() && leaveRun_ == 0) leaveRun_ = sentRun_;
    saveFile_->send(recordFields(sentRecord_));
}

QJsonObject SaveUpload::uploadRecord() const {
    QJsonObject record = saveRecord(root_, root_.services().clock.unixTime());
    // Kept for another part of the game: the value the fetched record brought goes back.
    const QJsonValue kept = saves_.FetchedData.value(QStringLiteral("CESHDT"));
    if (!kept.isUndefined()) record.insert(QStringLiteral("CESHDT"), kept);
    return record;
}

QJsonObject SaveUpload::recordFields(const QJsonObject& record) const {
    return {{"playerName", saves_.Username},
            {"playerToken", saves_.Password},
            {"primaryRecord", record},
            {"secondaryRecord", QJsonValue::Null},
            {"tertiaryRecord", QJsonValue::Null}};
}

void SaveUpload::SaveCompleted(bool success) {
    if (success) lastStored_ = withoutTime(sentRecord_);
    if (leaveWaitsForRecord() && sentRun_ == leaveRun_) finishLeaving(success);
    // An answer to a run the watchdog gave up on, when a newer run has started since, changes
    // nothing: the newer run shows its own steps.
    if (sentRun_ == run_) {
        if (success)
            ScoreUpdated();
        else
            showSaveStep(kNotSaved);
    }
    // A leave's record follows the answer before it at once: the run it waited behind has
    // only its details and banner steps left, and the leave has a few seconds at most.
    if (leaveWaitsForRecord() && leaveRun_ == 0 && savePending_ && !saveWaiting_) {
        watchdog_->stop();
        endRun();
    }
    sendWaitingRecord();
}

void SaveUpload::ScoreUpdated() {
    showSaveStep(kUpdatingScore);
    scoreWaiting_ = true;
    sendScore();
}

void SaveUpload::sendScore() {
    if (!scoreWaiting_ || updateScore_->busy()) return;
    scoreWaiting_ = false;
    updateScore_->send({{"playerName", saves_.Username},
                        {"playerToken", saves_.Password},
                        {"playerEmail", saves_.Email},
                        {"playerTitle", root_.ActiveTitle},
                        {"playerScore", root_.Power},
                        {"playerAscensions", root_.DeificCount},
                        {"playerFlag", saves_.playerFlagged}});
    sentScoreRun_ = run_;
}

void SaveUpload::ScoreCompleted(bool success) {
    const bool current = sentScoreRun_ == run_ && !scoreWaiting_;
    sendScore();
    if (!current) return;
    if (!success) {
        // The record is stored; only the leaderboard missed it, so nothing waits for the
        // watchdog.
        showSaveStep(kScoreNotUpdated);
        watchdog_->stop();
        endRun();
        return;
    }
    if (root_.Ascending != 1) setSaveButtonDisabled(false);
    showSaveStep(kSaved);
    const int run = run_;
    auto* wait = new engine::Timer(root_.loop(), QStringLiteral("SavedWait"), this, 1, true);
    connect(wait, &engine::Timer::timeout, this, [this, wait, run] {
        wait->deleteLater();
        // The watchdog already ended this run and a newer one owns the banner.
        if (run != run_) return;
        if (root_.Ascending != 1) hideBanner();
        watchdog_->stop();
        endRun();
    });
    wait->start();
}

void SaveUpload::_on_timer_timeout() {
    // The leave's own run given up on: its record may never be answered.
    if (leaveWaitsForRecord() && leaveRun_ == run_) finishLeaving(false);
    endRun();
}

void SaveUpload::endRun() {
    root_.CurrentlySaving = 0;
    if (!savePending_) return;
    savePending_ = false;
    // Asked for while the same state was being saved: the server has it already.
    if (withoutTime(uploadRecord()) == lastStored_) {
        if (leaveWaitsForRecord() && leaveRun_ == 0) finishLeaving(true);
        return;
    }
    JsonSave(pendingArgument_);
}

void SaveUpload::saveBeforeLeaving(std::function<void(bool saved)> done) {
    if (leaveDone_) {
        // One leave at a time; the later caller hears the same outcome.
        auto first = std::move(leaveDone_);
        leaveDone_ = [first = std::move(first), done = std::move(done)](bool saved) {
            first(saved);
            done(saved);
        };
        return;
    }
    leaveDone_ = std::move(done);
    leaveRun_ = 0;
    // What is already paid for is given before the last record is built.
    root_.theWheel().settleSpin();
    if (root_.Ascending == 1) {
        // The ascension's record is the scene's last, and the server has it.
        if (ascensionStored_) {
            finishLeaving(true);
            return;
        }
        // Leaving now would drop the ascension: its record goes up first, again if it failed.
        leaveForAscension_ = true;
        RetryAscendSave();
        return;
    }
    // A run whose record has had its answer holds the guard only for its banner steps and the
    // watchdog: the leave does not wait up to kWatchdogSeconds for that.
    if (root_.CurrentlySaving == 1 && !saveFile_->busy() && !saveWaiting_) {
        root_.CurrentlySaving = 0;
        savePending_ = false;
    }
    if (root_.CurrentlySaving == 0 && withoutTime(uploadRecord()) == lastStored_) {
        finishLeaving(true);
        return;
    }
    JsonSave(QStringLiteral("No"));
}

void SaveUpload::finishLeaving(bool saved) {
    // The caller takes the scene down once the server has its state.
    if (saved) left_ = true;
    auto done = std::move(leaveDone_);
    leaveDone_ = nullptr;
    leaveRun_ = 0;
    leaveForAscension_ = false;
    if (done) done(saved);
}

void SaveUpload::AscendSave() {
    if (root_.Ascending == 1) return;
    root_.Ascending = 1;
    setSaveButtonDisabled(true);
    showBanner(kAscending);
    ascensionRecord_ = ascensionRecord(root_, root_.services().clock.unixTime());
    // The ascension record goes up without "CESHDT", but the value is another part of the
    // game's: later saves of the new run send back the last one the server held.
    const QJsonValue kept = saves_.FetchedData.value(QStringLiteral("CESHDT"));
    saves_.FetchedData = ascensionRecord_;
    if (!kept.isUndefined()) saves_.FetchedData.insert(QStringLiteral("CESHDT"), kept);
    // A save not yet sent would carry the old run's town name over the ascension record.
    saveWaiting_ = false;
    savePending_ = false;
    // A leave whose record is not built yet waits for the ascension's instead.
    if (leaveDone_ && leaveRun_ == 0) leaveForAscension_ = true;
    ascensionWaiting_ = true;
    sendWaitingRecord();
}

void SaveUpload::RetryAscendSave() {
    if (!ascensionFailed_) return;
    ascensionFailed_ = false;
    retry_->hide();
    showBanner(kAscending);
    ascensionWaiting_ = true;
    sendWaitingRecord();
}

void SaveUpload::AscendSaveCompleted(bool success) {
    if (!success) {
        // The player can send it again: the scene would otherwise wait for ever.
        ascensionFailed_ = true;
        showBanner(kAscendFailed);
        retry_->show();
        sendWaitingRecord();
        if (leaveForAscension_) finishLeaving(false);
        return;
    }
    ascensionStored_ = true;
    if (leaveForAscension_) finishLeaving(true);
    setSaveButtonDisabled(false);
    showBanner(kAscended);
    auto* wait = new engine::Timer(root_.loop(), QStringLiteral("AscendedWait"), this, 1, true);
    connect(wait, &engine::Timer::timeout, this, [this, wait] {
        wait->deleteLater();
        hideBanner();
        // A scene already being left would come back with the account it left.
        if (!left_) emit reloadRequested();
    });
    wait->start();
}

void SaveUpload::showBanner(const QString& text) {
    bannerText_->setText(text);
    if (banner_->position() != kBannerShown)
        root_.loop().slidePosition(banner_, kBannerShown, engine::Easing::InOut);
}

void SaveUpload::showSaveStep(const QString& text) {
    // Once an ascension is under way the banner tells of it alone.
    if (root_.Ascending != 1) showBanner(text);
}

void SaveUpload::hideBanner() {
    root_.loop().slidePosition(banner_, kBannerHidden, engine::Easing::InOut);
}

void SaveUpload::setSaveButtonDisabled(bool disabled) {
    if (auto* button = root_.canvas()->require<engine::Button>(
            QStringLiteral("Navigation/VboxRight/SaveButton")))
        button->setDisabled(disabled);
}

SaveUpload& connectAccount(core::GameManager& root, SaveManager& saves, ServerConnection& server) {
    auto* upload = new SaveUpload(root, saves, server);
    root.setSaveUpload(upload);
    new WelcomeBack(root.canvas());
    return *upload;
}

} // namespace account
