#include "platform/libraryfolder_p.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// The tests link the library's code into the test program, whose folder is therefore the
// library's; an installed library finds its own (tests/example/buildexample.sh).
TEST(LibraryFolder, IsTheFolderOfTheFileTheLibrarysCodeWasLoadedFrom)
{
    EXPECT_EQ(platform::libraryFolder(),
              QDir(QCoreApplication::applicationDirPath()).canonicalPath());
}

} // namespace
