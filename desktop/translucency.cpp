/*
 * Maps a Qt platform name to window opacity for the three listed names and to painted alpha for
 * any other; the match is exact.
 */
#include "desktop/translucency.h"

#include <array>

namespace desktop {

Translucency translucencyOf(QStringView platformName)
{
    static constexpr std::array<QStringView, 3> withWindowOpacity{u"xcb", u"windows", u"cocoa"};
    for (const QStringView name : withWindowOpacity) {
        if (platformName == name)
            return Translucency::WindowOpacity;
    }
    return Translucency::PaintedAlpha;
}

} // namespace desktop
