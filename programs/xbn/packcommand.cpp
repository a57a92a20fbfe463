/*
 * Packs images into a theme file. The arguments become a PackRequest, and each image is read and
 * turned into a themefile::Image with its corner size. themefile::fileBytes joins them, and
 * checkReadsBack loads the result through the program's own loader and compares every corner size.
 * Only if that check passes is the output written, without replacing any input. A failure at any
 * step leaves no output file.
 */
#include "arguments.h"
#include "commands.h"
#include "files.h"
#include "loadedtheme.h"
#include "toolerror.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QtEndian>
#include <VantrelWidgets/private/bitmapfile_p.h>
#include <VantrelWidgets/private/themeformat_p.h>
#include <VantrelWidgets/private/themeloader_p.h>

namespace xbn {
namespace {

struct PackRequest {
    QString output;
    // Used by every image without its own "@WxH" when no --corner is given.
    Size defaultCorner{5, 5};
    bool keepDepth = false;
    std::vector<ImageArgument> images;
};

// The first plain argument is the output and every later one is an image. Options may appear
// anywhere: the last --corner sets the default for all images, including those listed before it.
PackRequest parsePackArguments(const QStringList& arguments)
{
    PackRequest request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--corner")) {
            // The pre-increment consumes the value after "--corner". Reaching the end means the
            // value is missing.
            if (++i == arguments.size())
                throw ToolError(QCoreApplication::translate("xbn", "--corner needs WxH"),
                                ToolError::Kind::BadArguments);
            request.defaultCorner = parseSize(arguments[i], themefile::kMaxCornerSize,
                                              QCoreApplication::translate("xbn", "corner"));
        } else if (argument == QLatin1String("--keep-depth")) {
            request.keepDepth = true;
        } else if (request.output.isEmpty()) {
            request.output = argument;
        } else {
            request.images.push_back(parseImageArgument(argument));
        }
    }
    if (request.images.empty())
        throw ToolError(
            QCoreApplication::translate("xbn", "pack needs OUT.xbn and at least one IMAGE"),
            ToolError::Kind::BadArguments);
    // The count is checked before any file is read.
    if (request.images.size() > static_cast<std::size_t>(themefile::kMaxThemeImages))
        throw ToolError(QCoreApplication::translate("xbn", "a theme file holds at most %1 images")
                            .arg(themefile::kMaxThemeImages),
                        ToolError::Kind::BadArguments);
    return request;
}

// The bitmap file of a bitmap input up to its declared size.
QByteArray bitmapAsGiven(const QByteArray& bytes)
{
    // Reads the little-endian 32-bit file size stored after "BM". A declared 0 keeps every byte,
    // and a declared size larger than the file also keeps every byte, because left() stops at the
    // end. A 1200-byte file declaring 1000 keeps 1000 bytes.
    const auto declared = qFromLittleEndian<std::uint32_t>(bytes.constData() + 2);
    return declared == 0 ? bytes : bytes.left(declared);
}

themefile::Image packedImage(const ImageArgument& argument, const PackRequest& request)
{
    const Size corner = argument.corner.value_or(request.defaultCorner);
    // parseSize allows 0, but a height of 0 is refused here, while a width of 0 is stored.
    if (corner.height < 1)
        throw ToolError(
            QStringLiteral(
                "%1: a corner height of 0 cannot be stored; the loader would pass the image by")
                .arg(argument.path),
            ToolError::Kind::BadArguments);
    const QByteArray bytes = readInputFile(argument.path);
    // The image is decoded even when its bytes are kept as given, so an unreadable input fails
    // before packing.
    const vantrel::PicturePtr picture = readImage(bytes, argument.path);
    // --keep-depth affects only bitmap inputs. Other formats are always converted.
    const bool asGiven = request.keepDepth && bytes.startsWith("BM");
    return {asGiven ? bitmapAsGiven(bytes) : platform::bitmapFileBytes(*picture), corner.width,
            corner.height};
}

// Reads the packed bytes back as the program will and checks that every image comes
// back with its corners: a record-like run of bytes inside a bitmap could mislead the scan.
void checkReadsBack(const QByteArray& theme, const std::vector<themefile::Image>& images,
                    const QString& output)
{
    // Flushing makes every byte visible to the loader, which opens the file by name. The temporary
    // file is removed when this function returns.
    QTemporaryFile file;
    if (!file.open() || file.write(theme) != theme.size() || !file.flush())
        throw ToolError(
            QCoreApplication::translate("xbn", "cannot write a temporary file to check %1")
                .arg(output));
    const QString failure =
        QCoreApplication::translate("xbn", "%1: the packed images would not read back as given")
            .arg(output);
    LoadedTheme loaded;
    try {
        // Every load error becomes the same failure line. After a failed load the loader's own
        // message has already been shown through the sink, so it appears before that line.
        loaded = loadTheme(file.fileName());
    } catch (const ToolError&) {
        throw ToolError(failure);
    }
    // Loaded images are numbered from 1 and the packed list from 0, so image k is compared with
    // images[k - 1].
    bool same = loaded.imageCount() == static_cast<int>(images.size());
    for (std::size_t k = 1; same && k <= images.size(); ++k) {
        same = loaded.corners[k].width == images[k - 1].cornerWidth &&
               loaded.corners[k].height == images[k - 1].cornerHeight;
    }
    if (!same)
        throw ToolError(failure);
}

} // namespace

void packCommand(const QStringList& arguments, QTextStream& out)
{
    const PackRequest request = parsePackArguments(arguments);
    std::vector<themefile::Image> images;
    QStringList inputs;
    for (const ImageArgument& argument : request.images) {
        images.push_back(packedImage(argument, request));
        inputs += argument.path;
    }
    // Checking before writing means a theme that would not read back never reaches the output
    // path.
    const QByteArray theme = themefile::fileBytes(images);
    checkReadsBack(theme, images, request.output);
    writeOutputFile(request.output, theme, inputs);
    // Reports the output path and the number of images packed.
    out << QCoreApplication::translate("xbn", "%1: %2 images")
               .arg(request.output)
               .arg(images.size())
        << '\n';
}

} // namespace xbn
