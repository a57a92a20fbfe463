/*
 * Reads and writes string settings through QSettings in its native format and user scope, opening
 * a fresh QSettings for every call from the organisation and the caller's application name.
 * Section and key are joined as "section/key", so each section becomes a settings group.
 */
#include "platform/registrysettingsstore_p.h"

#include <QSettings>

namespace platform {
namespace {

QString settingsKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

RegistrySettingsStore::RegistrySettingsStore(QString organisation)
    : m_organisation(std::move(organisation))
{
}

QString RegistrySettingsStore::GetSetting(const QString& application, const QString& section,
                                          const QString& key, const QString& defaultValue) const
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_organisation,
                             application);
    // A missing key gives defaultValue; a stored value of another type comes back through
    // QVariant::toString.
    return settings.value(settingsKey(section, key), defaultValue).toString();
}

void RegistrySettingsStore::SaveSetting(const QString& application, const QString& section,
                                        const QString& key, const QString& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_organisation, application);
    settings.setValue(settingsKey(section, key), value);
}

RegistrySettingsStore& RegistrySettingsStore::user()
{
    static RegistrySettingsStore store;
    return store;
}

} // namespace platform
