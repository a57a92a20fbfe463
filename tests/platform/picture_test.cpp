/*
 * Checks how a Picture reports its type, handle and size in HIMETRIC units when it is empty, when
 * it is a bitmap, and after it is copied or moved. The handle is 0 for an empty picture and
 * distinct for each bitmap.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using vantrel::Picture;
using vantrel::PictureType;

TEST(Picture, EmptyPictureHasNoHandleAndNoSize)
{
    const Picture empty;
    EXPECT_EQ(empty.type(), PictureType::None);
    EXPECT_EQ(empty.handle(), 0u);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.himetricWidth(), 0);
    EXPECT_TRUE(Picture(QImage()).isEmpty());
}

TEST(Picture, BitmapReportsItsHimetricSizeAt96Dpi)
{
    const Picture bitmap(QImage(129, 25, QImage::Format_RGB888));
    EXPECT_EQ(bitmap.type(), PictureType::Bitmap);
    EXPECT_NE(bitmap.handle(), 0u);
    // At 96 dpi one pixel is 2540 / 96 HIMETRIC units: 129 pixels give 3413.1 and 25 pixels give
    // 661.5, shown here as 3413 and 661.
    EXPECT_EQ(bitmap.himetricWidth(), 3413);
    EXPECT_EQ(bitmap.himetricHeight(), 661);
    EXPECT_EQ(bitmap.image().format(), QImage::Format_RGB32);
}

TEST(Picture, EachBitmapHasItsOwnHandle)
{
    const Picture a(QImage(1, 1, QImage::Format_RGB32));
    const Picture b(QImage(1, 1, QImage::Format_RGB32));
    EXPECT_NE(a.handle(), b.handle());
}

// Copies share the picture's data; a picture moved from stays what it was.
TEST(Picture, CopiesAndMovedFromPicturesAreStillThePicture)
{
    const Picture original(QImage(3, 2, QImage::Format_RGB32));
    Picture copy = original;
    Picture assigned;
    assigned = original;
    const Picture moved = std::move(copy);
    // Includes copy, which was moved from, to check that moving leaves the source's handle and
    // image in place.
    for (const Picture* picture : {&std::as_const(copy), &std::as_const(assigned), &moved}) {
        EXPECT_EQ(picture->handle(), original.handle());
        EXPECT_EQ(picture->type(), PictureType::Bitmap);
        EXPECT_EQ(picture->himetricWidth(), original.himetricWidth());
        EXPECT_EQ(picture->image(), original.image());
    }
}

} // namespace
