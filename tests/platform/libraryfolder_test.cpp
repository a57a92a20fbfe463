#include "platform/libraryfolder_p.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// The test program loads the shared library from the build's top folder, not from its own;
// an installed library finds its own (tests/example/buildexample.sh).
TEST(LibraryFolder, IsTheFolderOfTheFileTheLibrarysCodeWasLoadedFrom)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    EXPECT_EQ(
        platform::libraryFolder(),
        QDir(programFolder.filePath(QStringLiteral(LIBRARY_FOLDER_FROM_TEST))).canonicalPath());
}

} // namespace
