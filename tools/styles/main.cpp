// vantrel-styles: the theme picker page on its own, for theme authors and developers.
#include "platform/commandline.h"
#include "styleswindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include "app/parentconsole.h"
#endif

namespace {

// What the command line asks for: a folder to type in, or an exit code once the command line has
// already been answered.
struct Options {
    QString folder;
    // Set when the process should exit without opening a window.
    std::optional<int> exitCode;
};

// Reads the command line without a display, so that --help, --version and mistakes
// are answered on a machine without one.
Options parseCommandLine(int argc, char** argv)
{
#ifdef Q_OS_WIN
    if (argc > 1)
        app::useParentConsole();
#endif
    // Local to this function, so it is destroyed before main constructs the QApplication; Qt
    // allows only one application object at a time.
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the theme files of a folder, previews their styles and installs "
                       "a pressed style on three sample buttons."));
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("Folder of theme files to type into the path box."),
                                 QStringLiteral("[FOLDER]"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options options;
    // Handles --help, --version and parse errors; when it returns a value, that value is returned
    // from main.
    options.exitCode =
        platform::answerStandardOptions(parser, QCoreApplication::arguments(), out, err);
    if (options.exitCode)
        return options;
    const QStringList arguments = parser.positionalArguments();
    // FOLDER is optional, but more than one positional argument is reported as a usage error.
    if (arguments.size() > 1)
        options.exitCode =
            platform::reportUsageError(parser, QStringLiteral("too many arguments"), err);
    else if (!arguments.isEmpty())
        options.folder = arguments.constFirst();
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseCommandLine(argc, argv);
    if (options.exitCode)
        return *options.exitCode;

    // The display is only opened once the command line has passed.
    QApplication application(argc, argv);
    StylesWindow window;
    window.show();
    // Typed into the window after show, and only if a folder was given.
    if (!options.folder.isEmpty())
        window.typeFolder(options.folder);
    return QApplication::exec();
}
