#pragma once

#include "platform/errorreport_p.h"
#include "platform/settingsstore.h"
#include "skin/themeformat_p.h"
#include "themepicker/shtstyles.h"

#include <functional>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace platform {
class Timer;
}

namespace themepicker {
class FileListBox;
class PictureBox;
class StyleFace;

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
    shtStylesPrivate(shtStyles& page, vantrel::PropertyPageHost& pageHost,
                     vantrel::SettingsStore& store)
        : q(page)
        , host(pageHost)
        , settings(store)
    {
    }

    static shtStylesPrivate& of(const shtStyles& page) { return *page.d; }

    // Face k of State1 (normal), State2 (hover) or State3 (pressed); null when there is none.
    themepicker::StyleFace* State1(int k) const { return face(k, &themepicker::StyleFaces::normal); }
    themepicker::StyleFace* State2(int k) const { return face(k, &themepicker::StyleFaces::hover); }
    themepicker::StyleFace* State3(int k) const
    {
        return face(k, &themepicker::StyleFaces::pressed);
    }
    themepicker::StyleFace* face(int k, themepicker::StyleFace* themepicker::StyleFaces::*which) const
    {
        return k >= 0 && k < int(faces.size()) ? faces[std::size_t(k)].*which : nullptr;
    }

    void createElements();
    void runCreationSteps();
    void Timer1_Timer();
    void showFirstSelectedStyle();
    void File1_Click();
    void Text1_KeyUp();
    QString themePath(const QString& name) const;
    void setCaption(const QString& text);

    // The preview grid.
    themepicker::StyleFaces createStyle(int k);
    void destroyStyles();
    void buildGrid(int last);
    void DrawStylePreview(int i, themepicker::StyleFace& box);
    bool hasUsableImage(int i) const;
    void fitStrip(const themepicker::StyleFace& last);
    void onFacePressed(int k, Qt::MouseButton button, Qt::MouseButtons buttons);
    void onFaceReleased(int k);
    void onFaceMoved(int k);
    void onScroll(int value);
    QString styleCords(int h) const;

    shtStyles& q;
    vantrel::PropertyPageHost& host;
    vantrel::SettingsStore& settings;
    QString programFolder;
    QString installedThemesFolder;
    QString caption;
    // Makes the caption in the language of the translators installed now.
    std::function<QString()> captionText;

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

    themefile::Theme theme;
    QString loadedThemeFile;
    std::vector<themepicker::StyleFaces> faces;
    int builtStyles = 0;
    int hoverStyle = 0;
    std::int32_t previewWidth = 0;
    std::int32_t previewHeight = 0;
};

// Reports a failed step of one of the page's handlers through the page's errorRaised and
// the log.
inline void raiseError(shtStyles& page, int number, const QString& description)
{
    platform::warnRaisedError(page, number, description);
    Q_EMIT page.errorRaised(number, description);
}

// Runs a step of one of the page's handlers; an error it raises skips the rest of the
// step and is reported (see raiseError) instead of leaving.
template <typename Step> bool reportingFailure(shtStyles& page, Step&& step)
{
    return platform::reportingFailure(step, [&page](int number, const QString& description) {
        raiseError(page, number, description);
    });
}

// The caption the page last gave its host.
inline const QString& pageCaption(const shtStyles& page)
{
    return shtStylesPrivate::of(page).caption;
}

// The styles the last build made previews for (0 before the first build).
inline int styleCount(const shtStyles& page)
{
    return shtStylesPrivate::of(page).builtStyles;
}

// The normal, hover and pressed faces of style k's preview; null when there is none.
inline themepicker::StyleFace* State1(const shtStyles& page, int k)
{
    return shtStylesPrivate::of(page).State1(k);
}
inline themepicker::StyleFace* State2(const shtStyles& page, int k)
{
    return shtStylesPrivate::of(page).State2(k);
}
inline themepicker::StyleFace* State3(const shtStyles& page, int k)
{
    return shtStylesPrivate::of(page).State3(k);
}
