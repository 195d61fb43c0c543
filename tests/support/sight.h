#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>
#include <optional>

namespace testing_support {

// What a player can see and press in a window. An item counts when it and all its
// ancestors are visible, it is not wholly transparent, part of it lies inside the window
// and inside every clip above it, and a press at the middle of that part lands on the item
// itself or on something inside it, not on whatever covers it.
class Sight {
public:
    explicit Sight(QQuickWindow& window) : window_(window) {}

    // An item that sees presses and lets each one through to what lies below: it covers
    // nothing.
    void letsPressesThrough(QQuickItem* item) { through_.insert(item); }

    // Where, in window coordinates, a player presses `item`; nothing when the player cannot
    // see it or a press there lands on something else.
    std::optional<QPointF> pressPoint(QQuickItem* item) const {
        if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return {};
        QRectF seen = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        seen &= QRectF(QPointF(0, 0), QSizeF(window_.size()));
        qreal opacity = 1;
        for (QQuickItem* up = item; up; up = up->parentItem()) {
            opacity *= up->opacity();
            if (up != item && up->clip())
                seen &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        }
        if (opacity < 0.01 || seen.width() < 1 || seen.height() < 1) return {};
        const QPointF centre = seen.center();
        for (QQuickItem* hit = pressedAt(window_.contentItem(), centre); hit;
             hit = hit->parentItem())
            if (hit == item) return centre;
        return {};
    }

    // The item that a left press at `at` (window coordinates) reaches first: the topmost
    // visible, enabled item there that takes the left button, within every clip above it.
    QQuickItem* pressedAt(QQuickItem* item, QPointF at) const {
        if (!item->isVisible() || !item->isEnabled()) return nullptr;
        const QPointF local = item->mapFromScene(at);
        if (item->clip() && !item->contains(local)) return nullptr;
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            if (QQuickItem* hit = pressedAt(*it, at)) return hit;
        if ((item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(local) &&
            !through_.contains(item))
            return item;
        return nullptr;
    }

private:
    QQuickWindow& window_;
    QSet<QQuickItem*> through_;
};

} // namespace testing_support
