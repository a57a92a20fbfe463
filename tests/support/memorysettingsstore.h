#pragma once

#include "platform/settingsstore_p.h"

#include <map>
#include <tuple>

namespace platform {

/// A store that lives only as long as the object, for tests and benchmarks that keep nothing.
class MemorySettingsStore final : public vantrel::SettingsStore {
public:
    QString GetSetting(const QString& application, const QString& section, const QString& key,
                       const QString& defaultValue) const override
    {
        const auto found = m_values.find({application, section, key});
        return found == m_values.end() ? defaultValue : found->second;
    }

    void SaveSetting(const QString& application, const QString& section, const QString& key,
                     const QString& value) override
    {
        m_values[{application, section, key}] = value;
        ++m_saves;
    }

    /// How many times SaveSetting has been called.
    int saveCount() const { return m_saves; }

private:
    std::map<std::tuple<QString, QString, QString>, QString> m_values;
    int m_saves = 0;
};

} // namespace platform
