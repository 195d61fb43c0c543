#include "engine/quick/markup_text.h"

#include "engine/quick/glyph_effect.h"
#include "engine/rich_label.h"

#include <QAbstractAnimation>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

namespace engine {

// Runs on the toolkit's animation timer, so effects advance with the frames the window
// draws (and with a driven timer in headless runs).
class MarkupText::Clock : public QAbstractAnimation {
public:
    explicit Clock(MarkupText* item) : QAbstractAnimation(item), item_(item) {}
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int ms) override { item_->setEffectTime(ms / 1000.0); }

private:
    MarkupText* item_;
};

MarkupText::MarkupText(QQuickItem* parent) : QQuickPaintedItem(parent), clock_(new Clock(this)) {
    font_.setFamily(QStringLiteral("DejaVu Sans"));
    font_.setPixelSize(30);
    setAntialiasing(true);
    relayout();
}

MarkupText::~MarkupText() = default;

QObject* MarkupText::label() const {
    return label_.data();
}

void MarkupText::setLabel(QObject* object) {
    auto* label = qobject_cast<RichLabel*>(object);
    if (label == label_) return;
    if (label_) disconnect(label_, nullptr, this, nullptr);
    label_ = label;
    if (label_) {
        seenScrollRequest_ = label_->scrollRequest();
        connect(label_, &RichLabel::textChanged, this, &MarkupText::pullFromLabel);
        connect(label_, &RichLabel::visibleCharactersChanged, this, &MarkupText::pullFromLabel);
        connect(label_, &RichLabel::scrollFollowingChanged, this, &MarkupText::pullFromLabel);
        connect(label_, &Control::visibleChanged, this, &MarkupText::pullFromLabel);
        connect(label_, &RichLabel::scrollRequestChanged, this, [this] {
            seenScrollRequest_ = label_->scrollRequest();
            setContentY(0);
        });
        pullFromLabel();
    }
    emit labelChanged();
}

void MarkupText::pullFromLabel() {
    if (!label_) return;
    setVisible(label_->visible());
    setScrollFollowing(label_->scrollFollowing());
    setVisibleCharacters(label_->visibleCharacters());
    setText(label_->text());
}

void MarkupText::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
    emit textChanged();
}

void MarkupText::setFont(const QFont& font) {
    if (font == font_) return;
    font_ = font;
    relayout();
    emit fontChanged();
}

void MarkupText::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    relayout();
    emit colorChanged();
}

void MarkupText::setVisibleCharacters(int n) {
    if (n == visibleCharacters_) return;
    visibleCharacters_ = n;
    update();
    emit visibleCharactersChanged();
}

void MarkupText::setScrollFollowing(bool follow) {
    if (follow == scrollFollowing_) return;
    scrollFollowing_ = follow;
    if (follow) setContentY(maxScroll());
    emit scrollFollowingChanged();
}

void MarkupText::setContentY(qreal y) {
    y = std::clamp(y, 0.0, maxScroll());
    if (y == contentY_) return;
    contentY_ = y;
    update();
    emit contentYChanged();
}

qreal MarkupText::maxScroll() const {
    return height() > 0 ? std::max(0.0, layout_.height() - height()) : 0.0;
}

void MarkupText::relayout() {
    const bool atEnd = contentY_ >= maxScroll() - 0.5;
    layout_.setFormat(font_, color_, width());
    layout_.setText(text_);
    setImplicitSize(layout_.width(), layout_.height());
    if (scrollFollowing_ && atEnd) setContentY(maxScroll());
    clampScroll();
    updateClock();
    update();
    emit layoutChanged();
}

void MarkupText::clampScroll() {
    setContentY(contentY_);
}

void MarkupText::updateClock() {
    const bool run = layout_.animated() && isVisible() && window();
    if (run && clock_->state() != QAbstractAnimation::Running) clock_->start();
    if (!run && clock_->state() == QAbstractAnimation::Running) clock_->stop();
}

void MarkupText::setEffectTime(double seconds) {
    time_ = seconds;
    update();
}

void MarkupText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        relayout();
    else if (newGeometry.height() != oldGeometry.height()) {
        if (scrollFollowing_) setContentY(maxScroll());
        clampScroll();
    }
}

void MarkupText::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) updateClock();
}

void MarkupText::wheelEvent(QWheelEvent* event) {
    if (maxScroll() <= 0) {
        event->ignore();
        return;
    }
    const qreal step = font_.pixelSize() > 0 ? font_.pixelSize() * 3.0 : 90.0;
    setContentY(contentY_ - event->angleDelta().y() / 120.0 * step);
    event->accept();
}

void MarkupText::paint(QPainter* painter) {
    const qreal top = contentY_;
    const qreal bottom = height() > 0 ? contentY_ + height() : layout_.height();
    painter->translate(0, -contentY_);
    for (const auto& b : layout_.blocks()) {
        if (b->y + b->height < top) continue;
        if (b->y > bottom) break;
        if (visibleCharacters_ >= 0 && b->firstVisible >= visibleCharacters_ &&
            b->source.visibleCount > 0)
            break;
        painter->save();
        painter->translate(0, b->y);
        const MarkupLayout::Reveal r = layout_.reveal(*b, visibleCharacters_);
        const QTextLayout* tl = b->doc->firstBlock().layout();
        if (b->hasStatic) {
            painter->save();
            if (r.line < tl->lineCount()) {
                const QTextLine line = tl->lineAt(r.line);
                const qreal lineTop = tl->position().y() + line.y();
                QRegion clip(
                    QRect(-1000, -1000, int(b->doc->textWidth()) + 2000, int(lineTop) + 1000));
                clip += QRect(-1000, int(lineTop), int(r.x) + 1000, int(std::ceil(line.height())));
                painter->setClipRegion(clip);
            }
            MarkupLayout::drawStatic(*painter, *b);
            painter->restore();
        }
        for (const MarkupLayout::Glyph& g : b->glyphs) {
            if (visibleCharacters_ >= 0 && b->firstVisible + g.index >= visibleCharacters_) break;
            const GlyphPose pose = glyphPose(g, color_, time_);
            painter->setFont(g.font);
            painter->setPen(pose.color);
            painter->drawText(g.baseline + pose.offset, g.text);
        }
        painter->restore();
    }
}

} // namespace engine
