/*
 * Builds a cursor from an image's pixmap and a hot spot.
 */
#include "desktop/picturecursor.h"

#include <QPixmap>

namespace desktop {

QCursor cursorFromPicture(const QImage& picture, QPoint hotSpot)
{
    return QCursor(QPixmap::fromImage(picture), hotSpot.x(), hotSpot.y());
}

} // namespace desktop
