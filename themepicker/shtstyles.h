#pragma once

#include <QString>
#include <QWidget>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class PropertyPageHost;
class SettingsStore;
} // namespace platform

namespace themepicker {
class StyleFace;
struct StyleFaces;
} // namespace themepicker

struct shtStylesPrivate;

/// What the page takes from its surroundings. Empty or null members stand for the real
/// ones: the user's settings store, the executable's folder and the installed themes.
struct shtStylesEnvironment {
    platform::SettingsStore* settings = nullptr;
    QString programFolder;
    QString installedThemesFolder;
};

/// The theme picker page of the skinned button, 7020 × 5580 twips. It lists the theme files
/// of a folder, shows every style of the picked file as a live preview (normal face at rest,
/// hover face under the pointer, pressed face while a button is down), and installs a style
/// on every button the host has selected the moment its preview is pressed with the left
/// button. It remembers the folder in the user's settings.
class VANTRELWIDGETS_EXPORT shtStyles : public QWidget {
    Q_OBJECT
public:
    /// The page with the user's settings store and the program's real folders.
    explicit shtStyles(platform::PropertyPageHost& host, QWidget* parent = nullptr);
    shtStyles(platform::PropertyPageHost& host, const shtStylesEnvironment& environment,
              QWidget* parent = nullptr);
    ~shtStyles() override;

    /// The caption the page last gave its host.
    const QString& caption() const;

    /// The images of the loaded file: index 0 holds none, images 1 to N follow.
    const std::vector<platform::PicturePtr>& ThemePictures() const;
    const QString& LoadedThemeFile() const;

    /// The previews.
    void BuildStylePreviews();
    void ScrollStyleIntoView(int k);
    /// Installs style k on every selected button, in selection order.
    void ApplyStyle(int k);
    /// Face k of State1 (normal), State2 (hover) or State3 (pressed); null when there is none.
    themepicker::StyleFace* State1(int k) const;
    themepicker::StyleFace* State2(int k) const;
    themepicker::StyleFace* State3(int k) const;
    /// The styles the last build made previews for (0 before the first build).
    int styleCount() const;
    int HoverStyle() const;
    std::int32_t PreviewWidth() const;
    std::int32_t PreviewHeight() const;

signals:
    /// Just before and just after a press installs style k on the selected buttons (also
    /// when none is selected), so a designer can make the whole installation one undo step.
    /// Neither comes when the style lacks one of its three pictures and nothing is applied.
    void aboutToApplyStyle(int style);
    void styleApplied(int style);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VANTRELWIDGETS_NO_EXPORT void createElements();
    VANTRELWIDGETS_NO_EXPORT void runCreationSteps();
    VANTRELWIDGETS_NO_EXPORT void Timer1_Timer();
    VANTRELWIDGETS_NO_EXPORT void File1_Click();
    VANTRELWIDGETS_NO_EXPORT void Text1_KeyUp();
    VANTRELWIDGETS_NO_EXPORT QString themePath(const QString& name) const;
    VANTRELWIDGETS_NO_EXPORT void setCaption(const QString& caption);

    /// The preview grid.
    VANTRELWIDGETS_NO_EXPORT themepicker::StyleFaces createStyle(int k);
    VANTRELWIDGETS_NO_EXPORT void destroyStyles();
    VANTRELWIDGETS_NO_EXPORT void DrawStylePreview(int i, themepicker::StyleFace& box);
    VANTRELWIDGETS_NO_EXPORT bool hasUsableImage(int i) const;
    VANTRELWIDGETS_NO_EXPORT void fitStrip(const themepicker::StyleFace& last);
    VANTRELWIDGETS_NO_EXPORT void onFacePressed(int k, Qt::MouseButton button,
                                                Qt::MouseButtons buttons);
    VANTRELWIDGETS_NO_EXPORT void onFaceReleased(int k);
    VANTRELWIDGETS_NO_EXPORT void onFaceMoved(int k);
    VANTRELWIDGETS_NO_EXPORT void onScroll(int value);
    VANTRELWIDGETS_NO_EXPORT QString styleCords(int h) const;

    std::unique_ptr<shtStylesPrivate> d;
};
