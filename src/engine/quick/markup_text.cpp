/*
 * Keeps the text, its layout and the scroll position in step, and hands them to the scene graph
 * for drawing. Changes to text, font, colour or width go through relayout(), which also renews the
 * implicit size, scroll range and effect clock; scrolling, reveal count and effect time only
 * request a repaint. A bound label feeds the same setters through pullFromLabel(). At the next
 * frame updatePaintNode() packs the current state into a Frame for MarkupNode::sync().
 */
#include "engine/quick/markup_text.h"

#include "engine/quick/markup_node.h"
#include "engine/rich_label.h"

#include <QAbstractAnimation>
#include <QQuickWindow>
#include <QWheelEvent>

namespace engine {

// Runs on the toolkit's animation timer, so effects advance with the frames the window
// draws (and with a driven timer in headless runs).
class MarkupText::Clock : public QAbstractAnimation {
public:
    explicit Clock(MarkupText* item) : QAbstractAnimation(item), item_(item) {}
    // A duration of -1 means no end: the clock runs until updateClock() stops it.
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int ms) override { item_->setEffectTime(ms / 1000.0); }

private:
    MarkupText* item_;
};

MarkupText::MarkupText(QQuickItem* parent) : QQuickItem(parent), clock_(new Clock(this)) {
    setFlag(ItemHasContents);
    font_.setFamily(QStringLiteral("DejaVu Sans"));
    font_.setPixelSize(30);
    relayout();
}

MarkupText::~MarkupText() = default;

QObject* MarkupText::label() const {
    return label_.data();
}

// Null, or an object that is not a RichLabel, unbinds; the item then keeps the state it last
// pulled.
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
            // Unlike scrollTo(), this clears atEnd_ when the text overflows, so the next relayout
            // does not jump back to the newest line.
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
    if (follow) {
        atEnd_ = true;
        scrollTo(maxScroll());
    }
    emit scrollFollowingChanged();
}

// With text 500 high in an item 200 high, maxScroll() is 300: a request for 900 lands on 300 and
// sets atEnd_, while 299 clears it.
void MarkupText::setContentY(qreal y) {
    scrollTo(y);
    // A scroll to the newest line follows again; one away from it stays where it was put.
    atEnd_ = contentY_ >= maxScroll() - 0.5;
}

void MarkupText::scrollTo(qreal y) {
    y = std::clamp(y, 0.0, maxScroll());
    if (y == contentY_) return;
    contentY_ = y;
    update();
    emit contentYChanged();
}

qreal MarkupText::maxScroll() const {
    // An item without height does not scroll; its Frame then counts everything as in view.
    return height() > 0 ? std::max(0.0, layout_.height() - height()) : 0.0;
}

void MarkupText::relayout() {
    // Without a width of its own the item takes the text's natural width and nothing wraps.
    layout_.setFormat(font_, color_, widthValid() ? width() : 0);
    layout_.setText(text_);
    // Without a set width, a new implicit width becomes the item's width and geometryChange()
    // re-enters relayout(); that pass finds the same size, so the recursion ends.
    setImplicitSize(layout_.width(), layout_.height());
    clampScroll();
    updateClock();
    update();
    emit layoutChanged();
}

void MarkupText::clampScroll() {
    // Calls scrollTo() rather than setContentY() so that atEnd_ survives a relayout: if the end
    // moves from 300 to 340, a following view moves with it.
    scrollTo(scrollFollowing_ && atEnd_ ? maxScroll() : contentY_);
}

void MarkupText::updateClock() {
    const bool run = layout_.animated() && isVisible() && window();
    // Starting from the stopped state resets the time to 0, so effects begin anew.
    if (run && clock_->state() != QAbstractAnimation::Running) clock_->start();
    if (!run && clock_->state() == QAbstractAnimation::Running) clock_->stop();
}

void MarkupText::setEffectTime(double seconds) {
    time_ = seconds;
    update();
}

void MarkupText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Width can move line breaks, while height changes only the scroll range.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
    else if (newGeometry.height() != oldGeometry.height())
        clampScroll();
}

void MarkupText::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) updateClock();
}

void MarkupText::wheelEvent(QWheelEvent* event) {
    if (maxScroll() <= 0) {
        // An ignored event passes on to the items beneath.
        event->ignore();
        return;
    }
    // pixelSize() is -1 for a font sized in points, hence the fixed fallback.
    const qreal step = font_.pixelSize() > 0 ? font_.pixelSize() * 3.0 : 90.0;
    // One wheel notch is 120 units; at 30 pixels a notch towards the user adds 90 to contentY_.
    setContentY(contentY_ - event->angleDelta().y() / 120.0 * step);
    event->accept();
}

QSGNode* MarkupText::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<MarkupNode*>(old);
    if (!node) node = new MarkupNode;
    MarkupNode::Frame f;
    f.window = window();
    f.contentY = contentY_;
    f.viewWidth = width();
    f.viewHeight = height();
    f.clip = height() > 0 && layout_.height() > height() + 0.5;
    f.visibleCharacters = visibleCharacters_;
    f.time = time_;
    f.color = color_;
    // Raster at the size the text reaches the screen, in steps so small changes keep the cache.
    const qreal sceneScale = mapRectToScene(QRectF(0, 0, 64, 64)).height() / 64.0;
    const qreal scale = window()->effectiveDevicePixelRatio() * sceneScale;
    // Steps of one eighth: 1.35 becomes 10.8, rounds to 11 and gives 1.375. Each new value makes
    // sync() raster everything again.
    f.rasterScale = std::clamp(std::round(scale * 8.0) / 8.0, 0.25, 4.0);
    node->sync(layout_, f);
    return node;
}

} // namespace engine
