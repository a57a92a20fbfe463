#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include "app/embeddedfonts.h"

#include <QFontDatabase>
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests read the English source texts, whatever the desktop's language; the
    // tests of the catalogues install the languages they check themselves.
    qputenv("LANGUAGE", "en");
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    // The offscreen platform on Windows has no faces but those registered here: the
    // tests draw and measure text in the faces the finder carries, as it does, and
    // Chinese in the face fontconfig gives on Linux (through Wine's drive Z:).
    app::addEmbeddedFonts();
    QFontDatabase::addApplicationFont(QStringLiteral(VANTREL_TEST_CHINESE_FONT));
    // The font database is read here, before any test: on this platform it logs once
    // that Qt has no font folder, which a test recording warnings would take for its own.
    QFontDatabase::families();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
