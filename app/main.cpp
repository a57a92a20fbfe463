#include "app/commandline.h"
#include "app/form1.h"
#include "desktop/firstpainttrace.h"
#include "desktop/programcatalogue.h"

#include <QApplication>
#include <VantrelWidgets/private/fontsubstitutes_p.h>
#include <VantrelWidgets/messagebox.h>
#include <cstdio>

#ifdef Q_OS_WIN
#include "app/embeddedfonts.h"
#include "desktop/parentconsole.h"
#endif

namespace {

// Options are answered before the window's application exists, so that the program
// answers over ssh or in a script without a display.
std::optional<int> answerFromTerminal(int& argc, char** argv)
{
    if (argc <= 1)
        return std::nullopt;
#ifdef Q_OS_WIN
    desktop::useParentConsole();
#endif
    QCoreApplication application(argc, argv);
    desktop::installProgramCatalogues();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return app::answerCommandLine(QCoreApplication::arguments(), out, err);
}

// The marquee repaints the same cells every step. Over X shared memory, Qt waits for a
// round trip to the server before painting where it last flushed, which wakes a second
// thread and this one again on every step; the window is small, and sending its few
// changed pixels over the connection costs less. The choice is read when the
// application connects to the display; only Qt's X11 platform reads it, so it is not set
// where Qt is asked for another one. A user's own setting is kept, and programs the
// finder starts, such as the browser, do not inherit ours.
class PixelsOverTheConnection {
public:
    PixelsOverTheConnection()
        : m_ours(mayRunOnX11() && !qEnvironmentVariableIsSet(kVariable))
    {
        if (m_ours)
            qputenv(kVariable, "1");
    }
    void connected() const
    {
        if (m_ours)
            qunsetenv(kVariable);
    }

private:
    static bool mayRunOnX11()
    {
        const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
        return requested.isEmpty() || requested.startsWith("xcb");
    }

    static constexpr const char* kVariable = "QT_XCB_NO_MITSHM";
    const bool m_ours;
};

} // namespace

int main(int argc, char** argv)
{
    if (const auto status = answerFromTerminal(argc, argv))
        return *status;
    const PixelsOverTheConnection pixelsOverTheConnection;
    QApplication application(argc, argv);
    pixelsOverTheConnection.connected();
    desktop::installProgramCatalogues();
    QApplication::setApplicationDisplayName(QStringLiteral("Vantrel"));
    QApplication::setDesktopFileName(QStringLiteral(VANTREL_APP_ID));
#ifdef Q_OS_WIN
    app::addEmbeddedFonts();
#endif
    platform::installFontSubstitutes();
    // The controls' failures reach the user as message boxes, as in the finder's first
    // release; the library on its own only logs them.
    vantrel::setMessageSink(vantrel::showMessageBox);
    app::Form1 form;
    desktop::traceFirstPaint(form);
    form.show();
    return QApplication::exec();
}
