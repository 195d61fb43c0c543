#include "engine/quick/glyph_effect.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A repeatable jitter in [-1, 1] for one glyph at one shake step, so that two views of the
// same text shake alike and a screenshot comes out the same every run.
double jitter(uint32_t glyph, uint32_t step, uint32_t axis) {
    uint32_t h = glyph * 0x9e3779b1u ^ step * 0x85ebca77u ^ axis * 0xc2b2ae3du;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return double(h) / double(UINT32_MAX) * 2.0 - 1.0;
}

QColor lerp(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace

double easeCurve(double x, double c) {
    x = std::clamp(x, 0.0, 1.0);
    if (c > 0) return c < 1 ? 1.0 - std::pow(1.0 - x, 1.0 / c) : std::pow(x, c);
    if (c < 0) {
        return x < 0.5 ? std::pow(x * 2.0, -c) * 0.5 : 1.0 - std::pow((1.0 - x) * 2.0, -c) * 0.5;
    }
    return 0;
}

GlyphPose glyphPose(const MarkupLayout::Glyph& g, const QColor& baseColor, double seconds) {
    GlyphPose pose{QPointF(), g.color.isValid() ? g.color : baseColor};
    const markup::Style& s = g.style;
    if (s.wave) {
        // A wave runs along the line: the phase moves on with the glyph's place.
        const double phase = seconds * s.wave->freq + g.baseline.x() / 50.0;
        pose.offset.ry() += std::sin(phase) * s.wave->amp / 10.0;
    }
    if (s.shake && s.shake->rate > 0) {
        const auto step = uint32_t(std::floor(seconds * s.shake->rate));
        const double reach = s.shake->level * 0.5;
        pose.offset += QPointF(jitter(uint32_t(g.index), step, 1) * reach,
                               jitter(uint32_t(g.index), step, 2) * reach);
    }
    if (s.pulse && s.pulse->freq > 0) {
        // There and back once per period: the colour times the pulse colour at the far end.
        const double period = std::fmod(seconds * s.pulse->freq, 1.0);
        const double x = period < 0.5 ? period * 2.0 : 2.0 - period * 2.0;
        const QColor& p = s.pulse->color;
        const QColor far = QColor::fromRgbF(
            float(pose.color.redF() * p.redF()), float(pose.color.greenF() * p.greenF()),
            float(pose.color.blueF() * p.blueF()), float(pose.color.alphaF() * p.alphaF()));
        pose.pulse = easeCurve(x, s.pulse->ease);
        pose.color = lerp(pose.color, far, pose.pulse);
    }
    return pose;
}

} // namespace engine
