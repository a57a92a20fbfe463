/*
 * Makes a theme face's key-coloured pixels fully transparent: the key colour is taken from the
 * face itself, then each pixel equal to it in an ARGB32 copy is cleared.
 */
#include "keycolour.h"

#include "platform/colour.h"
#include "platform/pixelsurface_p.h"
#include "skin/keycolour_p.h"

namespace benchsupport {

QImage withKeyColourTransparent(const QImage& face)
{
    const vantrel::ColourValue key = basGeneral::GetKeyColor(platform::PixelSurface(face));
    QImage image = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (vantrel::fromPixel(line[x]) == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

} // namespace benchsupport
