#pragma once

#include <QColor>
#include <QGradientStops>
#include <QImage>
#include <QSize>

// The painter of the program's button faces, of the artwork's skins, the gallery's and
// our own themes': a round-cornered face in a one-pixel frame, filled top to bottom with
// a gradient, on the colour that shows outside its round corners.
namespace artwork {

struct GlossyFace {
    QGradientStops body; // from the top of the face (0) to its bottom (1)
    QColor frame;
    qreal radius = 0;
    QColor outside;
    // Smoothed edges blend into the outside colour; a key colour outside, which the
    // stretch leaves out, wants hard edges so that no blend of it remains.
    bool smoothEdges = true;
};

// The face as a 32-bit RGB image.
QImage drawGlossyFace(QSize size, const GlossyFace& face);

// The body of a glossy face: a lighter upper half with its own shine over a darker
// lower half, split hard at the middle.
QGradientStops glossStops(QColor upperTop, QColor upperBottom, QColor lowerTop, QColor lowerBottom);

} // namespace artwork
