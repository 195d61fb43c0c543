#pragma once

#include "engine/node.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

namespace engine {

// Everything the rules read or write of an on-screen element: whether it shows, where it
// stands, how big it is and its tint. Static layout stays in the views.
class Control : public Node {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QPointF position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor modulate READ modulate WRITE setModulate NOTIFY modulateChanged)
    Q_PROPERTY(bool sliding READ sliding NOTIFY slidingChanged)
public:
    explicit Control(const QString& name, QObject* parent = nullptr);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    QPointF position() const { return position_; }
    void setPosition(QPointF p);
    QSizeF size() const { return size_; }
    void setSize(QSizeF s);
    QColor modulate() const { return modulate_; }
    void setModulate(const QColor& c);

    // True while at least one slide of this element is running (set by the FrameLoop).
    bool sliding() const { return slides_ > 0; }
    void addSlide(int delta);

signals:
    void visibleChanged();
    void positionChanged();
    void sizeChanged();
    void modulateChanged();
    void slidingChanged();

private:
    bool visible_ = true;
    QPointF position_;
    QSizeF size_;
    QColor modulate_ = Qt::white;
    int slides_ = 0;
};

// A panel is a control that holds others; the game's panels derive from it.
using Panel = Control;

} // namespace engine
