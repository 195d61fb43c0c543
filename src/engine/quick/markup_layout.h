#pragma once

#include "engine/markup.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QTextDocument>
#include <memory>
#include <vector>

class QPainter;

namespace engine {

// Marked-up text laid out for drawing: one text document per paragraph, stacked. A new
// text reuses the layout of every paragraph it shares with the old one, so appending a line
// to a long log lays out only that line.
class MarkupLayout {
public:
    // One grapheme cluster that animates: drawn on its own, not into the paragraph.
    struct Glyph {
        QString text;
        QFont font;
        QColor color;     // invalid: the layout's colour
        QPointF baseline; // within the paragraph
        QRectF bounds;    // ink box around the baseline origin
        int index = 0;    // visible-character index in the whole text
        markup::Style style;
    };

    struct Block {
        quint64 serial = 0; // names this block for as long as it lives
        int revision = 0;   // moves on whenever the block is laid out anew
        QRectF ink;         // where anything is drawn, in block coordinates
        markup::Paragraph source;
        std::unique_ptr<QTextDocument> doc;
        qreal y = 0;
        qreal height = 0;
        int firstVisible = 0;   // visible-character index of the block's first cluster
        QList<int> clusterEnds; // text position after each cluster of the block
        std::vector<Glyph> glyphs;
        bool hasStatic = false; // anything drawn that does not animate
    };

    MarkupLayout();
    ~MarkupLayout();

    // Width <= 0 does not wrap: every paragraph keeps its natural width.
    void setFormat(const QFont& font, const QColor& color, qreal width);
    void setText(const QString& markup);

    qreal width() const { return width_; }
    qreal height() const { return height_; }
    int lineCount() const { return lines_; }
    int visibleCount() const { return visibleCount_; }
    bool animated() const { return animated_; }
    const std::vector<std::unique_ptr<Block>>& blocks() const { return blocks_; }

    // Where the first `visible` clusters of a block end: whole lines above `line`, then up
    // to x on that line. line == lineCount: the whole block.
    struct Reveal {
        int line = 0;
        qreal x = 0;
    };
    Reveal reveal(const Block& b, int visible) const;

    // Draws the parts that do not animate (no clipping of hidden characters).
    static void drawStatic(QPainter& p, const Block& b);

private:
    void layoutBlock(Block& b) const;
    void fitWidth(Block& b) const;
    void measure(Block& b) const;
    void placeGlyphs(Block& b) const;
    void restack();

    QString text_;
    QFont font_;
    QColor color_;
    qreal wrapWidth_ = 0;
    qreal width_ = 0;
    qreal height_ = 0;
    int lines_ = 0;
    int visibleCount_ = 0;
    bool animated_ = false;
    std::vector<std::unique_ptr<Block>> blocks_;
};

} // namespace engine
