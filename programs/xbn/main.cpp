/*
 * Entry point of the theme tool. It sets up a display-less application, the program's catalogues
 * and a message sink on standard error, answers the standard options, and passes the positional
 * arguments to runTool, whose status becomes the exit code.
 */
#include "commands.h"
#include "desktop/commandline.h"
#include "desktop/programcatalogue.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <VantrelWidgets/messagebox.h>
#include <cstdio>

#ifdef Q_OS_WIN
#include "desktop/parentconsole.h"
#endif

int main(int argc, char** argv)
{
#ifdef Q_OS_WIN
    desktop::useParentConsole();
#endif
    // The tool needs no display: pictures are decoded and drawn in memory.
    QCoreApplication app(argc, argv);
    desktop::installProgramCatalogues();
    // Loader messages shown by requireWholeTheme therefore go to standard error.
    vantrel::setMessageSink(vantrel::writeMessageToStandardError);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // Options after the command's name belong to the command.
    QCommandLineParser parser;
    // With this mode, "xbn pack out.xbn --corner 3x3 a.png" hands "--corner" to pack instead of
    // the parser rejecting it.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.setApplicationDescription(xbn::commandSummary());
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QCoreApplication::translate("xbn", "pack, list, extract or render"),
        QCoreApplication::translate("xbn", "COMMAND [ARGUMENT...]"));
    // A returned status means a standard option was answered or refused, and the program ends with
    // that status.
    if (const auto status =
            desktop::answerStandardOptions(parser, QCoreApplication::arguments(), out, err))
        return *status;
    return xbn::runTool(parser.positionalArguments(), out, err);
}
