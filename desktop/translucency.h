#pragma once

#include <QStringView>

namespace desktop {

// How a window is shown translucent on a Qt platform.
enum class Translucency {
    // The window system blends the whole window by its opacity where a compositor runs,
    // and shows it opaque where none does (X11, Windows, macOS).
    WindowOpacity,
    // Windows have no opacity, but their pixels' alpha is composed (Wayland): the window
    // paints itself with the alpha on a translucent surface.
    PaintedAlpha,
};

Translucency translucencyOf(QStringView platformName);

} // namespace desktop
