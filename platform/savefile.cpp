/*
 * Writes through QSaveFile, which swaps the written copy in only on commit, and returns the error
 * text when any step fails.
 */
#include "platform/savefile_p.h"

#include <QSaveFile>

namespace platform {

std::optional<QString> saveWholeFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace platform
