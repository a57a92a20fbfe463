/*
 * Renders the skinned button and marquee widgets at the size of a saved image and counts the
 * pixels that differ from that image, for the QML tests to compare their scenes with. Both
 * comparisons load the image as RGB32, build and show the widget, grab it, and hand the two images
 * to pixelsUnlike.
 */
#include "widgetfaces.h"

#include <QImage>
#include <VantrelWidgets/ctlbutton.h>
#include <VantrelWidgets/display.h>

namespace {

int pixelsUnlike(const QImage& shown, const QImage& grabbed)
{
    // The grab is converted to RGB32 like the loaded image, so pixel() values compare directly; an
    // image of another size gives -1.
    const QImage face = shown.convertToFormat(QImage::Format_RGB32);
    if (face.size() != grabbed.size())
        return -1;
    int unlike = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            unlike += face.pixel(x, y) != grabbed.pixel(x, y) ? 1 : 0;
    return unlike;
}

} // namespace

QString WidgetFaces::themesFolder() const
{
    return QStringLiteral(VANTREL_TEST_THEMES);
}

QString WidgetFaces::scratchFile(const QString& name) const
{
    return m_scratch.filePath(name);
}

int WidgetFaces::pixelsUnlikeButton(const QString& imageFile, const QString& themeFile, int style,
                                    int state) const
{
    const QImage grabbed = QImage(imageFile).convertToFormat(QImage::Format_RGB32);
    if (grabbed.isNull())
        return -1;
    ctlButton button;
    // The button takes the image's size and is shown before the theme is applied; a theme file or
    // style that cannot be applied gives -1.
    button.setToolbarMode(true);
    button.resize(grabbed.size());
    button.show();
    if (!button.applyThemeStyle(themeFile, style))
        return -1;
    // Only state 2 is drawn pressed; the state number is also passed on as the 16-bit state
    // argument.
    button.Draw(state == 2, static_cast<std::int16_t>(state));
    return pixelsUnlike(button.grab().toImage(), grabbed);
}

int WidgetFaces::pixelsUnlikeMarquee(const QString& imageFile, const QString& text,
                                     const QColor& colour) const
{
    const QImage grabbed = QImage(imageFile).convertToFormat(QImage::Format_RGB32);
    if (grabbed.isNull())
        return -1;
    marquee::Display display;
    display.InitProperties();
    display.resize(grabbed.size());
    display.setLedColor(colour);
    display.setCaption(text);
    display.show();
    return pixelsUnlike(display.grab().toImage(), grabbed);
}
