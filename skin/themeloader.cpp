#include "skin/themeloader_p.h"

#include "platform/application_p.h"
#include "platform/messagebox.h"
#include "platform/runtimeerror.h"
#include "skin/busyguard_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace basGeneral {

CornerTable CornerWidth{};
CornerTable CornerHeight{};

std::int32_t cornerWidthOf(std::size_t image)
{
    return CornerWidth.at(image);
}

std::int32_t cornerHeightOf(std::size_t image)
{
    return CornerHeight.at(image);
}

namespace {

const QString kLoaderName = QStringLiteral("LoadThemeFile");

QByteArray readThemeFile(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw vantrel::RuntimeError(
            vantrel::kErrPathFileAccess,
            QCoreApplication::translate("LoadThemeFile", "Path/File access error: %1")
                .arg(file.errorString()));
    return bytes;
}

// Whether a file was at the path; a folder counts as none.
bool loadImages(const QString& path, std::vector<vantrel::PicturePtr>& list)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QByteArray file = readThemeFile(path);
    if (file.size() >= themefile::kSmallestFile)
        themefile::readImages(QByteArrayView(file).sliced(themefile::kHeaderSize), list,
                              {CornerWidth, CornerHeight});
    return true;
}

vantrel::Message loadFailureMessage(const QString& description)
{
    return {platform::applicationTitle(),
            QCoreApplication::translate("LoadThemeFile", "Error Loading this Theme File!") +
                QStringLiteral(" \r\n") + description};
}

} // namespace

ThemeLoadOutcome LoadThemeFile(QString path, std::vector<vantrel::PicturePtr>& list)
{
    return LoadThemeFile(std::move(path), list, vantrel::showMessage);
}

ThemeLoadOutcome LoadThemeFile(QString path, std::vector<vantrel::PicturePtr>& list,
                               const LoadFailureReport& report)
{
    ThemeLoadOutcome outcome;
    try {
        WaitWhileBusy(2, false, kLoaderName);
        WaitWhileBusy(2, true, kLoaderName);
        BusyScope busy(GeneralBusy);
        list.assign(1, nullptr);
        if (!loadImages(path, list))
            return {vantrel::kErrFileNotFound,
                    QCoreApplication::translate("basGeneral", "File not found: %1")
                        .arg(QDir::toNativeSeparators(path))};
    } catch (const vantrel::RuntimeError& error) {
        outcome = {error.number(), error.description()};
    } catch (const std::bad_alloc&) {
        outcome = {vantrel::kErrOutOfMemory, vantrel::describeError(vantrel::kErrOutOfMemory)};
    } catch (const std::exception& error) {
        // Past reading the file, the load only decodes images.
        outcome = {vantrel::kErrInvalidPicture, QString::fromLocal8Bit(error.what())};
    }
    if (!outcome.loaded())
        report(loadFailureMessage(outcome.description));
    return outcome;
}

} // namespace basGeneral
