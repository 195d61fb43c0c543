/*
 * Appends each completion a request channel signals to a vector, in order of arrival, for tests to
 * wait on and inspect.
 */
#pragma once

#include "account/request_channel.h"

#include <QTest>
#include <vector>

namespace testing_support {

// Everything one request channel completed with, and waits for the next completion.
struct ChannelListener {
    struct Completion {
        bool success;
        QString message;
        QJsonValue data;
    };
    std::vector<Completion> completions;

    // The connection captures this, so the listener must stay alive and in place while the channel
    // can still complete.
    explicit ChannelListener(account::RequestChannel& channel) {
        QObject::connect(&channel, &account::RequestChannel::completed,
                         [this](bool success, const QString& message, const QJsonValue& data) {
                             completions.push_back({success, message, data});
                         });
    }
    bool waitFor(size_t count) {
        return QTest::qWaitFor([&] { return completions.size() >= count; }, 5000);
    }
};

} // namespace testing_support
