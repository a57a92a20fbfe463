#pragma once

#include "button/themestyles_p.h"
#include "platform/colour.h"

#include <QSize>
#include <QString>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>

// A state face of a theme style at a size, for a face drawn outside a button widget: the
// same stretch, slices and background a skinned button of that size builds, shared with
// every button and face that holds the same one.
namespace button {

struct StyleFace {
    vantrel::PicturePtr picture;
    // 0 when the face was stretched, else the error number and what went wrong.
    int error = 0;
    QString description;
};

// The face of state 1 (normal), 2 (hover) or 3 (pressed) at the size in pixels, where the
// skin's transparent parts show the background colour. Nothing is shown or raised.
VANTRELWIDGETS_PRIVATE_EXPORT StyleFace styleFace(const ThemeStyle& style, int state, QSize pixels,
                                                  vantrel::ColourValue background);

} // namespace button
