#pragma once

#include <QString>
#include <QStringList>
#include <VantrelWidgets/vantrelwidgets_export.h>

// Where theme files are looked for, and which files of a folder a pattern names.
namespace themepicker {

// The ordinary, not hidden files of the folder whose names match the wildcard pattern
// without regard to case, in one stable order: by name without regard to case, names
// that differ only in case by their characters. The locale plays no part.
VANTRELWIDGETS_PRIVATE_EXPORT QStringList matchingFiles(const QString& folder,
                                                        const QString& pattern);

// The names theme files go by.
inline const QString kThemeFilePattern = QStringLiteral("*.xbn");

// Whether the folder holds a file matching kThemeFilePattern.
VANTRELWIDGETS_PRIVATE_EXPORT bool holdsThemeFile(const QString& folder);

// Where an installation keeps the shipped themes, relative to the folder it installs the
// library to.
VANTRELWIDGETS_PRIVATE_EXPORT QString themesFolderFromLibrary();

// The folder an installation keeps the shipped themes in: the one that lies there from
// the library's folder when it holds theme files, found wherever the installation's prefix
// is; otherwise the folder the build was configured to install them to.
VANTRELWIDGETS_PRIVATE_EXPORT QString installedThemesFolder(const QString& libraryFolder);
// The same from the folder the running library lies in.
VANTRELWIDGETS_PRIVATE_EXPORT QString installedThemesFolder();

// The program's "themes" folder: "themes" beside the executable when it holds theme files
// (a build tree), otherwise the installed themes folder.
VANTRELWIDGETS_PRIVATE_EXPORT QString programThemesFolder(const QString& programFolder,
                                                          const QString& installedFolder);

} // namespace themepicker
