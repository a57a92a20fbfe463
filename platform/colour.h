#pragma once

#include <QColor>
#include <QRgb>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstdint>

/// \file
/// Colour values as the controls store them: a 32-bit integer with red in bits 0-7,
/// green in 8-15 and blue in 16-23. A value with the top bit set names a desktop
/// colour by index (0x8000000F is the button face).
namespace vantrel {

/// A colour value: 0x00BBGGRR, or a desktop colour index with the top bit set.
using ColourValue = std::int32_t;

/// The desktop's button-face colour, the default background of the controls.
inline constexpr ColourValue kButtonFace = static_cast<ColourValue>(0x8000000F);
/// The desktop's button-text colour, a new button's text colour.
inline constexpr ColourValue kButtonText = static_cast<ColourValue>(0x80000012);

/// The colour value of red, green and blue bytes (each taken modulo 256).
inline constexpr ColourValue rgbValue(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

/// Whether the value names a desktop colour by index (its top bit is set).
inline constexpr bool isSystemColour(ColourValue value)
{
    return value < 0;
}

/// The colour a value stands for: its own bytes, or the desktop palette's colour for
/// a system-colour index (an unknown index gives black).
VANTRELWIDGETS_EXPORT QColor resolveColour(ColourValue value);

/// The opaque pixel of a resolved colour value.
inline QRgb toPixel(ColourValue value)
{
    return resolveColour(value).rgb();
}

/// The colour value of a pixel, ignoring its alpha.
inline constexpr ColourValue fromPixel(QRgb pixel)
{
    return rgbValue(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

} // namespace vantrel
