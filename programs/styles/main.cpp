// vantrel-styles: the theme picker page on its own, for theme authors and developers.
#include "desktop/commandline.h"
#include "desktop/programcatalogue.h"
#include "styleswindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <VantrelWidgets/messagebox.h>
#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include "desktop/parentconsole.h"
#endif

namespace {

struct Options {
    QString folder;
    std::optional<int> exitCode;
};

// Reads the command line without a display, so that --help, --version and mistakes
// are answered on a machine without one.
Options parseCommandLine(int argc, char** argv)
{
#ifdef Q_OS_WIN
    if (argc > 1)
        desktop::useParentConsole();
#endif
    QCoreApplication core(argc, argv);
    desktop::installProgramCatalogues();
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "StylesTool", "Shows the theme files of a folder, previews their styles "
                      "and installs a pressed style on three sample buttons."));
    //: The argument's name in the help: a folder that holds .xbn theme files.
    const QString folder = QCoreApplication::translate("StylesTool", "FOLDER");
    parser.addPositionalArgument(
        folder,
        QCoreApplication::translate("StylesTool",
                                    "Folder of theme files to type into the path box."),
        QLatin1Char('[') + folder + QLatin1Char(']'));
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options options;
    options.exitCode =
        desktop::answerStandardOptions(parser, QCoreApplication::arguments(), out, err);
    if (options.exitCode)
        return options;
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() > 1)
        options.exitCode = desktop::reportUsageError(
            parser, QCoreApplication::translate("CommandLine", "too many arguments"), err);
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

    QApplication application(argc, argv);
    // A theme file that fails to load is reported in a message box, as the page always did
    // here; the library on its own only logs it.
    vantrel::setMessageSink(vantrel::showMessageBox);
    desktop::installProgramCatalogues();
    StylesWindow window;
    window.show();
    if (!options.folder.isEmpty())
        window.typeFolder(options.folder);
    return QApplication::exec();
}
