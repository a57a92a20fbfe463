#pragma once

#include <QString>
#include <VantrelWidgets/vantrelwidgets_export.h>

/// \file
/// A per-user settings store: string values filed by application, section and key.
namespace vantrel {

/// Where the theme picker page keeps the user's themes folder. The library brings the
/// user's own store (an INI file per application in the desktop's configuration folder,
/// the registry on Windows); a host or a test gives the page a store of its own through
/// shtStylesEnvironment.
class VANTRELWIDGETS_EXPORT SettingsStore {
public:
    virtual ~SettingsStore();

    /// The stored value, or defaultValue when the entry does not exist.
    virtual QString GetSetting(const QString& application, const QString& section,
                               const QString& key, const QString& defaultValue) const = 0;
    /// Stores the value, creating the entry if needed.
    virtual void SaveSetting(const QString& application, const QString& section, const QString& key,
                             const QString& value) = 0;
};

} // namespace vantrel
