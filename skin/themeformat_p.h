#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstddef>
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

/// The corner sizes in pixels that slice one image of a theme file.
struct Corners {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// A theme file's images and their corner sizes, both by image number: image k of the file
/// is element k, and element 0 holds no image. Style k is images 3k+1 (normal), 3k+2
/// (hover) and 3k+3 (pressed).
struct Theme {
    std::vector<vantrel::PicturePtr> pictures;
    std::vector<Corners> corners;

    /// The corner sizes of the image; 0 × 0 for one the theme does not hold.
    Corners cornersOf(std::size_t image) const
    {
        return image < corners.size() ? corners[image] : Corners{};
    }
};

/// Scans the data after the header for records and appends each record's picture and
/// corner sizes to the theme. Raises on the first record that cannot be loaded, leaving
/// what was loaded before it and, once the theme has grown for it, an element without
/// picture at its end.
VANTRELWIDGETS_PRIVATE_EXPORT void readImages(QByteArrayView data, Theme& theme);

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
