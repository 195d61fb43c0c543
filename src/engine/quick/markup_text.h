#pragma once

#include "engine/quick/markup_layout.h"

#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace engine {

class RichLabel;

// Shows marked-up text (engine/markup.h): from a RichLabel model (`label`) or a plain
// `text`. With a label, the item also follows the label's visibility, tint, reveal count,
// follow-newest flag and scroll-to-top requests. The text wraps at the item's width (no
// width: one line per paragraph); when it is taller than the item it scrolls, by wheel or
// by following the newest line.
class MarkupText : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int visibleCharacters READ visibleCharacters WRITE setVisibleCharacters NOTIFY
                   visibleCharactersChanged)
    Q_PROPERTY(bool scrollFollowing READ scrollFollowing WRITE setScrollFollowing NOTIFY
                   scrollFollowingChanged)
    Q_PROPERTY(qreal contentY READ contentY WRITE setContentY NOTIFY contentYChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY layoutChanged)
    Q_PROPERTY(int totalCharacters READ totalCharacters NOTIFY layoutChanged)
public:
    explicit MarkupText(QQuickItem* parent = nullptr);
    ~MarkupText() override;

    QObject* label() const;
    void setLabel(QObject* label);
    QString text() const { return text_; }
    void setText(const QString& text);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    int visibleCharacters() const { return visibleCharacters_; }
    void setVisibleCharacters(int n);
    bool scrollFollowing() const { return scrollFollowing_; }
    void setScrollFollowing(bool follow);
    qreal contentY() const { return contentY_; }
    void setContentY(qreal y);
    qreal contentHeight() const { return layout_.height(); }
    // Displayed lines: a wrapped paragraph counts once per row.
    int lineCount() const { return layout_.lineCount(); }
    int totalCharacters() const { return layout_.visibleCount(); }

    // Seconds on the effects' clock; pulse, wave and shake are functions of it.
    void setEffectTime(double seconds);

signals:
    void labelChanged();
    void textChanged();
    void fontChanged();
    void colorChanged();
    void visibleCharactersChanged();
    void scrollFollowingChanged();
    void contentYChanged();
    void layoutChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void wheelEvent(QWheelEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void pullFromLabel();
    void relayout();
    // Keeps the scroll in range, and at the newest line while following it.
    void clampScroll();
    void scrollTo(qreal y);
    void updateClock();
    qreal maxScroll() const;

    class Clock;
    QPointer<RichLabel> label_;
    QString text_;
    QFont font_;
    QColor color_ = Qt::white;
    int visibleCharacters_ = -1;
    bool scrollFollowing_ = false;
    qreal contentY_ = 0;
    // Whether the view follows the newest line: on until a scroll leaves the end, on again at
    // the end. Held apart from contentY, which cannot reach the end while the item has no
    // height yet or its text is not laid out at its width.
    bool atEnd_ = true;
    int seenScrollRequest_ = 0;
    double time_ = 0;
    MarkupLayout layout_;
    Clock* clock_;
};

} // namespace engine
