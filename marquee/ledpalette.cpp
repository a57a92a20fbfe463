/*
 * Builds the glyph palette and recolours it. drawSourcePalette paints every glyph's dots once into
 * one strip, marking lit and unlit dots with two marker colours on black, and sourcePalette keeps
 * that strip for the whole process. recolouredPalette then maps each marker pixel to the lit or
 * unlit shade of a colour value and every other pixel to black.
 */
#include "marquee/ledpalette_p.h"

#include "marquee/glyphtable_p.h"

namespace marquee {
namespace {

QImage drawSourcePalette()
{
    QImage palette(kCellWidth * kGlyphCount, kCellHeight, QImage::Format_RGB32);
    palette.fill(kBackgroundPixel);
    for (int cell = 0; cell < kGlyphCount; ++cell) {
        for (int row = 0; row < kDotRows; ++row) {
            for (int column = 0; column < kDotColumns; ++column) {
                // Bit 4 is the leftmost dot, so column 0 shifts by 4 and column 4 by 0.
                const bool lit = (kGlyphs[cell][row] >> (kDotColumns - 1 - column)) & 1;
                // Example: cell 2, column 1 gives x = 32 + dotOffset(1) = 32 + 4 = 36.
                const int x = kCellWidth * cell + dotOffset(column);
                const int y = dotOffset(row);
                // Each dot fills a 2 × 2 pixel square starting at its offset.
                for (const QPoint pixel :
                     {QPoint(x, y), QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)})
                    palette.setPixel(pixel, lit ? kLitSourcePixel : kUnlitSourcePixel);
            }
        }
    }
    return palette;
}

QRgb pixelOf(std::int16_t red, std::int16_t green, std::int16_t blue)
{
    // Components outside 0 to 255, such as an unlit shade that went negative, become 0.
    return qRgb(ByteOrZero(red), ByteOrZero(green), ByteOrZero(blue));
}

} // namespace

const QImage& sourcePalette()
{
    // Built on the first call only and shared by every later caller.
    static const QImage palette = drawSourcePalette();
    return palette;
}

ColorBytes SplitColor(std::int32_t aColor)
{
    // An arithmetic right shift is the floor of the division, also for the negative
    // system-colour codes.
    return {std::int16_t(aColor & 0xFF), std::int16_t((aColor >> 8) & 0xFF),
            std::int16_t((aColor >> 16) & 0xFF)};
}

std::int16_t ByteOrZero(std::int16_t value)
{
    return value >= 0 && value <= 255 ? value : 0;
}

QRgb litPixel(std::int32_t aColor)
{
    const ColorBytes bytes = SplitColor(aColor);
    return pixelOf(bytes.red, bytes.green, bytes.blue);
}

QRgb unlitPixel(std::int32_t aColor)
{
    const ColorBytes bytes = SplitColor(aColor);
    // Example: colour 255 splits into red 255, green 0 and blue 0. The unlit shade is then red
    // 100, and green and blue, at −155, become 0.
    return pixelOf(std::int16_t(bytes.red - kUnlitDrop), std::int16_t(bytes.green - kUnlitDrop),
                   std::int16_t(bytes.blue - kUnlitDrop));
}

QImage recolouredPalette(const QImage& picture, std::int32_t aColor)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb lit = litPixel(aColor);
    const QRgb unlit = unlitPixel(aColor);
    QImage palette(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(palette.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // Forcing the alpha byte to opaque makes the match with the opaque marker constants
            // depend on red, green and blue only.
            const QRgb pixel = from[x] | 0xFF000000u;
            to[x] = pixel == kUnlitSourcePixel ? unlit
                    : pixel == kLitSourcePixel ? lit
                                               : kBackgroundPixel;
        }
    }
    return palette;
}

} // namespace marquee
