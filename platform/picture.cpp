/*
 * Implements Picture over an implicitly shared PictureData, so copies share the type, handle,
 * HIMETRIC size and pixels. Handles come from one process-wide counter. The bitmap constructor and
 * nonBitmap take a fresh handle, while empty pictures keep 0.
 */
#include "platform/picture.h"

#include "platform/units_p.h"

#include <atomic>

namespace vantrel {
namespace {

std::uintptr_t nextHandle()
{
    // Atomic, so pictures made on several threads get distinct numbers; the pre-increment makes
    // the first handle 1, which keeps 0 for empty pictures.
    static std::atomic<std::uintptr_t> counter{0};
    return ++counter;
}

} // namespace

class PictureData : public QSharedData {
public:
    PictureType type = PictureType::None;
    std::uintptr_t handle = 0;
    std::int32_t himetricWidth = 0;
    std::int32_t himetricHeight = 0;
    QImage image;
};

Picture::Picture()
    : d(new PictureData)
{
}

Picture::Picture(const QImage& bitmap)
    : Picture()
{
    // A null image leaves the empty picture built by the delegated constructor: type None, handle
    // 0.
    if (bitmap.isNull())
        return;
    d->type = PictureType::Bitmap;
    d->handle = nextHandle();
    // Converts only when needed; an image already in RGB32 is kept as it is.
    d->image = bitmap.format() == QImage::Format_RGB32
                   ? bitmap
                   : bitmap.convertToFormat(QImage::Format_RGB32);
    // The HIMETRIC size comes from the stored image's pixel count, so it is never read from
    // outside for a bitmap.
    d->himetricWidth = platform::himetricFromPixels(d->image.width());
    d->himetricHeight = platform::himetricFromPixels(d->image.height());
}

// A moved-from picture stays the picture it was: copying shares the data, as cheaply.
Picture::Picture(const Picture& other) = default;
Picture& Picture::operator=(const Picture& other) = default;
Picture::~Picture() = default;

Picture Picture::nonBitmap(PictureType type, std::int32_t himetricWidth,
                           std::int32_t himetricHeight)
{
    Picture picture;
    picture.d->type = type;
    // Type None gets handle 0, so a nonBitmap of None is empty; any other type gets a fresh
    // handle, even with a zero size.
    picture.d->handle = type == PictureType::None ? 0 : nextHandle();
    picture.d->himetricWidth = himetricWidth;
    picture.d->himetricHeight = himetricHeight;
    return picture;
}

PictureType Picture::type() const
{
    return d->type;
}

std::uintptr_t Picture::handle() const
{
    return d->handle;
}

bool Picture::isEmpty() const
{
    // Emptiness rests on the handle alone, not on the type or the size.
    return d->handle == 0;
}

std::int32_t Picture::himetricWidth() const
{
    return d->himetricWidth;
}

std::int32_t Picture::himetricHeight() const
{
    return d->himetricHeight;
}

const QImage& Picture::image() const
{
    return d->image;
}

PicturePtr makePicture(const QImage& bitmap)
{
    return std::make_shared<Picture>(bitmap);
}

} // namespace vantrel
