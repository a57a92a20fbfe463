#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <array>
#include <cstdint>
#include <vector>

/// \file
/// The theme file format: a 12-byte header that readers pass over, then image records,
/// each a corner height and a corner width in pixels as 32-bit little-endian integers
/// followed by a bitmap file. Records carry no length; readers find them by scanning.
namespace themefile {

/// The size of the header that opens a theme file.
inline constexpr qsizetype kHeaderSize = 12;
/// A file under this size holds no images as far as a reader is concerned.
inline constexpr qsizetype kSmallestFile = 100;
/// The bitmap file of a record starts after its two corner sizes.
inline constexpr qsizetype kBitmapOffset = 8;
/// A corner size is stored in the low byte of its integer.
inline constexpr int kMaxCornerSize = 255;
/// The most images one theme file may hold; the 1001st ends a load.
inline constexpr int kMaxThemeImages = 1000;

/// A table of corner sizes in pixels, indexed by image number 0 to 1000.
using CornerTable = std::array<std::int32_t, kMaxThemeImages + 1>;

/// The corner sizes of image k of a theme file, by image number.
struct CornerTables {
    CornerTable& widths;  ///< Corner widths in pixels.
    CornerTable& heights; ///< Corner heights in pixels.
};

/// Scans the data after the header for records and appends each record's picture to
/// list, its corner sizes going to the tables at the picture's index. Raises on the
/// first record that cannot be loaded, leaving what was loaded before it and, once the
/// list has grown for it, an empty element at its end.
VANTRELWIDGETS_PRIVATE_EXPORT void readImages(QByteArrayView data,
                                              std::vector<vantrel::PicturePtr>& list,
                                              const CornerTables& corners);

/// One image to write: a bitmap file and the corner size that slices it.
struct Image {
    QByteArray bitmap;    ///< The image as a bitmap file.
    int cornerWidth = 0;  ///< The corner width in pixels, 0 to 255.
    int cornerHeight = 0; ///< The corner height in pixels, 0 to 255.
};

/// The bytes of a theme file: the header, then one record per image in order, padded
/// with zeros to the size below which a reader reads nothing.
VANTRELWIDGETS_PRIVATE_EXPORT QByteArray fileBytes(const std::vector<Image>& images);

} // namespace themefile
