/*
 * Keeps string settings in one INI file per application. Each read or write opens a fresh
 * QSettings on that file, so nothing is cached between calls. A section and key are joined as
 * "section/key", which the INI file keeps as a group and a key.
 */
#include "platform/settingsstore_p.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

// The abstract interface's destructor is defined here, out of line.
vantrel::SettingsStore::~SettingsStore() = default;

namespace platform {
namespace {

QString settingsKey(const QString& section, const QString& key)
{
    // Section "Paths" and key "Themes" give "Paths/Themes", written as Themes= under [Paths].
    return section + QLatin1Char('/') + key;
}

} // namespace

IniSettingsStore::IniSettingsStore()
    : IniSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       QStringLiteral("/Vantrel"))
{
}

IniSettingsStore::IniSettingsStore(QString folder)
    : m_folder(std::move(folder))
{
}

QString IniSettingsStore::filePath(const QString& application) const
{
    return QDir(m_folder).filePath(application + QStringLiteral(".ini"));
}

QString IniSettingsStore::GetSetting(const QString& application, const QString& section,
                                     const QString& key, const QString& defaultValue) const
{
    const QSettings settings(filePath(application), QSettings::IniFormat);
    // A missing file or key yields defaultValue; a stored value is turned into text by toString.
    return settings.value(settingsKey(section, key), defaultValue).toString();
}

void IniSettingsStore::SaveSetting(const QString& application, const QString& section,
                                   const QString& key, const QString& value)
{
    QSettings settings(filePath(application), QSettings::IniFormat);
    // QSettings writes the change when it is destroyed at the end of this call.
    settings.setValue(settingsKey(section, key), value);
}

IniSettingsStore& IniSettingsStore::user()
{
    // Built on the first call and shared for the rest of the process.
    static IniSettingsStore store;
    return store;
}

} // namespace platform
