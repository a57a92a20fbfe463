/*
 * Reads a theme file into a Theme value and reports how the read ended. readThemeFile seeds
 * element 0 and calls the local readImages, which checks that a regular file is at the path, reads
 * it whole and hands the bytes after the header to the format scanner. Every exception the read
 * raises becomes an error number and a description in the outcome. LoadThemeFile waits on the busy
 * flags, reads while GeneralBusy is held, and passes any failure other than a missing file to the
 * report callback.
 */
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
namespace {

const QString kLoaderName = QStringLiteral("LoadThemeFile");

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A failed open also leaves an error on the device, so this one check covers both a failed
    // open and a failed read.
    if (file.error() != QFileDevice::NoError)
        throw vantrel::RuntimeError(
            vantrel::kErrPathFileAccess,
            QCoreApplication::translate("LoadThemeFile", "Path/File access error: %1")
                .arg(file.errorString()));
    return bytes;
}

// Whether a file was at the path; a folder counts as none.
bool readImages(const QString& path, themefile::Theme& theme)
{
    // A missing path and a folder both return false, so the caller reports the file as not found
    // instead of raising an access error.
    if (!QFileInfo(path).isFile())
        return false;
    const QByteArray file = fileContent(path);
    // A file of 99 bytes or fewer is still read but yields no image and counts as loaded; at 100
    // bytes or more, slicing off the 12-byte header is always in range.
    if (file.size() >= themefile::kSmallestFile)
        themefile::readImages(QByteArrayView(file).sliced(themefile::kHeaderSize), theme);
    return true;
}

vantrel::Message loadFailureMessage(const QString& description)
{
    return {platform::applicationTitle(),
            QCoreApplication::translate("LoadThemeFile", "Error Loading this Theme File!") +
                QStringLiteral(" \r\n") + description};
}

} // namespace

ThemeLoadOutcome readThemeFile(const QString& path)
{
    ThemeLoadOutcome outcome;
    try {
        // Element 0 is seeded first so that image k of the file lands at index k; it stays in the
        // outcome even when the read throws.
        outcome.theme.pictures.assign(1, nullptr);
        outcome.theme.corners.assign(1, {});
        if (!readImages(path, outcome.theme)) {
            outcome.error = vantrel::kErrFileNotFound;
            outcome.description = QCoreApplication::translate("basGeneral", "File not found: %1")
                                      .arg(QDir::toNativeSeparators(path));
        }
    } catch (const vantrel::RuntimeError& error) {
        outcome.error = error.number();
        outcome.description = error.description();
    } catch (const std::bad_alloc&) {
        outcome.error = vantrel::kErrOutOfMemory;
        outcome.description = vantrel::describeError(vantrel::kErrOutOfMemory);
    } catch (const std::exception& error) {
        // Past reading the file, the load only decodes images.
        outcome.error = vantrel::kErrInvalidPicture;
        outcome.description = QString::fromLocal8Bit(error.what());
    }
    return outcome;
}

ThemeLoadOutcome LoadThemeFile(QString path)
{
    return LoadThemeFile(std::move(path), vantrel::showMessage);
}

ThemeLoadOutcome LoadThemeFile(QString path, const LoadFailureReport& report)
{
    // Waits on SubBusy first and then on GeneralBusy, before this load sets GeneralBusy itself.
    WaitWhileBusy(2, false, kLoaderName);
    WaitWhileBusy(2, true, kLoaderName);
    ThemeLoadOutcome outcome;
    {
        // The braces end the busy scope before report runs, so the message is handed over after
        // the reading is done.
        BusyScope busy(GeneralBusy);
        outcome = readThemeFile(path);
    }
    // Error 0 means loaded and kErrFileNotFound means missing; neither one produces a message.
    if (!outcome.loaded() && !outcome.missing())
        report(loadFailureMessage(outcome.description));
    return outcome;
}

} // namespace basGeneral
