#pragma once

#include <QSize>
#include <QString>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <array>
#include <cstdint>

namespace themefile {
struct Theme;
}

// The slice-coordinate text of a button: "W,H,a1,b1,a2,b2,a3,b3", the size in twips the
// state pictures were last built for, then the corner width and height of each state
// picture. Missing numbers read as 0.
namespace button {

// What one state picture is stretched with, each number rounded to an integer (halves to
// even).
struct SkinSlice {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t cornerWidth = 0;
    std::int32_t cornerHeight = 0;
};

// The numbers of a slice-coordinate text, read once.
struct VANTRELWIDGETS_PRIVATE_EXPORT SkinSlices {
    double width = 0;
    double height = 0;
    // Corner width and height in twips of the normal, hover and pressed picture.
    std::array<double, 6> corners{};
    // Why the text is not eight plain non-negative numbers; empty when it is.
    QString notPlain;

    // Reads the numbers at the start of each comma-separated part. Never raises: a number
    // too large for a double reads as infinite, and the steps below raise for it.
    static SkinSlices read(const QString& cords);

    // The slices for a rebuild at width × height twips: the size in front, the six slice
    // numbers kept. A height that is not positive gives the 1000 × 300 twips fallback.
    // Raises the overflow error for a slice number too large to read.
    SkinSlices resizedTo(float width, float height) const;

    // What state 1, 2 or 3 is stretched with. Raises the overflow error for a number
    // outside 32 bits.
    SkinSlice forState(int state) const;
};

// The slice text of the numbers, each in plain decimal text (no exponent). The size is
// written as the float a button measures itself in.
VANTRELWIDGETS_PRIVATE_EXPORT QString skinCordsText(const SkinSlices& slices);

// The slice text a style of a theme file is installed with: the 1000 × 300 twips the
// theme picker previews at, then the corner sizes of the style's three images in twips.
VANTRELWIDGETS_PRIVATE_EXPORT QString styleSkinCords(const themefile::Theme& theme, std::size_t firstImage);

// What is wrong with a skin handed to a button, or an empty text when nothing is: the
// slice text must be eight plain non-negative numbers, the size no larger than the
// largest face (pixels), each corner pair within its picture, and no picture empty.
VANTRELWIDGETS_PRIVATE_EXPORT QString skinFault(const QString& cords, const SkinSlices& slices,
                  const std::array<vantrel::PicturePtr, 3>& pictures, QSize largestFace);

} // namespace button
