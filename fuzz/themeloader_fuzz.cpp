// Feeds arbitrary bytes to the theme loader as a theme file, with the message box off.

#include "platform/eventpump_p.h"
#include "platform/messagebox.h"
#include "skin/themeloader_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// One temporary file path per process, named by its pid and reused for every input.
QString& themePath()
{
    static QString path;
    return path;
}

} // namespace

// Silences messages, installs an empty event pass, picks the temporary path and registers the
// file's removal at exit.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    vantrel::setMessageSink([](const vantrel::Message&) {});
    platform::setEventPass([] {});
    themePath() = QDir::temp().filePath(
        QStringLiteral("vantrel-fuzz-%1.xbn").arg(QCoreApplication::applicationPid()));
    std::atexit([] { QFile::remove(themePath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(themePath());
    // Truncating drops the bytes of a previous, possibly longer, input; if the file cannot be
    // opened, the input is skipped.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    basGeneral::LoadThemeFile(themePath());
    return 0;
}
