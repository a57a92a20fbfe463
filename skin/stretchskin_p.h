#pragma once

/// \file
/// Nine-region stretching of a skin picture to any size.

#include <QImage>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstdint>

/// The shared routines of the skinned button and its theme picker, under the name of the
/// module they form in the control's design: nine-region skin stretching, theme file
/// loading and the busy guard with its two busy flags.
namespace basGeneral {

/// Renders a skin picture at width × height twips onto target by nine-region slicing:
/// corners keep their size, edges stretch along their length, the centre both ways.
/// smooth picks the bilinear stretch, otherwise the keyed nearest-neighbour copy.
/// background only prepares the work surface (white unless it is black). The corner
/// defaults and reduction and the size defaults are written back to the caller's
/// variables. Raises error 91 for a null skin and error 6 on twip overflow.
///
/// The sizes are in twips and convert at the screen's measured twips per pixel
/// (platform::twipsPerPixelX and platform::twipsPerPixelY); the skin's own size comes from
/// its HIMETRIC size. A corner width of 0 or less defaults both corners to 60 twips, a
/// width of 0 or less the size to 1000 × 300 twips; each corner is then reduced until the
/// middle band is wider than a fifth of the skin. The skin's key colour, read from its
/// top-left pixel (magenta unless it is one of the known skin backgrounds), is left out, so
/// target pixels under the skin's transparent parts stay as they were. The smooth stretch
/// reads and writes single pixels and is slow: the button runs it only when it rebuilds its
/// state pictures. In smooth mode it sets SubBusy to −1 and leaves clearing it to its
/// caller; a piece whose pixel coordinates do not fit 16 bits raises error 6 there too.
VANTRELWIDGETS_PRIVATE_EXPORT void StretchSkin(const vantrel::PicturePtr& skin, QImage& target,
                                               std::int32_t& cornerWidth,
                                               std::int32_t& cornerHeight, std::int32_t& width,
                                               std::int32_t& height, bool smooth,
                                               std::int32_t background);

} // namespace basGeneral
