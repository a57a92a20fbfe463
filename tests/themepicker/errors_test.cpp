// What the page reports when a theme file is missing or damaged, and that it never opens
// a message box of its own accord.
#include "pagefixture.h"
#include "platform/runtimeerror.h"
#include "support/modalwatch.h"
#include "support/raisederrors.h"
#include "support/warningrecorder.h"

#include <QFile>

using namespace pickertest;

namespace {

const QString kFailurePrefix = QStringLiteral("Error Loading this Theme File! \r\n");

// A theme of one style whose last bitmap is cut short.
QByteArray truncatedTheme()
{
    const QByteArray whole = themeBytes(3);
    return whole.left(whole.size() - 200);
}

struct FileCase {
    const char* what;
    // Prepares the folder after the page listed it.
    void (*afterListing)(const QString& path);
    int error;
    std::size_t messages;
    int styles;
};

class PageReportsTheFile : public PageTest, public ::testing::WithParamInterface<FileCase> {};

// A damaged file is reported through errorRaised and the loader's message; a file that
// went away after the page listed it through errorRaised alone, as the loader shows no
// message for a missing file. Either way the page goes on with what was loaded.
TEST_P(PageReportsTheFile, ThroughErrorRaised)
{
    const FileCase& c = GetParam();
    const QString path = folders.themes + QStringLiteral("/theme.xbn");
    writeFile(path, themeBytes(3));
    settings.SaveSetting(QStringLiteral("Plexora"), QStringLiteral("Button Themes"),
                         QStringLiteral("Path"), folders.themes);
    shtStyles& shown = open();
    c.afterListing(path);
    const RaisedErrors<shtStyles> raised(shown);

    firstTick(shown);

    EXPECT_EQ(raised.numbers(), std::vector<int>{c.error});
    EXPECT_EQ(messages.messages.size(), c.messages);
    if (!messages.messages.empty()) {
        EXPECT_EQ(messages.messages[0].text, kFailurePrefix + raised.errors[0].description);
    }
    EXPECT_EQ(shown.LoadedThemeFile(), QStringLiteral("theme.xbn"));
    EXPECT_EQ(styleCount(shown), c.styles);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PageReportsTheFile,
    ::testing::Values(FileCase{"truncated",
                               [](const QString& path) { writeFile(path, truncatedTheme()); },
                               vantrel::kErrInvalidPicture, 1, 1},
                      FileCase{"missing", [](const QString& path) { QFile::remove(path); },
                               vantrel::kErrFileNotFound, 0, 0}),
    caseName<FileCase>);

// With no sink installed, as in any program but ours, a damaged file is logged and
// reported, and no modal box waits for a click.
TEST_F(PageTest, ADamagedFileOpensNoBoxWithoutASink)
{
    writeFile(folders.themes + QStringLiteral("/theme.xbn"), truncatedTheme());
    const vantrel::MessageSink recorder = vantrel::setMessageSink({});
    const WarningRecorder log;
    const ModalWatch modal;
    settings.SaveSetting(QStringLiteral("Plexora"), QStringLiteral("Button Themes"),
                         QStringLiteral("Path"), folders.themes);
    shtStyles& shown = open();
    const RaisedErrors<shtStyles> raised(shown);

    firstTick(shown);

    EXPECT_EQ(modal.opened, 0);
    EXPECT_EQ(raised.numbers(), std::vector<int>{vantrel::kErrInvalidPicture});
    ASSERT_EQ(log.warnings.size(), 2) << log.warnings.join('\n').toStdString();
    EXPECT_TRUE(log.warnings[0].startsWith(QStringLiteral("Vantrel: ") + kFailurePrefix));
    EXPECT_TRUE(log.warnings[1].startsWith(
        QStringLiteral("shtStyles: error %1: ").arg(vantrel::kErrInvalidPicture)));
    vantrel::setMessageSink(recorder);
}

} // namespace
