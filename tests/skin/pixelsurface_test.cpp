/*
 * Tests for the pixel surface, the transparent copy and the key-colour choice used by the skin
 * code. PixelSurface reads give -1 and writes fail outside the bitmap or without one. Flood fill
 * paints white from a point until it meets the boundary colour. transparentCopy scales by nearest
 * neighbour into a clipped destination and leaves out key-coloured pixels. GetKeyColor returns the
 * top-left pixel when it is one of a set of candidates, else magenta.
 */
#include "platform/pixelsurface_p.h"
#include "platform/transparentcopy_p.h"
#include "skin/keycolour_p.h"
#include "skinimages.h"

#include <gtest/gtest.h>

namespace {

using namespace skintest;
using vantrel::ColourValue;
using platform::PixelRect;
using platform::PixelSurface;
using vantrel::rgbValue;

TEST(PixelSurfaceTest, ReadsFailOutsideTheBitmapOrWithoutOne)
{
    PixelSurface surface = PixelSurface::compatibleWithScreen(3, 2);
    // A new screen-compatible surface starts black.
    EXPECT_EQ(surface.pixel(0, 0), kBlack);
    EXPECT_TRUE(surface.setPixel(2, 1, rgbValue(1, 2, 3)));
    EXPECT_EQ(surface.pixel(2, 1), rgbValue(1, 2, 3));
    for (const QPoint& p : {QPoint(-1, 0), QPoint(3, 0), QPoint(0, 2), QPoint(0, -1)}) {
        EXPECT_EQ(surface.pixel(p.x(), p.y()), -1);
        EXPECT_FALSE(surface.setPixel(p.x(), p.y(), kWhite));
    }
    const PixelSurface none;
    EXPECT_EQ(none.pixel(0, 0), -1);
    EXPECT_FALSE(PixelSurface::compatibleWithScreen(0, 5).hasBitmap());
    EXPECT_FALSE(PixelSurface::compatibleWithScreen(5, -1).hasBitmap());
    // A zero or negative side gives no bitmap, and so does a size one row past 16384 by 4096.
    EXPECT_FALSE(PixelSurface::compatibleWithScreen(1 << 14, (1 << 12) + 1).hasBitmap());
}

TEST(PixelSurfaceTest, FloodFillPaintsWhiteUpToTheBoundary)
{
    // A ring of boundary colour around (2, 2) keeps the fill inside it; the diagonal
    // gaps of the ring do not leak, since the fill spreads to four neighbours only.
    const ColourValue ring = rgbValue(200, 0, 0);
    PixelSurface surface = PixelSurface::compatibleWithScreen(5, 5);
    for (const QPoint& p : {QPoint(2, 1), QPoint(1, 2), QPoint(3, 2), QPoint(2, 3)})
        surface.setPixel(p.x(), p.y(), ring);
    surface.setPixel(2, 2, kWhite); // the brush's own colour inside the area
    // Only (2, 2) lies inside the ring, so the fill stays there and the diagonal (1, 1) stays
    // black.
    EXPECT_TRUE(surface.floodFill(2, 2, ring));
    EXPECT_EQ(surface.pixel(2, 2), kWhite);
    EXPECT_EQ(surface.pixel(0, 0), kBlack);
    EXPECT_EQ(surface.pixel(1, 1), kBlack);

    // From outside the ring the fill reaches every pixel not of the ring colour, the corner (1, 1)
    // and the far corner (4, 4) included, while ring pixels keep their colour.
    EXPECT_TRUE(surface.floodFill(0, 0, ring));
    EXPECT_EQ(surface.pixel(1, 1), kWhite);
    EXPECT_EQ(surface.pixel(4, 4), kWhite);
    EXPECT_EQ(surface.pixel(2, 1), ring);
}

TEST(PixelSurfaceTest, FloodFillFromTheBoundaryColourOrOutsidePaintsNothing)
{
    PixelSurface surface = PixelSurface::compatibleWithScreen(3, 3);
    // Starting on a pixel already of the boundary colour, or outside the bitmap, returns false and
    // leaves the surface untouched.
    EXPECT_FALSE(surface.floodFill(1, 1, kBlack));
    EXPECT_FALSE(surface.floodFill(3, 0, rgbValue(9, 9, 9)));
    EXPECT_EQ(surface.bitmap(), filled(3, 3, kBlack));
}

struct CopyCase {
    const char* name;
    PixelRect to;
    PixelRect from;
};

TEST(TransparentCopyTest, EmptyRectanglesDrawNothing)
{
    const CopyCase cases[] = {
        {"zero destination width", {0, 0, 0, 2}, {0, 0, 2, 2}},
        {"negative destination height", {0, 0, 2, -1}, {0, 0, 2, 2}},
        {"zero source height", {0, 0, 2, 2}, {0, 0, 2, 0}},
        {"negative source width", {0, 0, 2, 2}, {0, 0, -2, 2}},
        {"source outside the bitmap", {0, 0, 2, 2}, {5, 5, 2, 2}},
    };
    const QImage source = filled(3, 3, rgbValue(7, 8, 9));
    for (const CopyCase& c : cases) {
        // A fresh destination for every case, so any stray write shows as a difference from the
        // untouched fill.
        QImage destination = filled(3, 3, kBehind);
        platform::transparentCopy(destination, c.to, source, c.from, kMagenta);
        EXPECT_EQ(destination, filled(3, 3, kBehind)) << c.name;
    }
}

TEST(TransparentCopyTest, ScalesByNearestNeighbourAndLeavesTheKeyOut)
{
    QImage source = patternedSkin(2, 2);
    source.setPixel(1, 1, vantrel::toPixel(kMagenta));
    QImage destination = filled(5, 5, kBehind);
    // The 2 by 2 source maps onto 4 by 4 at (1, 1), each source pixel covering a 2 by 2 block. The
    // key-coloured source (1, 1) lands on (3..4, 3..4), which keeps kBehind, as does everything
    // outside the target rectangle.
    platform::transparentCopy(destination, {1, 1, 4, 4}, source, {0, 0, 2, 2}, kMagenta);
    EXPECT_EQ(at(destination, 0, 0), kBehind);
    EXPECT_EQ(at(destination, 1, 1), at(source, 0, 0));
    EXPECT_EQ(at(destination, 2, 2), at(source, 0, 0));
    EXPECT_EQ(at(destination, 3, 1), at(source, 1, 0));
    EXPECT_EQ(at(destination, 1, 4), at(source, 0, 1));
    EXPECT_EQ(at(destination, 4, 4), kBehind);
    EXPECT_EQ(at(destination, 3, 3), kBehind);
}

TEST(TransparentCopyTest, ClipsToTheDestinationAndSkipsSamplesOffTheSource)
{
    const QImage source = patternedSkin(3, 1);
    QImage destination = filled(3, 1, kBehind);
    // Samples 1, 2 and 3 of the source: the last lies outside it.
    platform::transparentCopy(destination, {-1, 0, 4, 1}, source, {0, 0, 4, 1}, kMagenta);
    // Destination column -1 is clipped, and columns 0 and 1 take samples 1 and 2. Column 2 keeps
    // kBehind, since its sample 3 lies off the source.
    EXPECT_EQ(at(destination, 0, 0), at(source, 1, 0));
    EXPECT_EQ(at(destination, 1, 0), at(source, 2, 0));
    EXPECT_EQ(at(destination, 2, 0), kBehind);
}

TEST(TransparentCopyTest, DestinationOfAnotherFormatIsConvertedFirst)
{
    const QImage source = patternedSkin(2, 2);
    QImage destination = filled(2, 2, kBehind).convertToFormat(QImage::Format_RGB888);
    platform::transparentCopy(destination, {0, 0, 2, 2}, source, {0, 0, 2, 2}, kMagenta);
    // The RGB888 destination is converted to RGB32 before the copy, and since the test expects no
    // key pixel in the pattern, it ends equal to the source.
    EXPECT_EQ(destination.format(), QImage::Format_RGB32);
    EXPECT_EQ(destination, source);
}

TEST(KeyColourTest, TopLeftCandidateIsTheKeyAnythingElseMagenta)
{
    const ColourValue candidates[] = {
        rgbValue(255, 149, 255), rgbValue(152, 152, 152), rgbValue(148, 34, 158),
        rgbValue(177, 184, 194), rgbValue(255, 0, 0),     rgbValue(0, 0, 0),
        rgbValue(255, 255, 255), rgbValue(255, 0, 255),
    };
    // Each candidate in the top-left pixel is returned as it is.
    for (ColourValue c : candidates)
        EXPECT_EQ(basGeneral::GetKeyColor(PixelSurface(filled(1, 1, c))), c) << c;
    // A colour one off a candidate, plain blue, kPlainCorner or a surface without a bitmap gives
    // magenta.
    for (ColourValue other : {kPlainCorner, rgbValue(255, 149, 254), rgbValue(0, 0, 255)})
        EXPECT_EQ(basGeneral::GetKeyColor(PixelSurface(filled(1, 1, other))), kMagenta) << other;
    EXPECT_EQ(basGeneral::GetKeyColor(PixelSurface()), kMagenta);
}

} // namespace
