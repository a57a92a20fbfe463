#pragma once

#include <QString>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <array>

// One style of a theme file: its normal, hover and pressed pictures and the slice text they
// are installed with. The files read last are kept with their images, so that every
// control that installs a style of one of them shares that style's pictures.
namespace button {

struct ThemeStyle {
    std::array<vantrel::PicturePtr, 3> pictures;
    QString cords;
    // 0 when the style was found, else the error number and what went wrong.
    int error = 0;
    QString description;

    bool found() const { return error == 0; }
};

// The style (numbered from 0) of the theme file. A file that cannot be read, or that holds
// no such style with three usable pictures, gives the error; nothing is shown or raised.
VANTRELWIDGETS_PRIVATE_EXPORT ThemeStyle themeStyle(const QString& themeFile, int style);

} // namespace button
