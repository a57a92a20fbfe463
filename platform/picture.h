#pragma once

/// \file
/// The picture object the controls draw with and store.

#include <QImage>
#include <QSharedDataPointer>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstdint>
#include <memory>

/// The layer under the controls: twips and HIMETRIC, colour values, pictures and bitmap
/// files, stored property sets and form files, the per-user settings store, message boxes
/// and numbered errors, as the controls were designed to find them on the desktop.
namespace vantrel {

class PictureData;

/// What a picture holds; only bitmaps carry pixels the skin code can copy.
enum class PictureType : std::int16_t { None = 0, Bitmap = 1, Metafile = 2, Icon = 3 };

/// A picture object: a bitmap (or a placeholder of another type) that reports its
/// type, its bitmap handle (0 for an empty picture) and its size in HIMETRIC at
/// 96 dots per inch. Controls share pictures through PicturePtr; a null PicturePtr
/// is "no picture object at all", which is not the same as an empty picture.
///
/// Picture is implicitly shared: a copy is cheap and names the same picture (the same
/// handle) as its original.
class VANTRELWIDGETS_EXPORT Picture {
public:
    /// An empty picture: type None, handle 0, size 0 × 0.
    Picture();

    /// A bitmap picture of the image's pixels, kept as 32-bit RGB.
    explicit Picture(const QImage& bitmap);

    /// The same picture, sharing its data: the copy has the original's handle.
    Picture(const Picture& other);
    /// Makes this the same picture as other, sharing its data.
    Picture& operator=(const Picture& other);
    ~Picture();

    /// A picture of a kind that has no copyable bitmap (an icon or a metafile), which
    /// still has a size to lay out.
    static Picture nonBitmap(PictureType type, std::int32_t himetricWidth,
                             std::int32_t himetricHeight);

    /// What the picture holds.
    PictureType type() const;
    /// A number naming the picture, unique in the process; 0 for an empty picture. It is
    /// no desktop handle: what counts is whether it is 0.
    std::uintptr_t handle() const;
    /// Whether the picture is empty (its handle is 0).
    bool isEmpty() const;

    /// The width in HIMETRIC (0.01 mm); a bitmap of p pixels reports p × 2540 / 96, rounded.
    std::int32_t himetricWidth() const;
    /// The height in HIMETRIC (0.01 mm).
    std::int32_t himetricHeight() const;

    /// The bitmap's pixels (a null image unless the type is Bitmap).
    const QImage& image() const;

private:
    QSharedDataPointer<PictureData> d;
};

/// A shared picture object; null stands for no picture object at all.
using PicturePtr = std::shared_ptr<Picture>;

/// A shared bitmap picture of the image, or an empty picture for a null image.
VANTRELWIDGETS_EXPORT PicturePtr makePicture(const QImage& bitmap);

} // namespace vantrel
