/*
 * Gives twips per pixel from the primary screen's logical dots per inch, unless setTwipsPerPixel
 * has set a process-wide override.
 */
#include "platform/screenmetrics_p.h"

#include "platform/units_p.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

struct Override {
    int x = 0;
    int y = 0;
};

Override& current()
{
    static Override value;
    return value;
}

int measured(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, such as before the GUI application exists, the 96-dpi value of 15 is used.
    if (!screen)
        return kTwipsPerPixel;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    if (dpi <= 0)
        return kTwipsPerPixel;
    // At 96 dpi, 1440 / 96 gives 15; at 144 dpi, it gives 10.
    return static_cast<int>(roundHalfEven(kTwipsPerInch / dpi));
}

} // namespace

int twipsPerPixelX()
{
    // Each axis falls back to measuring on its own when its override is 0 or below.
    return current().x > 0 ? current().x : measured(true);
}
int twipsPerPixelY()
{
    return current().y > 0 ? current().y : measured(false);
}

void setTwipsPerPixel(int x, int y)
{
    current() = {x, y};
}

} // namespace platform
