#pragma once

#include "engine/quick/markup_layout.h"

#include <QColor>
#include <QPointF>

namespace engine {

// Where an animated glyph stands and how it is coloured at a moment of the effects' clock.
struct GlyphPose {
    QPointF offset;
    QColor color;
    double pulse = 0; // 0 at the text's colour, 1 at the pulse's far colour
};

GlyphPose glyphPose(const MarkupLayout::Glyph& g, const QColor& baseColor, double seconds);

// Easing curve by exponent: c > 1 eases in, 0 < c < 1 eases out, c < 0 eases in and out
// with exponent -c, 0 stays at 0.
double easeCurve(double x, double c);

} // namespace engine
