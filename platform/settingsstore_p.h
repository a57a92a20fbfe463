#pragma once

#include <QString>
#include <VantrelWidgets/settingsstore.h>
#include <VantrelWidgets/vantrelwidgets_export.h>

/// \file
/// The user's own settings store.
namespace platform {

/// The user's own store: one readable INI file per application, "<application>.ini" in the
/// folder given, by default "Vantrel" in the desktop's configuration folder
/// (~/.config/Vantrel on Linux). Sections are the file's groups.
class VANTRELWIDGETS_PRIVATE_EXPORT IniSettingsStore final : public vantrel::SettingsStore {
public:
    /// The store in the default folder, "Vantrel" in the desktop's configuration folder.
    IniSettingsStore();
    /// The store in the given folder.
    explicit IniSettingsStore(QString folder);

    QString GetSetting(const QString& application, const QString& section, const QString& key,
                       const QString& defaultValue) const override;
    void SaveSetting(const QString& application, const QString& section, const QString& key,
                     const QString& value) override;

    /// The path of the application's INI file, which need not exist yet.
    QString filePath(const QString& application) const;

    /// The store every part of the program shares.
    static IniSettingsStore& user();

private:
    QString m_folder;
};

} // namespace platform
