/*
 * Renders one style of a theme as a PNG of three button faces stacked top to bottom. Each face is
 * filled with the background colour and has the style's image stretched onto it by the library's
 * skin stretch, at a fixed twips scale held for the whole drawing. The theme is loaded whole, and
 * the output may not replace it.
 */
#include "arguments.h"
#include "commands.h"
#include "files.h"
#include "loadedtheme.h"
#include "toolerror.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <VantrelWidgets/private/busyguard_p.h>
#include <VantrelWidgets/colour.h>
#include <VantrelWidgets/private/screenmetrics_p.h>
#include <VantrelWidgets/private/stretchskin_p.h>
#include <VantrelWidgets/private/units_p.h>

namespace xbn {
namespace {

// Faces larger than this are no button; the limit keeps the stacked picture in memory.
constexpr int kLargestFace = 4096;
// Style k uses images 3k+1, 3k+2 and 3k+3.
constexpr int kFacesPerStyle = 3;

struct RenderRequest {
    QString theme;
    int style = 0;
    Size face;
    QString output;
    QRgb background = 0;
};

RenderRequest parseRenderArguments(const QStringList& arguments)
{
    RenderRequest request;
    // The default is the library's button-face colour, used when no --background is given.
    request.background = vantrel::toPixel(vantrel::kButtonFace);
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // "--background" may appear anywhere and the last one wins. Every other argument is
        // positional, in order.
        if (arguments[i] != QLatin1String("--background")) {
            positional += arguments[i];
        } else if (++i < arguments.size()) {
            request.background = parseColour(arguments[i]);
        } else {
            throw ToolError(QCoreApplication::translate("xbn", "--background needs RRGGBB"),
                            ToolError::Kind::BadArguments);
        }
    }
    if (positional.size() != 4)
        throw ToolError(
            QCoreApplication::translate("xbn", "render needs THEME, STYLE, WxH and OUT.png"),
            ToolError::Kind::BadArguments);
    request.theme = positional[0];
    //: A style's number in a theme, named in an error about its value.
    request.style = parseCount(positional[1], 332, QCoreApplication::translate("xbn", "style"));
    //: The size of the rendered button faces (pictures), named in an error about its value.
    request.face =
        parseSize(positional[2], kLargestFace, QCoreApplication::translate("xbn", "face size"));
    // parseSize accepts 0, but a face needs at least one pixel each way.
    if (request.face.width < 1 || request.face.height < 1)
        throw ToolError(QCoreApplication::translate("xbn", "a face must be at least 1x1 pixels"),
                        ToolError::Kind::BadArguments);
    request.output = positional[3];
    return request;
}

// Holds the skin stretch at 15 twips per pixel, the scale the button's sizes assume.
class FixedScale {
public:
    // Sets the scale for the object's lifetime and sets 0,0 in the destructor, including when a
    // throw leaves renderCommand.
    FixedScale() { platform::setTwipsPerPixel(platform::kTwipsPerPixel, platform::kTwipsPerPixel); }
    ~FixedScale() { platform::setTwipsPerPixel(0, 0); }
    FixedScale(const FixedScale&) = delete;
    FixedScale& operator=(const FixedScale&) = delete;
};

// One state picture as the button builds it: its surface in its background colour,
// the skin stretched onto it in smooth mode, key-coloured parts letting the colour show.
QImage buttonFace(const LoadedTheme& theme, int image, const RenderRequest& request)
{
    QImage face(request.face.width, request.face.height, QImage::Format_RGB32);
    face.fill(request.background);
    // Pixels become twips: at 15 twips a pixel, a corner width of 5 is 75.
    std::int32_t cornerWidth = theme.corners[image].width * platform::kTwipsPerPixel;
    std::int32_t cornerHeight = theme.corners[image].height * platform::kTwipsPerPixel;
    std::int32_t width = request.face.width * platform::kTwipsPerPixel;
    std::int32_t height = request.face.height * platform::kTwipsPerPixel;
    basGeneral::SubBusyScope busy;
    // Pixels of the skin in the button-face colour are not drawn, so the fill colour shows through
    // them.
    basGeneral::StretchSkin(theme.pictures[image], face, cornerWidth, cornerHeight, width, height,
                            true, vantrel::kButtonFace);
    return face;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into bytes, which is returned after save.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void renderCommand(const QStringList& arguments, QTextStream& out)
{
    const RenderRequest request = parseRenderArguments(arguments);
    const LoadedTheme theme = loadTheme(request.theme);
    // Style 2 needs images 7, 8 and 9, so the theme must hold at least 9.
    const int first = kFacesPerStyle * request.style + 1;
    if (first + kFacesPerStyle - 1 > theme.imageCount())
        throw ToolError(
            QCoreApplication::translate("xbn", "%1 holds %2 images; style %3 needs images %4 to %5")
                .arg(request.theme)
                .arg(theme.imageCount())
                .arg(request.style)
                .arg(first)
                .arg(first + kFacesPerStyle - 1));

    // Held before any face is drawn, so all three faces use the same scale.
    const FixedScale scale;
    // The limits bound this picture to at most 4096 by 12288 pixels.
    QImage stacked(request.face.width, request.face.height * kFacesPerStyle, QImage::Format_RGB32);
    {
        // The painter's scope ends before the picture is encoded, so every face is drawn by then.
        QPainter painter(&stacked);
        for (int k = 0; k < kFacesPerStyle; ++k)
            painter.drawImage(0, k * request.face.height, buttonFace(theme, first + k, request));
    }
    // The theme is listed as an input, so the PNG cannot overwrite it.
    writeOutputFile(request.output, pngBytes(stacked), {request.theme});
    out << QCoreApplication::translate("xbn", "%1: style %2, %3x%4 faces")
               .arg(request.output)
               .arg(request.style)
               .arg(request.face.width)
               .arg(request.face.height)
        << '\n';
}

} // namespace xbn
