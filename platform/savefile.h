#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform {

// Writes bytes as the whole file at path. The old file is replaced only once every byte
// is written, so a failed save leaves it as it was. Returns why the save failed, or
// nothing when it succeeded.
std::optional<QString> saveWholeFile(const QString& path, QByteArrayView bytes);

} // namespace platform
