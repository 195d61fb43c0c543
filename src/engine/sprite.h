/*
 * Holds the state of a picture and tells the view what to redraw. Rotation, scale and mirroring
 * share one signal, while the animation name and the playing flag share another. An animation
 * starts with play() and ends in one of two ways: stop() breaks it off, or the view calls
 * finishAnimation() when it has run out.
 */
#pragma once

#include "engine/change.h"
#include "engine/control.h"

namespace engine {

// A picture with a tint (modulate), rotation, scale, mirroring and an optional named
// animation. The view plays the animation and reports its end through finishAnimation().
class Sprite : public Control {
    Q_OBJECT
    Q_PROPERTY(QString texture READ texture WRITE setTexture NOTIFY textureChanged)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY transformChanged)
    Q_PROPERTY(QPointF scale READ scale WRITE setScale NOTIFY transformChanged)
    Q_PROPERTY(bool flipH READ flipH WRITE setFlipH NOTIFY transformChanged)
    Q_PROPERTY(bool flipV READ flipV WRITE setFlipV NOTIFY transformChanged)
    Q_PROPERTY(QString animation READ animation NOTIFY animationChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY animationChanged)
public:
    using Control::Control;
    QString texture() const { return texture_; }
    void setTexture(const QString& t) {
        if (assignIfChanged(texture_, t)) emit textureChanged();
    }
    double rotation() const { return rotation_; }
    void setRotation(double r) {
        if (assignIfChanged(rotation_, r)) emit transformChanged();
    }
    QPointF scale() const { return scale_; }
    void setScale(QPointF s) {
        if (assignIfChanged(scale_, s)) emit transformChanged();
    }
    bool flipH() const { return flipH_; }
    void setFlipH(bool f) {
        if (assignIfChanged(flipH_, f)) emit transformChanged();
    }
    bool flipV() const { return flipV_; }
    void setFlipV(bool f) {
        if (assignIfChanged(flipV_, f)) emit transformChanged();
    }
    QString animation() const { return animation_; }
    bool playing() const { return playing_; }
    // Emits even when the same name is already playing, so asking for an animation again still
    // reaches the view.
    void play(const QString& name) {
        animation_ = name;
        playing_ = true;
        emit animationChanged();
    }
    // The name stays in animation_, and animationFinished isn't emitted for an animation that was
    // broken off.
    void stop() {
        if (assignIfChanged(playing_, false)) emit animationChanged();
    }
    Q_INVOKABLE void finishAnimation() {
        // A report that arrives after stop() is dropped here. The flag is cleared before the
        // signals go out, so listeners already see a stopped sprite.
        if (!playing_) return;
        playing_ = false;
        emit animationChanged();
        emit animationFinished(animation_);
    }
signals:
    void textureChanged();
    void transformChanged();
    void animationChanged();
    void animationFinished(const QString& name);

private:
    QString texture_;
    double rotation_ = 0;
    QPointF scale_{1, 1};
    bool flipH_ = false;
    bool flipV_ = false;
    QString animation_;
    bool playing_ = false;
};

} // namespace engine
