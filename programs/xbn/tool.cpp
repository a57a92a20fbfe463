/*
 * Runs the theme tool. The first argument picks a command from a fixed table, the command gets the
 * remaining arguments, and its errors become one "xbn: " line on standard error plus an exit
 * status. Bad arguments give 2. A bad file or a library runtime error gives 1. An error already
 * shown gives 1 and prints nothing more.
 */
#include "commands.h"
#include "toolerror.h"

#include <QCoreApplication>
#include <VantrelWidgets/runtimeerror.h>
#include <functional>
#include <map>

namespace xbn {
namespace {

//: xbn's help. Keep the command lines as they are: only the words around them translate.
const char kCommandSummary[] = QT_TRANSLATE_NOOP(
    "xbn",
    "Packs images into .xbn theme files, lists, extracts and renders them.\n"
    "\n"
    "Commands:\n"
    "  xbn pack OUT.xbn [--corner WxH] [--keep-depth] IMAGE[@WxH]...\n"
    "  xbn list THEME\n"
    "  xbn extract THEME DIR\n"
    "  xbn render THEME STYLE WxH OUT.png [--background RRGGBB]\n"
    "\n"
    "Style k of a theme is its images 3k+1 (normal), 3k+2 (hover) and 3k+3 (pressed).\n"
    "Corner sizes are in pixels (default 5x5; the height 1 to 255, the width 0 to 255).\n"
    "pack stores every image as a 24-bit bitmap; --keep-depth keeps bitmap files as they are.");

using Command = std::function<void(const QStringList&, QTextStream&)>;

const std::map<QString, Command>& commands()
{
    // Built on the first call and shared afterwards. Names match exactly and are case-sensitive.
    static const std::map<QString, Command> table = {
        {QStringLiteral("pack"), packCommand},
        {QStringLiteral("list"), listCommand},
        {QStringLiteral("extract"), extractCommand},
        {QStringLiteral("render"), renderCommand},
    };
    return table;
}

int report(QTextStream& err, const QString& message, int status)
{
    // Every error line starts with the tool's name.
    err << "xbn: " << message << '\n';
    err.flush();
    return status;
}

} // namespace

QString commandSummary()
{
    // The text is only marked for translation where it is defined. It is translated here, after
    // main has installed the catalogues.
    return QCoreApplication::translate("xbn", kCommandSummary);
}

int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.isEmpty())
        return report(
            err, QCoreApplication::translate("xbn", "no command given; try \"xbn --help\""), 2);
    // A missing command or an unknown one returns 2 before any command runs.
    const auto command = commands().find(arguments[0]);
    if (command == commands().end())
        return report(
            err,
            QCoreApplication::translate("xbn", "unknown command \"%1\"; try \"xbn --help\"")
                .arg(arguments[0]),
            2);
    try {
        // The command's name is dropped, so each command sees only its own arguments.
        command->second(arguments.mid(1), out);
        out.flush();
        return 0;
    } catch (const ToolError& error) {
        // Output written before the failure, such as list's lines, is flushed ahead of the error
        // line.
        out.flush();
        switch (error.kind()) {
        // The message already went through the message sink, so only the status is returned.
        case ToolError::Kind::AlreadyReported: return 1;
        case ToolError::Kind::BadArguments: return report(err, error.message(), 2);
        // A bad file falls through to status 1 with its message.
        case ToolError::Kind::BadFile: break;
        }
        return report(err, error.message(), 1);
    } catch (const vantrel::RuntimeError& error) {
        return report(err, error.description(), 1);
    }
}

} // namespace xbn
