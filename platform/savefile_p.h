#pragma once

#include <QByteArrayView>
#include <QString>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <optional>

/// \file
/// Saving a whole file safely.
namespace platform {

/// Writes bytes as the whole file at path. The old file is replaced only once every byte
/// is written, so a failed save leaves it as it was. Returns why the save failed, or
/// nothing when it succeeded.
VANTRELWIDGETS_PRIVATE_EXPORT std::optional<QString> saveWholeFile(const QString& path,
                                                                   QByteArrayView bytes);

} // namespace platform
