#pragma once

#include "account/save_manager.h"
#include "account/save_upload.h"
#include "account/server_connection.h"
#include "core/game_manager.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "scene/main_scene.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Failed expectations print JSON values as JSON.
inline void PrintTo(const QJsonValue& value, std::ostream* os) {
    *os << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonObject& value, std::ostream* os) {
    *os << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}

namespace testing_support {

// A seeded random source that remembers every whole-number draw, so a test can count the
// draws of one kind (the town yields' 10..25, the token draws' 0..4).
class RecordingRng : public engine::RandomSource {
public:
    struct Draw {
        qint64 lo, hi, value;
    };
    std::vector<Draw> draws;

    qint64 randi_range(qint64 lo, qint64 hi) override {
        const qint64 value = rng_.randi_range(lo, hi);
        draws.push_back({lo, hi, value});
        return value;
    }
    double randf_range(double lo, double hi) override { return rng_.randf_range(lo, hi); }

    int count(qint64 lo, qint64 hi) const {
        int n = 0;
        for (const Draw& d : draws)
            n += d.lo == lo && d.hi == hi;
        return n;
    }

private:
    engine::Rng rng_{20240601};
};

// A main scene with an account whose fetched record is `record`, started (and so loaded) at
// the clock's `now`. The server is the one at `address`, or none: then every upload fails
// without touching the network.
class LoadScene {
public:
    static constexpr qint64 kNow = 1767225600;

    struct Options {
        qint64 now = kNow;
        QString address;
        QString activeTitle = QStringLiteral("[color=white]The Traveller[/color]");
        // Runs after the account is connected and before the start-up.
        std::function<void(core::GameManager&)> beforeStartUp;
    };

    explicit LoadScene(const QJsonObject& record) : LoadScene(record, Options{}) {}
    LoadScene(const QJsonObject& record, const Options& options)
        : saves(account::DataFolder(dir.path())),
          server(options.address.isEmpty()
                     ? account::ServerEndpoint::unusable(QStringLiteral("no server in this test"))
                     : account::ServerEndpoint::fromAddress(options.address),
                 QStringLiteral("TESTS-123456789")) {
        clock.set(options.now);
        saves.FetchedData = record;
        saves.Username = QStringLiteral("Ann");
        saves.Password = QStringLiteral("token-of-ann");
        saves.ActiveTitle = options.activeTitle;
        root_ = std::make_unique<scene::MainScene>(engine::Services{loop, rng, clock, platform});
        upload_ = &account::connectAccount(*root_, saves, server);
        if (options.beforeStartUp) options.beforeStartUp(*root_);
        root_->_ready();
    }
    ~LoadScene() { root_.reset(); }

    core::GameManager& root() { return *root_; }
    account::SaveUpload& upload() { return *upload_; }
    template <class T> T& find(const QString& path) {
        T* found = root_->find<T>(path);
        if (!found) throw std::runtime_error("nothing at " + path.toStdString());
        return *found;
    }

    engine::FrameLoop loop;
    RecordingRng rng;
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    QTemporaryDir dir;
    account::SaveManager saves;
    account::ServerConnection server;

private:
    std::unique_ptr<core::GameManager> root_;
    account::SaveUpload* upload_ = nullptr;
};

} // namespace testing_support
