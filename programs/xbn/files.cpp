/*
 * Reads input files and images and writes output files for every command. Every failure becomes a
 * ToolError that names the path. writeOutputFile compares the target against the inputs by
 * canonical path before anything is saved.
 */
#include "files.h"

#include "toolerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <VantrelWidgets/private/bitmapfile_p.h>
#include <VantrelWidgets/runtimeerror.h>
#include <VantrelWidgets/private/savefile_p.h>

namespace xbn {

QByteArray readInputFile(const QString& path)
{
    // A missing path or a directory fails here with "no such file" rather than with Qt's open
    // error.
    if (!QFileInfo(path).isFile())
        throw ToolError(QCoreApplication::translate("xbn", "%1: no such file").arg(path));
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // The check comes after both open and readAll, so either failure reports Qt's error string for
    // the path.
    if (file.error() != QFileDevice::NoError)
        throw ToolError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return bytes;
}

vantrel::PicturePtr readImage(const QByteArray& bytes, const QString& path)
{
    // Bytes starting with "BM" go to the library's bitmap loader, and its RuntimeError is rethrown
    // with the path. All other formats are decoded by QImage.
    if (bytes.startsWith("BM")) {
        try {
            return platform::LoadPicture(bytes);
        } catch (const vantrel::RuntimeError& error) {
            throw ToolError(QStringLiteral("%1: %2").arg(path, error.description()));
        }
    }
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        throw ToolError(
            QCoreApplication::translate("xbn", "%1: not an image that can be read").arg(path));
    return vantrel::makePicture(image);
}

bool sameFile(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a new output path never counts
    // as one of the inputs.
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

void writeOutputFile(const QString& path, const QByteArray& bytes, const QStringList& inputs)
{
    for (const QString& input : inputs) {
        if (sameFile(path, input))
            throw ToolError(
                QCoreApplication::translate("xbn", "%1: will not write over an input").arg(path));
    }
    // saveWholeFile returns a message only when it fails, and that message is reported after the
    // path.
    if (const auto failure = platform::saveWholeFile(path, bytes))
        throw ToolError(QStringLiteral("%1: %2").arg(path, *failure));
}

} // namespace xbn
