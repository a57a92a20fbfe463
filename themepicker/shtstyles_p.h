#pragma once

#include "themepicker/shtstyles.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace platform {
class Timer;
}

namespace themepicker {
class FileListBox;
class PictureBox;

// The three faces of one style's preview.
struct StyleFaces {
    StyleFace* normal = nullptr;
    StyleFace* hover = nullptr;
    StyleFace* pressed = nullptr;
};

} // namespace themepicker

// What the page keeps for itself: its surroundings, its elements, the loaded theme's
// images and the preview grid.
struct shtStylesPrivate {
    shtStylesPrivate(platform::PropertyPageHost& pageHost, platform::SettingsStore& store)
        : host(pageHost)
        , settings(store)
    {
    }

    platform::PropertyPageHost& host;
    platform::SettingsStore& settings;
    QString programFolder;
    QString installedThemesFolder;
    QString caption;

    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    themepicker::FileListBox* File1 = nullptr;
    QLabel* Label6 = nullptr;
    themepicker::PictureBox* Picture3 = nullptr;
    themepicker::PictureBox* Picture2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    themepicker::PictureBox* Picture1 = nullptr;
    platform::Timer* Timer1 = nullptr;

    std::vector<platform::PicturePtr> pictures;
    QString loadedThemeFile;
    std::vector<themepicker::StyleFaces> faces;
    int builtStyles = 0;
    int hoverStyle = 0;
    std::int32_t previewWidth = 0;
    std::int32_t previewHeight = 0;
};
