/*
 * Answers the options that every program shares. The help and version options are function-local
 * statics, so the same objects that are added to the parser are later tested with isSet. Help
 * output is the parser's own text with the start path in its first line replaced by the
 * application name, and a usage error reuses that first line.
 */
#include "desktop/commandline.h"

#include <QCoreApplication>

namespace desktop {
namespace {

const QCommandLineOption& helpOption()
{
    static const QCommandLineOption option(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    return option;
}

const QCommandLineOption& versionOption()
{
    static const QCommandLineOption option(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version and exit."));
    return option;
}

// The parser's help names the program by the path it was started with; ours by its name,
// as its manual page does.
QString helpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    const QString startedAs = QCoreApplication::arguments().value(0);
    const qsizetype at = text.indexOf(startedAs);
    // The path is replaced only when it appears before the first newline. An empty path is skipped
    // because indexOf of an empty string would match at 0.
    if (!startedAs.isEmpty() && at >= 0 && at < text.indexOf(QLatin1Char('\n')))
        text.replace(at, startedAs.size(), QCoreApplication::applicationName());
    return text;
}

// The help's first line, "Usage: NAME [options] ...".
QString usageLine(const QCommandLineParser& parser)
{
    // section(..., 0, 0) keeps the text before the first newline, or the whole text when there is
    // none.
    return helpText(parser).section(QLatin1Char('\n'), 0, 0);
}

} // namespace

QString programVersion()
{
    return QStringLiteral(VANTREL_VERSION);
}

std::optional<int> answerStandardOptions(QCommandLineParser& parser, const QStringList& arguments,
                                         QTextStream& out, QTextStream& err)
{
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    // An unknown option or a missing value fails here, before help or version is looked at.
    if (!parser.parse(arguments))
        return reportUsageError(parser, parser.errorText(), err);
    // Help is tested first, so a command line that asks for both prints only the help.
    if (parser.isSet(helpOption())) {
        out << helpText(parser);
        out.flush();
        return kExitSuccess;
    }
    if (parser.isSet(versionOption())) {
        out << QCoreApplication::applicationName() << ' ' << programVersion() << '\n';
        out.flush();
        return kExitSuccess;
    }
    return std::nullopt;
}

int reportUsageError(const QCommandLineParser& parser, const QString& message, QTextStream& err)
{
    const QString name = QCoreApplication::applicationName();
    // Three lines go to err: "NAME: message", the usage line, and the hint to try --help.
    err << name << ": " << message << '\n'
        << usageLine(parser) << '\n'
        << QCoreApplication::translate("CommandLine", "Try \"%1 --help\" for more information.")
               .arg(name)
        << '\n';
    err.flush();
    return kExitUsage;
}

} // namespace desktop
