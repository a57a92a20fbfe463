/*
 * Checks that each settings store returns the given default for an unset value, keeps what
 * SaveSetting wrote for a store reopened later, and keeps each application's values apart. The INI
 * store writes one readable text file per application. On Windows the registry store writes
 * beneath HKEY_CURRENT_USER\Software and the organisation name, where plain QSettings can read the
 * value.
 */
#include "platform/settingsstore_p.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include "platform/registrysettingsstore_p.h"

#include <QSettings>
#include <QUuid>
#endif

namespace {

TEST(IniSettingsStore, KeepsValuesAsReadableTextPerApplication)
{
    QTemporaryDir folder;
    {
        // The inner scope ends this store before the second one opens the same folder, so the
        // read-back comes only from what the first left there.
        platform::IniSettingsStore store(folder.path());
        EXPECT_EQ(store.GetSetting(QStringLiteral("Plexora"), QStringLiteral("Button Themes"),
                                   QStringLiteral("Path"), QStringLiteral("none")),
                  QStringLiteral("none"));
        store.SaveSetting(QStringLiteral("Plexora"), QStringLiteral("Button Themes"),
                          QStringLiteral("Path"), QStringLiteral("/home/me/my themes"));
    }
    const platform::IniSettingsStore reopened(folder.path());
    EXPECT_EQ(reopened.GetSetting(QStringLiteral("Plexora"), QStringLiteral("Button Themes"),
                                  QStringLiteral("Path"), {}),
              QStringLiteral("/home/me/my themes"));
    // Another application name with the same section and key gets its default, so each
    // application's values are kept apart.
    EXPECT_EQ(reopened.GetSetting(QStringLiteral("Vantrel"), QStringLiteral("Button Themes"),
                                  QStringLiteral("Path"), QStringLiteral("other")),
              QStringLiteral("other"));

    // The store keeps one file per application, and the saved value must appear in it as plain
    // key=value text.
    QFile file(reopened.filePath(QStringLiteral("Plexora")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Path=/home/me/my themes"))) << text.toStdString();
}

#ifdef Q_OS_WIN
TEST(RegistrySettingsStore, KeepsValuesUnderTheApplicationsKey)
{
    // A fresh UUID in the organisation name gives each run a key of its own.
    const QString organisation = QStringLiteral("VantrelTest-") + QUuid::createUuid().toString();
    {
        platform::RegistrySettingsStore store(organisation);
        EXPECT_EQ(store.GetSetting(QStringLiteral("Plexora"), QStringLiteral("Button Themes"),
                                   QStringLiteral("Path"), QStringLiteral("none")),
                  QStringLiteral("none"));
        store.SaveSetting(QStringLiteral("Plexora"), QStringLiteral("Button Themes"),
                          QStringLiteral("Path"), QStringLiteral("C:\\Users\\Jörg Müller\\Themes"));
    }
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\") + organisation;
    QSettings registry(key, QSettings::NativeFormat);
    // QSettings reads the value at application/section/key beneath the organisation's key, with
    // its non-ASCII letters intact.
    EXPECT_EQ(registry.value(QStringLiteral("Plexora/Button Themes/Path")).toString(),
              QStringLiteral("C:\\Users\\Jörg Müller\\Themes"));
    const platform::RegistrySettingsStore reopened(organisation);
    EXPECT_EQ(reopened.GetSetting(QStringLiteral("Vantrel"), QStringLiteral("Button Themes"),
                                  QStringLiteral("Path"), QStringLiteral("other")),
              QStringLiteral("other"));
    // Removing the empty key clears everything under the test's organisation key.
    registry.remove(QString());
}
#endif

} // namespace
