/*
 * Locates theme files. matchingFiles lists a folder's matching files in a fixed order, and
 * holdsThemeFile tests whether a folder has any. The installed themes folder is the
 * library-relative one if it holds theme files, else the configured one. The program's themes
 * folder prefers "themes" beside the executable over that installed folder.
 */
#include "themepicker/themefolders_p.h"

#include "platform/libraryfolder_p.h"

#include <QDir>
#include <algorithm>

namespace themepicker {

QStringList matchingFiles(const QString& folder, const QString& pattern)
{
    // An empty path would name the working folder.
    if (folder.isEmpty())
        return {};
    QStringList names = QDir(folder).entryList({pattern}, QDir::Files, QDir::Unsorted);
    // Example: "Abc.xbn" and "abc.xbn" are equal without case, so the case-sensitive compare
    // breaks the tie and puts "Abc.xbn" first, since 'A' sorts before 'a'. The order then never
    // depends on the unsorted listing.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

bool holdsThemeFile(const QString& folder)
{
    return !matchingFiles(folder, kThemeFilePattern).isEmpty();
}

QString themesFolderFromLibrary()
{
    return QStringLiteral(VANTREL_THEMES_FROM_LIBRARY);
}

QString installedThemesFolder(const QString& libraryFolder)
{
    // With no library folder the relative lookup is skipped and the configured folder is returned
    // unchecked.
    if (!libraryFolder.isEmpty()) {
        const QString installed =
            QDir::cleanPath(libraryFolder + QLatin1Char('/') + themesFolderFromLibrary());
        if (holdsThemeFile(installed))
            return installed;
    }
    return QStringLiteral(VANTREL_INSTALLED_THEMES);
}

QString installedThemesFolder()
{
    return installedThemesFolder(platform::libraryFolder());
}

QString programThemesFolder(const QString& programFolder, const QString& installedFolder)
{
    const QString beside = programFolder + QStringLiteral("/themes");
    return holdsThemeFile(beside) ? beside : installedFolder;
}

} // namespace themepicker
