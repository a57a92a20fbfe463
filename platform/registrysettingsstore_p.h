#pragma once

#include "platform/settingsstore_p.h"

#include <VantrelWidgets/vantrelwidgets_export.h>

namespace platform {

// The user's store on Windows, where Qt keeps settings natively: the registry, under
// HKEY_CURRENT_USER\Software\<organisation>\<application>, one key per section.
class VANTRELWIDGETS_PRIVATE_EXPORT RegistrySettingsStore final : public vantrel::SettingsStore {
public:
    explicit RegistrySettingsStore(QString organisation = QStringLiteral("Vantrel"));

    QString GetSetting(const QString& application, const QString& section, const QString& key,
                       const QString& defaultValue) const override;
    void SaveSetting(const QString& application, const QString& section, const QString& key,
                     const QString& value) override;

    // The store every part of the program shares.
    static RegistrySettingsStore& user();

private:
    QString m_organisation;
};

} // namespace platform
