/*
 * Paints the type-against-type damage percentages into a transparent image sized from the number
 * of types. One cell helper places the headings, tints and figures, so they share a layout, while
 * the grid repeats the same arithmetic for its lines. Painting order matters: tints go down first,
 * then text, then the grid on top.
 */
#include "damage_table.h"

#include "engine/markup.h"
#include "pets/arena.h"

#include <QFontDatabase>
#include <QPainter>

namespace tools {

namespace {

constexpr int kHeadWidth = 130; // the column of the striking types
constexpr int kCellWidth = 112;
constexpr int kHeadHeight = 64; // the row of the struck types
constexpr int kCellHeight = 56;
constexpr int kTypes = int(pets::kArenaTypes.size());

const QColor kText(0xf3, 0xe9, 0xd2);
const QColor kLine(0xc9, 0xa2, 0x5a);

// A name that does not parse falls back to the plain text colour.
QColor markupColour(const char* name) {
    return engine::markup::parseColor(QString::fromLatin1(name)).value_or(kText);
}

// The font is registered once, on the first call, which needs a running QGuiApplication. If
// loading fails the family list is empty and the installed DejaVu Sans is asked for instead. Sizes
// are in pixels, so the screen's dots per inch do not change them.
QFont boldFont(int pixels) {
    // The game's own font, from its assets, so the picture matches the help's text.
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/DejaVuSans-Bold.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.front();
    }();
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

QImage drawDamageTable() {
    const QSize size(kHeadWidth + kTypes * kCellWidth, kHeadHeight + kTypes * kCellHeight);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // An index of -1 means the heading row or column. For example, cell(0, 1) starts at x = 130 +
    // 112 = 242, y = 64, and cell(-1, 1) sits above it at y = 0, 64 high.
    const auto cell = [](int row, int column) {
        return QRect(column < 0 ? 0 : kHeadWidth + column * kCellWidth,
                     row < 0 ? 0 : kHeadHeight + row * kCellHeight,
                     column < 0 ? kHeadWidth : kCellWidth, row < 0 ? kHeadHeight : kCellHeight);
    };

    // The strong and the resisted hits stand on a tint of their colour.
    for (int row = 0; row < kTypes; ++row)
        for (int column = 0; column < kTypes; ++column) {
            const int percent = pets::kTypeDamage[row][column];
            if (percent == 100) continue;
            QColor tint = markupColour(percent > 100 ? "green" : "red");
            // 48 of 255 is about a fifth opaque, which leaves the figure in the same colour
            // readable on top.
            tint.setAlpha(48);
            p.fillRect(cell(row, column), tint);
        }

    // The corner names its two axes.
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(0, 0), QPointF(kHeadWidth, kHeadHeight));
    p.setFont(boldFont(15));
    p.setPen(kText);
    p.drawText(cell(-1, -1).adjusted(0, 6, -8, 0), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("target"));
    p.drawText(cell(-1, -1).adjusted(8, 0, 0, -6), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("striker"));

    p.setFont(boldFont(18));
    for (int i = 0; i < kTypes; ++i) {
        const pets::ArenaType& type = pets::kArenaTypes[size_t(i)];
        p.setPen(markupColour(type.colour));
        p.drawText(cell(-1, i), Qt::AlignCenter, QLatin1String(type.name));
        p.drawText(cell(i, -1), Qt::AlignCenter, QLatin1String(type.name));
    }

    p.setFont(boldFont(24));
    for (int row = 0; row < kTypes; ++row)
        for (int column = 0; column < kTypes; ++column) {
            const int percent = pets::kTypeDamage[row][column];
            p.setPen(percent > 100   ? markupColour("green")
                     : percent < 100 ? markupColour("red")
                                     : kText);
            // Only %1 is replaced; the last percent sign stays, so 150 prints as 150%.
            p.drawText(cell(row, column), Qt::AlignCenter, QStringLiteral("%1%").arg(percent));
        }

    // The grid over it all.
    p.setPen(QPen(kLine, 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so the frame is inset by 1 to keep its outer half
    // inside the image.
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    // At i = 0 the lines part the headings from the cells; the frame already closes the right and
    // bottom edges.
    for (int i = 0; i < kTypes; ++i) {
        const int x = kHeadWidth + i * kCellWidth;
        const int y = kHeadHeight + i * kCellHeight;
        p.drawLine(x, 0, x, size.height());
        p.drawLine(0, y, size.width(), y);
    }
    // Painting ends before the image is handed back, so no active painter still holds it.
    p.end();
    return image;
}

} // namespace tools
