/*
 * Lays out marked-up text as a stack of paragraphs, each with its own text document, so that a
 * text change lays out only the paragraphs that differ. Each block is filled from its spans,
 * fitted to the width, measured, and then searched for animated clusters, which are kept as
 * separate glyphs. Restacking comes last after every change, since it derives positions, visible
 * counts and totals from the finished blocks. Reveal and drawing read these results and change
 * nothing.
 */
#include "engine/quick/markup_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>

namespace engine {

namespace {

constexpr QChar objectChar(0xfffc);

// Only narrows the search for a reusable block: effect parameters, for one, are not hashed, just
// whether there is an effect. Equal hashes must still be confirmed by comparing the paragraphs.
size_t paragraphHash(const markup::Paragraph& p) {
    size_t h = qHash(int(p.align));
    for (const markup::Span& s : p.spans) {
        h = qHashMulti(h, s.text, s.image, s.style.color.rgba(), s.style.fontSize, s.style.link,
                       s.style.animated(), s.imageSize.width(), s.imageSize.height());
    }
    return h;
}

Qt::Alignment qtAlign(markup::Align a) {
    switch (a) {
    case markup::Align::Center:
        return Qt::AlignHCenter;
    case markup::Align::Right:
        return Qt::AlignRight;
    case markup::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Pictures are decoded once per run and shared by every text that shows them.
const QImage& picture(const QString& resource) {
    // A failed read is cached as a null image and not tried again. The returned reference points
    // into the hash, so use it before asking for another picture, as an insert may move the
    // entries.
    static QHash<QString, QImage> cache;
    auto it = cache.find(resource);
    if (it == cache.end()) {
        QImage img;
        if (!resource.isEmpty()) img = QImageReader(resource).read();
        it = cache.insert(resource, img);
    }
    return *it;
}

QList<int> clusterEnds(const QString& text) {
    QList<int> ends;
    bool simple = true;
    for (QChar c : text)
        if (c.unicode() >= 0x300) simple = false;
    // Combining marks and surrogates all lie at or above U+0300, so text below it needs no
    // boundary search. Readers of the list must treat empty as one character per cluster.
    if (simple) return ends; // one character per cluster
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        ends.append(int(at));
    return ends;
}

} // namespace

MarkupLayout::MarkupLayout() = default;
MarkupLayout::~MarkupLayout() = default;

void MarkupLayout::setFormat(const QFont& font, const QColor& color, qreal width) {
    if (font == font_ && color == color_ && width == wrapWidth_) return;
    // A new width only moves line breaks, so the documents can stay. Font and colour are written
    // into the character formats and need a full layout.
    const bool widthOnly = font == font_ && color == color_;
    font_ = font;
    color_ = color;
    wrapWidth_ = width;
    for (auto& b : blocks_) {
        if (widthOnly) {
            fitWidth(*b);
            placeGlyphs(*b);
        } else {
            layoutBlock(*b);
        }
    }
    restack();
}

void MarkupLayout::setText(const QString& text) {
    // A new layout has no blocks and an empty text_, so a first call with empty text must still
    // get through.
    if (text == text_ && !blocks_.empty()) return;
    text_ = text;
    markup::Document doc = markup::parse(text);
    // Holds pointers to the slots of blocks_, so that vector must not change until the loop below
    // is done.
    QMultiHash<size_t, std::unique_ptr<Block>*> old;
    for (auto& b : blocks_)
        old.insert(paragraphHash(b->source), &b);

    std::vector<std::unique_ptr<Block>> next;
    next.reserve(doc.paragraphs.size());
    for (markup::Paragraph& p : doc.paragraphs) {
        std::unique_ptr<Block> reused;
        const size_t h = paragraphHash(p);
        for (auto it = old.find(h); it != old.end() && it.key() == h; ++it) {
            if (**it && (**it)->source == p) {
                reused = std::move(**it);
                // Each old block can be taken once; a second equal paragraph needs another old
                // block or gets a new one.
                old.erase(it);
                break;
            }
        }
        if (!reused) {
            static quint64 serials = 0;
            reused = std::make_unique<Block>();
            // The counter is shared by all layouts, so a serial names one block among them; a
            // reused block keeps its serial.
            reused->serial = ++serials;
            reused->source = std::move(p);
            layoutBlock(*reused);
        }
        next.push_back(std::move(reused));
    }
    blocks_ = std::move(next);
    visibleCount_ = doc.visibleCount;
    restack();
}

void MarkupLayout::layoutBlock(Block& b) const {
    if (!b.doc) {
        b.doc = std::make_unique<QTextDocument>();
        b.doc->setUndoRedoEnabled(false);
        b.doc->setDocumentMargin(0);
    }
    QTextDocument& doc = *b.doc;
    doc.clear();
    // A paragraph without spans gets its line height from this font.
    doc.setDefaultFont(font_);
    QTextCursor cursor(&doc);
    QTextBlockFormat blockFormat;
    blockFormat.setAlignment(qtAlign(b.source.align));
    cursor.setBlockFormat(blockFormat);

    b.hasStatic = false;
    for (const markup::Span& s : b.source.spans) {
        QFont f = font_;
        if (s.style.fontSize > 0) f.setPixelSize(s.style.fontSize);
        if (s.isImage) {
            const QImage& img = picture(s.image);
            const QString name = s.image.isEmpty() ? QStringLiteral("missing") : s.image;
            // A resource path starts with ":/", so the prefix makes "qrc:/assets/x.png". The image
            // format must name the same URL under which the picture is added, or the document
            // cannot find it.
            const QUrl url(QStringLiteral("qrc") + name);
            QSize size = s.imageSize.isValid() ? s.imageSize : img.size();
            if (img.isNull()) {
                // A missing picture keeps its place but shows nothing.
                QImage blank(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_ARGB32);
                blank.fill(Qt::transparent);
                doc.addResource(QTextDocument::ImageResource, url, blank);
            } else {
                doc.addResource(QTextDocument::ImageResource, url, img);
            }
            QTextImageFormat fmt;
            fmt.setName(url.toString());
            if (s.imageSize.isValid()) {
                fmt.setWidth(size.width());
                fmt.setHeight(size.height());
            }
            fmt.setFont(f);
            cursor.insertImage(fmt);
            b.hasStatic = true;
            continue;
        }
        QTextCharFormat fmt;
        fmt.setFont(f, QTextCharFormat::FontPropertiesAll);
        const QColor color = s.style.color.isValid() ? s.style.color : color_;
        // Animated clusters keep their place in the line but are drawn on their own.
        fmt.setForeground(s.style.animated() ? QColor(Qt::transparent) : color);
        if (s.style.link) fmt.setFontUnderline(true);
        cursor.insertText(s.text, fmt);
        if (!s.style.animated()) b.hasStatic = true;
    }
    // Clusters are found over the whole paragraph because marks can cross span borders. This must
    // precede the next two calls, which read the list.
    b.clusterEnds = clusterEnds(markup::blockText(b.source));
    fitWidth(b);
    placeGlyphs(b);
}

void MarkupLayout::fitWidth(Block& b) const {
    b.doc->setTextWidth(wrapWidth_ > 0 ? wrapWidth_ : -1);
    // The ideal width is read after the old width is lifted, so earlier line breaks cannot affect
    // it. Setting it gives the document a definite width to align in.
    if (wrapWidth_ <= 0) b.doc->setTextWidth(b.doc->idealWidth());
    measure(b);
}

void MarkupLayout::measure(Block& b) const {
    b.height = b.doc->size().height();
    ++b.revision;
    // A word too long to wrap can reach past the text width, hence the larger of the two.
    QRectF ink(0, 0, std::max(b.doc->textWidth(), b.doc->idealWidth()), b.height);
    if (!b.clusterEnds.isEmpty()) {
        // Stacked marks reach far above and below their line.
        const QTextLayout* layout = b.doc->firstBlock().layout();
        for (const QGlyphRun& run : layout->glyphRuns())
            ink |= run.boundingRect().translated(layout->position());
    }
    b.ink = ink.adjusted(-2, -2, 2, 2);
}

void MarkupLayout::placeGlyphs(Block& b) const {
    b.glyphs.clear();
    const QString text = markup::blockText(b.source);
    QTextLayout* layout = b.doc->firstBlock().layout();
    const QPointF origin = layout->position();
    int pos = 0;
    int index = 0;
    int spanEnd = 0;
    for (const markup::Span& s : b.source.spans) {
        // A cluster belongs to the span it starts in, even when its marks run on into the
        // next span; that span's own clusters start after them.
        spanEnd += s.isImage ? 1 : int(s.text.size());
        while (pos < spanEnd) {
            // For "e", U+0301, "a" the ends are 2 and 3: the first cluster covers positions 0 to
            // 2, the second 2 to 3. If a span ends after the "e", pos is already 2 when the next
            // span starts.
            const int end = b.clusterEnds.isEmpty() ? pos + 1 : b.clusterEnds.value(index, spanEnd);
            if (s.style.animated() && !s.isImage) {
                QFont f = font_;
                if (s.style.fontSize > 0) f.setPixelSize(s.style.fontSize);
                const QTextLine line = layout->lineForTextPosition(pos);
                if (!line.isValid()) break;
                Glyph g;
                g.text = text.mid(pos, end - pos);
                g.font = f;
                // May be invalid; glyphPose then uses the base colour it is given.
                g.color = s.style.color;
                // Relative to the paragraph's document, without the block's y; the bounds below
                // are in turn relative to this baseline point.
                g.baseline = origin + QPointF(line.cursorToX(pos), line.y() + line.ascent());
                g.bounds = QFontMetricsF(f).boundingRect(g.text).adjusted(-2, -2, 2, 2);
                g.index = index;
                g.style = s.style;
                // Blank clusters get no glyph but still advance the index, which keeps it in step
                // with the visible count.
                if (!g.text.trimmed().isEmpty()) b.glyphs.push_back(std::move(g));
            }
            pos = end;
            ++index;
        }
    }
}

void MarkupLayout::restack() {
    qreal y = 0;
    int visible = 0;
    int lines = 0;
    qreal natural = 0;
    animated_ = false;
    for (auto& b : blocks_) {
        // Reused blocks may have moved, so both running sums are written anew: heights 20 and 30
        // give y 0 and 20, and a total of 50.
        b->y = y;
        b->firstVisible = visible;
        y += b->height;
        visible += b->source.visibleCount;
        lines += b->doc->firstBlock().layout()->lineCount();
        natural = std::max(natural, b->doc->idealWidth());
        animated_ = animated_ || !b->glyphs.empty();
    }
    if (wrapWidth_ <= 0) {
        // Unwrapped: centre and right align within the widest paragraph.
        for (auto& b : blocks_)
            if (b->source.align != markup::Align::Left && b->doc->textWidth() != natural) {
                b->doc->setTextWidth(natural);
                measure(*b);
                placeGlyphs(*b);
            }
    }
    width_ = wrapWidth_ > 0 ? wrapWidth_ : natural;
    height_ = y;
    lines_ = lines;
}

MarkupLayout::Reveal MarkupLayout::reveal(const Block& b, int visible) const {
    const int lineTotal = b.doc->firstBlock().layout()->lineCount();
    const int local = visible - b.firstVisible;
    // A negative count shows everything. With firstVisible 10 and 8 characters here, 18 or more
    // shows the whole paragraph, 10 or less none of it, and 13 its first three.
    if (visible < 0 || local >= b.source.visibleCount) return {lineTotal, 0};
    if (local <= 0) return {0, -1e9};
    // The end of the last shown cluster is where the first hidden one starts; its line and x mark
    // the border.
    const int pos = b.clusterEnds.isEmpty() ? local : b.clusterEnds[local - 1];
    const QTextLayout* layout = b.doc->firstBlock().layout();
    const QTextLine line = layout->lineForTextPosition(pos);
    return {line.lineNumber(), layout->position().x() + line.cursorToX(pos)};
}

void MarkupLayout::drawStatic(QPainter& p, const Block& b) {
    QAbstractTextDocumentLayout::PaintContext ctx;
    // Draws from the painter's own origin without adding the block's y. Animated clusters are
    // transparent in the document and must be painted from the glyph list.
    b.doc->documentLayout()->draw(&p, ctx);
}

} // namespace engine
