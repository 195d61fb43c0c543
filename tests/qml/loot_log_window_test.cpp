// The collapsed loot log in the real window, as a player grinds from the sign-in on: what it
// draws is its newest line, line after line.
#include "core/game_manager.h"
#include "engine/button.h"
#include "engine/rich_label.h"
#include "shell/screen_furniture.h"
#include "signed_in_window.h"

namespace {

class LootLogWindow : public testing_support::SignedInWindow {
protected:
    engine::RichLabel& log() { return *game().find<engine::RichLabel>("Canvas/LogButton/LootLog"); }
    QString newestLine() { return log().text().section(u'\n', -1); }

    QQuickItem* shownText() { return itemWith("label", &log()); }
    qreal content(const char* property) { return shownText()->property(property).toReal(); }
    // Whether the strip's view reaches the end of its text, where the newest line is.
    bool atNewest() {
        return content("contentY") + shownText()->height() >= content("contentHeight") - 0.5;
    }
    // The band of the window where the end of the log's text is drawn: the lower part of its
    // newest line, at the bottom of the strip once the text is taller than the strip.
    QImage newestRow() {
        QQuickItem* text = shownText();
        constexpr qreal kBand = 20; // less than the lowest line of the log's font
        const qreal end = std::min(text->height(), content("contentHeight") - content("contentY"));
        const QRectF at = text->mapRectToScene(QRectF(0, end - kBand, text->width(), kBand));
        return window->grabWindow().copy(at.toAlignedRect()).convertToFormat(QImage::Format_RGB32);
    }
    // Signs in with `record`, then grinds until the log has had `lines` more lines, checking
    // after the sign-in and after each line that the strip draws the newest one.
    void signInAndGrind(const QJsonObject& record, int lines) {
        ASSERT_NO_FATAL_FAILURE(signIn(record));
        // The welcome back and a new account's first help window close as a player closes them.
        if (auto* back = game().find<engine::Control>("Canvas/WelcomeBack"); back->visible()) {
            clickOn(back->find("Button"));
            frames(12);
        }
        if (panel("HelpWindow").visible()) {
            clickOn(&panel("HelpWindow"));
            frames(12);
        }
        // The start's cover fades by frames; read what a player reads once it has gone,
        // however many frames the sign-in's replies took.
        auto& intro = *game().find<shell::Intro>("Canvas/Intro");
        for (int i = 0; i < 300 && intro.Fading == 0; ++i)
            frames(1);
        ASSERT_EQ(intro.Fading, 1) << "the start's cover fades out";
        EXPECT_TRUE(atNewest()) << "after the sign-in";
        EXPECT_GT(inked(newestRow()), 40) << "after the sign-in: " << newestLine().toStdString();
        int checked = 0;
        for (int grind = 0; grind < 200 && checked < lines; ++grind) {
            const int before = log().lineCount();
            const QString was = newestLine();
            const QImage shownBefore = newestRow();
            clickOn(&game().grindButton());
            frames(10);
            if (log().lineCount() == before) continue;
            ++checked;
            EXPECT_TRUE(atNewest()) << "grind " << grind;
            const QImage shown = newestRow();
            EXPECT_GT(inked(shown), 40) << "grind " << grind << ": " << newestLine().toStdString();
            if (newestLine() != was)
                EXPECT_FALSE(shown == shownBefore)
                    << "grind " << grind << " still shows " << was.toStdString();
        }
        EXPECT_EQ(checked, lines) << "the grinds wrote lines";
    }

    // Pixels of text drawn in a row, against the log's dark ground.
    static int inked(const QImage& row) {
        int n = 0;
        for (int y = 0; y < row.height(); ++y)
            for (int x = 0; x < row.width(); ++x) {
                const QColor c(row.pixel(x, y));
                n += c.red() + c.green() + c.blue() > 300;
            }
        return n;
    }
};

// From its first line on, past the point where the lines outgrow the strip.
TEST_F(LootLogWindow, ANewAccountsLogDrawsEachNewestLineFromTheFirst) {
    signInAndGrind(account::newPlayerRecord(), 6);
}

// The welcome-back summary already fills more than the strip when the grinding starts.
TEST_F(LootLogWindow, AfterALongWelcomeBackSummaryTheLogDrawsEachNewestLine) {
    QJsonObject record = account::newPlayerRecord();
    record["TimeSince"] = clock.unixTime() - 3 * 3600 - 420;
    record["Forest"] = 1;
    signInAndGrind(record, 6);
    EXPECT_TRUE(log().text().contains("Your town chopped"));
}

} // namespace
