#include "themepicker/filelistbox_p.h"
#include "themepicker/themefolders_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A file hidden the file system's way: a leading dot, and on Windows the attribute as well,
// where a leading dot hides nothing.
void touchHidden(const QString& path)
{
    touch(path);
#ifdef Q_OS_WIN
    SetFileAttributesW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                       FILE_ATTRIBUTE_HIDDEN);
#endif
}

// Whether the folder's file system keeps names apart that differ only in case; Windows'
// file systems do not, and there "A.xbn" names the file "a.xbn".
bool keepsCaseApart(const QDir& folder)
{
    const QString lower = folder.filePath(QStringLiteral("case"));
    touch(lower);
    const bool apart = !QFileInfo::exists(folder.filePath(QStringLiteral("CASE")));
    QFile::remove(lower);
    return apart;
}

// Theme files of any case among files and a folder that are none.
struct ThemeFolder {
    ThemeFolder()
    {
        for (const char* name : {"b.XBN", "a.xbn", "c.txt", "xbn", "Ä.xbn", "a.xbn.bak"})
            touch(dir.filePath(QString::fromUtf8(name)));
        touchHidden(dir.filePath(QStringLiteral(".hidden.xbn")));
        QDir(dir.path()).mkdir(QStringLiteral("folder.xbn"));
    }
    QTemporaryDir dir;
};

TEST(ThemeFolders, ListsOrdinaryThemeFilesOfAnyCaseInOneStableOrder)
{
    ThemeFolder folder;
    EXPECT_EQ(themepicker::matchingFiles(folder.dir.path(), QStringLiteral("*.xbn")),
              (QStringList{QStringLiteral("a.xbn"), QStringLiteral("b.XBN"),
                           QString::fromUtf8("Ä.xbn")}));
    EXPECT_TRUE(themepicker::holdsThemeFile(folder.dir.path()));
    EXPECT_FALSE(themepicker::holdsThemeFile(folder.dir.filePath(QStringLiteral("folder.xbn"))));
    EXPECT_FALSE(themepicker::holdsThemeFile(folder.dir.filePath(QStringLiteral("missing"))));
}

TEST(ThemeFolders, NamesThatDifferOnlyInCaseListByTheirCharacters)
{
    ThemeFolder folder;
    if (!keepsCaseApart(QDir(folder.dir.path())))
        GTEST_SKIP() << "this file system holds no two names that differ only in case";
    touch(folder.dir.filePath(QStringLiteral("A.xbn")));
    EXPECT_EQ(themepicker::matchingFiles(folder.dir.path(), QStringLiteral("*.xbn")),
              (QStringList{QStringLiteral("A.xbn"), QStringLiteral("a.xbn"),
                           QStringLiteral("b.XBN"), QString::fromUtf8("Ä.xbn")}));
}

TEST(ThemeFolders, ProgramThemesBesideTheExecutableOnlyWhenTheyHoldThemes)
{
    QTemporaryDir program;
    QDir(program.path()).mkdir(QStringLiteral("themes"));
    const QString beside = program.filePath(QStringLiteral("themes"));
    EXPECT_EQ(themepicker::programThemesFolder(program.path(), QStringLiteral("/installed")),
              QStringLiteral("/installed"));
    touch(beside + QStringLiteral("/x.Xbn"));
    EXPECT_EQ(themepicker::programThemesFolder(program.path(), QStringLiteral("/installed")),
              beside);
}

// An installation's themes are found from the library's folder, wherever the prefix is
// that it was installed to; the folder the build was configured with is the fallback.
TEST(ThemeFolders, InstalledThemesAreFoundFromTheLibrarysFolder)
{
    QTemporaryDir prefix;
    // Deep enough for any way up from the library's folder to the themes to stay inside.
    const QString library = prefix.filePath(QStringLiteral("a/b/c/lib"));
    const QString themes =
        QDir::cleanPath(library + QLatin1Char('/') + themepicker::themesFolderFromLibrary());
    ASSERT_TRUE(themes.startsWith(prefix.path() + QLatin1Char('/'))) << themes.toStdString();
    QDir().mkpath(library);
    QDir().mkpath(themes);
    const QString configured = themepicker::installedThemesFolder(QString());
    EXPECT_NE(configured, themes);
    EXPECT_TRUE(QDir::isAbsolutePath(configured));

    EXPECT_EQ(themepicker::installedThemesFolder(library), configured) << "no theme file there";
    touch(themes + QStringLiteral("/Classic.xbn"));
    EXPECT_EQ(themepicker::installedThemesFolder(library), themes);
    EXPECT_EQ(themepicker::installedThemesFolder(QString()), configured);
}

TEST(FileListBox, SettingAFolderListsItWithNoSelectionAndAFileSelectedRaisesClick)
{
    ThemeFolder folder;
    themepicker::FileListBox list;
    list.setPattern(QStringLiteral("*.xbn"));
    QSignalSpy clicks(&list, &themepicker::FileListBox::Click);

    ASSERT_TRUE(list.setPath(folder.dir.path()));
    EXPECT_EQ(list.listCount(), 3);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.fileName(), QString());
    EXPECT_FALSE(list.setPath(folder.dir.filePath(QStringLiteral("c.txt"))));
    EXPECT_FALSE(list.setPath(folder.dir.filePath(QStringLiteral("missing"))));
    EXPECT_EQ(list.path(), folder.dir.path());

    EXPECT_FALSE(list.setListIndex(3));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(list.setListIndex(1));
    EXPECT_EQ(list.fileName(), QStringLiteral("b.XBN"));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(list.setListIndex(1));
    EXPECT_EQ(clicks.count(), 2);
    list.refresh();
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(clicks.count(), 2);
}

} // namespace
