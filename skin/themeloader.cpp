#include "skin/themeloader.h"

#include "platform/application.h"
#include "platform/messagebox.h"
#include "platform/runtimeerror.h"
#include "skin/busyguard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace basGeneral {

CornerTable CornerWidth{};
CornerTable CornerHeight{};

namespace {

const QString kLoaderName = QStringLiteral("LoadThemeFile");

QByteArray readThemeFile(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw platform::RuntimeError(
            platform::kErrPathFileAccess,
            QCoreApplication::translate("LoadThemeFile", "Path/File access error: %1")
                .arg(file.errorString()));
    return bytes;
}

void loadImages(const QString& path, std::vector<platform::PicturePtr>& list)
{
    if (!QFileInfo(path).isFile())
        return;
    const QByteArray file = readThemeFile(path);
    if (file.size() < themefile::kSmallestFile)
        return;
    themefile::readImages(QByteArrayView(file).sliced(themefile::kHeaderSize), list,
                          {CornerWidth, CornerHeight});
}

platform::Message loadFailureMessage(const QString& description)
{
    return {platform::applicationTitle(),
            QCoreApplication::translate("LoadThemeFile", "Error Loading this Theme File!") +
                QStringLiteral(" \r\n") + description};
}

} // namespace

void LoadThemeFile(QString path, std::vector<platform::PicturePtr>& list)
{
    LoadThemeFile(std::move(path), list, platform::showMessage);
}

void LoadThemeFile(QString path, std::vector<platform::PicturePtr>& list,
                   const LoadFailureReport& report)
{
    QString failure;
    try {
        WaitWhileBusy(2, false, kLoaderName);
        WaitWhileBusy(2, true, kLoaderName);
        BusyScope busy(GeneralBusy);
        list.assign(1, nullptr);
        loadImages(path, list);
    } catch (const platform::RuntimeError& error) {
        failure = error.description();
    } catch (const std::bad_alloc&) {
        failure = QCoreApplication::translate("LoadThemeFile", "Out of memory");
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (!failure.isEmpty())
        report(loadFailureMessage(failure));
}

} // namespace basGeneral
