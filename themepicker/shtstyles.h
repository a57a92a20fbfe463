#pragma once

/// \file
/// The theme picker page shtStyles of the skinned button.

#include <QString>
#include <QWidget>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace vantrel {
class PropertyPageHost;
class SettingsStore;
} // namespace vantrel

struct shtStylesPrivate;

/// What the page takes from its surroundings. Empty or null members stand for the real
/// ones: the user's settings store, the executable's folder and the installed themes.
struct shtStylesEnvironment {
    /// The settings store the page reads and writes the themes folder in; null for the
    /// user's own (see vantrel::SettingsStore). Not owned; it must outlive the page.
    vantrel::SettingsStore* settings = nullptr;
    /// The program's folder, searched for theme files and a "themes" folder; empty for
    /// the folder of the running executable.
    QString programFolder;
    /// The folder an installation keeps the shipped themes in; empty for the real one,
    /// shtStyles::installedThemesFolder(). It is also the page's first folder when nothing
    /// better is found.
    QString installedThemesFolder;
};

/// The theme picker page of the skinned button, 7020 × 5580 twips. It lists the theme files
/// of a folder, shows every style of the picked file as a live preview (normal face at rest,
/// hover face under the pointer, pressed face while a button is down), and installs a style
/// on every button the host has selected the moment its preview is pressed with the left
/// button. It remembers the folder in the user's settings.
///
/// A window designer creates the page for the buttons selected in it (see
/// vantrel::PropertyPageHost); the page needs nothing else of its host. The themes folder
/// is, in falling precedence, the stored "Path" (application "Plexora", section "Button
/// Themes") if that folder exists, the program's "themes" folder (beside the executable,
/// else the installed themes) if it holds theme files, the program's folder if it does, the stored
/// "ThemePath" (the application's title, section "Settings"), and last the installed themes. Typing
/// a folder that holds theme files stores it as "Path". About 100 ms after creation the page loads
/// the theme file of the first selected button, names file and style in its caption and scrolls
/// that style into view; with nothing selected it loads the first listed file. Style k of a file is
/// its images 3k+1 (normal), 3k+2 (hover) and 3k+3 (pressed); a press installs it with
/// ctlButton::SetSkin, with the file's list position as theme_file_no and k as theme_no, so the
/// list's order (by name, without regard to case) is part of what buttons store.
class VANTRELWIDGETS_EXPORT shtStyles : public QWidget {
    Q_OBJECT
public:
    /// The page with the user's settings store and the program's real folders.
    explicit shtStyles(vantrel::PropertyPageHost& host, QWidget* parent = nullptr);
    /// The page with the settings store and folders of the environment, for tests and hosts
    /// that keep their own. The host must outlive the page.
    shtStyles(vantrel::PropertyPageHost& host, const shtStylesEnvironment& environment,
              QWidget* parent = nullptr);
    ~shtStyles() override;

    /// The folder this installation keeps the shipped theme files in, such as
    /// `<prefix>/share/vantrel/themes`: found from where the library itself lies, so that it
    /// holds for any prefix the library was installed to.
    static QString installedThemesFolder();

    /// The page's own size, 468 × 372 pixels.
    QSize sizeHint() const override;

    /// The images of the loaded file: index 0 holds none, images 1 to N follow.
    const std::vector<vantrel::PicturePtr>& ThemePictures() const;
    /// The name, without folder, of the theme file whose images are loaded; empty before
    /// the first load. Picking that file again loads nothing.
    const QString& LoadedThemeFile() const;

    /// \name Previews
    /// The previews: for every style of the loaded file three faces, normal, hover and
    /// pressed, stacked on each other four styles to a row on a strip that scrolls inside
    /// the page. The face in front follows the pointer like a live button.
    ///@{

    /// Rebuilds the previews from ThemePictures and the corner sizes the theme file gives
    /// each image: one style for every image 3k+1 that the file holds, each face stretched
    /// in fast mode to 1335 × 300 twips. Does
    /// nothing while no image is loaded. The file list is disabled while it runs.
    void BuildStylePreviews();
    /// Scrolls the strip down, 100 twips at a time and running pending events at each
    /// step, until the preview of style k is inside the viewport or the strip's end is
    /// reached. Does nothing for a style without preview.
    void ScrollStyleIntoView(int k);
    /// Installs style k on every selected button, in selection order.
    /// Each button gets ctlButton::SetSkin with the style's three pictures, shared with
    /// ThemePictures, the slice string "1000,300," followed by the three images' corner sizes in
    /// twips (15 per pixel), the file list's selected position (−1 when none) and k. A selected
    /// control that is not a ctlButton, or a button that fails, is skipped. Nothing is
    /// applied when the style lacks one of its pictures.
    void ApplyStyle(int k);
    /// The style whose hover face the pointer last brought to the front; its normal face
    /// comes back when the pointer reaches another style. 0 at first.
    int HoverStyle() const;
    /// The width of every preview face in twips, 1335, as each build sets it
    /// (0 before the first).
    std::int32_t PreviewWidth() const;
    /// The height of every preview face in twips, 300, as each build sets it
    /// (0 before the first).
    std::int32_t PreviewHeight() const;
    ///@}

Q_SIGNALS:
    /// Just before and just after a press installs style k on the selected buttons (also
    /// when none is selected), so a designer can make the whole installation one undo step.
    /// Neither comes when the style lacks one of its three pictures and nothing is applied.
    void aboutToApplyStyle(int style);
    /// Emitted just after style has been installed on the selected buttons (see
    /// aboutToApplyStyle).
    void styleApplied(int style);
    /// A step of the page failed and was skipped, with the error's number and what went
    /// wrong: a theme file that is missing (vantrel::kErrFileNotFound) or that failed to
    /// load (its failure message also goes to the program's message sink), or a button
    /// that refused a style. Each also writes a warning
    /// "shtStyles: error <number>: <description>".
    void errorRaised(int number, const QString& description);

protected:
    /// Watches the path box: after every key released in it, the file list shows the typed
    /// folder if there is one, and a folder holding theme files is stored as "Path".
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Shows the labels and the caption in the language of the translators installed now.
    void changeEvent(QEvent* event) override;

private:
    /// What the page keeps for itself, which the library's own code reaches.
    friend struct shtStylesPrivate;
    std::unique_ptr<shtStylesPrivate> d;
};
