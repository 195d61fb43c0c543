// Text that came from a player (names, town names) shows as the text it is, never as markup:
// in the rendered window with a hostile name, and in every view by the way its text items are
// written, so that a text item added later cannot fall back to guessing the format.
#include "account/profile.h"
#include "core/game_manager.h"
#include "economy/town.h"
#include "economy/town_view.h"
#include "window_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

const QString kHostile = QStringLiteral("<b>Bold</b><font color=red>Red</font>");

// Qt's Text.PlainText.
constexpr int kPlainText = 0;

void collectTexts(QQuickItem* item, QList<QQuickItem*>& out) {
    if (item->inherits("QQuickText")) out << item;
    for (QQuickItem* child : item->childItems())
        collectTexts(child, out);
}

class PlayerText : public testing_support::WindowFixture {};

TEST_F(PlayerText, AHostileNameShowsAsPlainTextWhereverItIsDrawn) {
    ASSERT_NO_FATAL_FAILURE(showScene(QStringLiteral("main-screen")));
    auto& root = *qobject_cast<core::GameManager*>(host.scenes().root());
    root.Username = kHostile;
    root.TownName = kHostile;
    auto* profile = root.find<account::Profile>(QStringLiteral("Canvas/Profile"));
    ASSERT_NE(profile, nullptr);
    // On screen, where the menu slides them in: the parked panels are built once shown.
    profile->show();
    profile->setPosition({0, 0});
    root.town().show();
    root.town().setPosition({0, 0});
    profile->writeCaption();
    profile->ChangeUsernameButton->press(); // the dialog with the current name
    root.town().TownSim->Calibrate();
    frames(10);

    QList<QQuickItem*> texts;
    collectTexts(window->contentItem(), texts);
    int plain = 0;
    for (QQuickItem* text : texts) {
        const QString shown = text->property("text").toString();
        if (!shown.contains(QStringLiteral("<b>Bold</b>"))) continue;
        EXPECT_EQ(text->property("textFormat").toInt(), kPlainText)
            << "markup would render: " << shown.toStdString();
        ++plain;
    }
    EXPECT_GE(plain, 1) << "the dialog's current name is drawn";
}

// Every text item of every view whose text is bound to data says how to show it.
TEST(PlayerTextViews, EveryBoundTextOfEveryViewStatesItsFormat) {
    const QRegularExpression textBlock(QStringLiteral("(?<![\\w.])Text\\s*\\{"));
    // A quoted string is read whole, so that a ';' inside it does not end the binding.
    const QRegularExpression binding(
        QStringLiteral("(?:^|[\\n;{])\\s*text:\\s*((?:\"(?:[^\"\\\\\\n]|\\\\.)*\"|[^;\\n\"])+)"));
    const QRegularExpression literal(QStringLiteral("^\"(?:[^\"\\\\]|\\\\.)*\"\\s*(?://.*)?$"));
    int checked = 0;
    QDirIterator it(QStringLiteral(BRIMVALE_QML_DIR), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(QStringLiteral(BRIMVALE_QML_DIR)).relativeFilePath(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString src = QString::fromUtf8(file.readAll());
        for (auto m = textBlock.globalMatch(src); m.hasNext();) {
            const auto found = m.next();
            // The block's own lines, without its nested blocks.
            int depth = 1;
            qsizetype end = found.capturedEnd();
            QString own;
            for (; end < src.size() && depth > 0; ++end) {
                const QChar c = src[end];
                if (c == u'{') ++depth;
                if (c == u'}') --depth;
                if (depth == 1 && c != u'}') own += c;
            }
            const auto text = binding.match(own);
            if (!text.hasMatch() || literal.match(text.captured(1).trimmed()).hasMatch()) continue;
            ++checked;
            const int line = int(src.left(found.capturedStart()).count(u'\n')) + 1;
            EXPECT_TRUE(own.contains(QStringLiteral("textFormat:")))
                << rel.toStdString() << ":" << line << " binds " << text.captured(1).toStdString()
                << " without a textFormat";
        }
    }
    EXPECT_GT(checked, 60);
}

} // namespace
