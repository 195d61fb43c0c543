/*
 * Keeps an element's visibility, place, size and tint, and signals only when a value differs, so a
 * repeated write wakes no listener.
 */
#include "engine/control.h"

namespace engine {

Control::Control(const QString& name, QObject* parent) : Node(name, parent) {}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    emit visibleChanged();
}

void Control::setPosition(QPointF p) {
    if (position_ == p) return;
    position_ = p;
    emit positionChanged();
}

void Control::setSize(QSizeF s) {
    if (size_ == s) return;
    size_ = s;
    emit sizeChanged();
}

void Control::setModulate(const QColor& c) {
    if (modulate_ == c) return;
    modulate_ = c;
    emit modulateChanged();
}

// A count rather than a flag, since slides can overlap: 1 to 2 emits nothing, back to 0 does.
void Control::addSlide(int delta) {
    const bool was = sliding();
    slides_ += delta;
    if (was != sliding()) emit slidingChanged();
}

} // namespace engine
