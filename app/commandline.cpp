/*
 * Answers the finder's command line before any window exists. answerCommandLine builds one parser
 * from the --lookup option and the toolkit's hidden options, then lets
 * desktop::answerStandardOptions answer first. It then refuses any positional argument and finally
 * prints a lookup if --lookup was given. The result is an exit status, or nothing when the caller
 * should go on to open the window.
 */
#include "app/commandline.h"

#include "catalogue/catalogue.h"
#include "desktop/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <string>

namespace app {
namespace {

// Built once, on the first call, so that addOption, isSet and value all see the same option; its
// texts are translated at that moment, which is why the catalogues are installed before the
// command line is answered.
const QCommandLineOption& lookupOption()
{
    static const QCommandLineOption option(
        QStringLiteral("lookup"),
        QCoreApplication::translate(
            "FinderCommandLine",
            "Print the keypad IC marking of MODEL and, on the next line, every model "
            "that uses the same IC, separated by \"/\". MODEL is compared exactly, "
            "as in the window's model box."),
        //: The value of --lookup in the help, a handset model number such as 6230i.
        QCoreApplication::translate("FinderCommandLine", "MODEL"));
    return option;
}

// The options the desktop toolkit reads when the window starts; they are accepted here
// so that a launcher or a restored session can pass them on.
void addToolkitOptions(QCommandLineParser& parser)
{
    // Each of these takes a value, so "-display :1" consumes ":1" instead of leaving it as a
    // positional argument that would then be refused as unexpected.
    static const char* const withValue[] = {"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "qwindowicon",
                                            "qwindowtitle",
                                            "session",
                                            "display",
                                            "geometry",
                                            "title",
                                            "icon",
                                            "name",
                                            "style",
                                            "stylesheet"};
    static const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// FindIcGroup gives a 1-based group number and 0 for an unknown model, so group 3 reads
// icGroups()[2]. The output is the marking on one line and then the group's members on the next,
// joined by "/".
int printLookup(const QString& model, QTextStream& out, QTextStream& err)
{
    const std::string text = model.toStdString();
    const int group = FindIcGroup(text);
    if (group == 0) {
        err << QCoreApplication::applicationName() << ": "
            << QCoreApplication::translate("FinderCommandLine",
                                           "\"%1\" is not a model number the finder knows")
                   .arg(model)
            << '\n';
        err.flush();
        return desktop::kExitFailure;
    }
    const IcGroup& found = icGroups()[static_cast<std::size_t>(group - 1)];
    out << QString::fromUtf8(found.marking) << '\n';
    // Empty before the first member, so the line never starts with "/": two members print as
    // "A/B".
    const char* separator = "";
    for (const std::string_view member : found.members) {
        out << separator << QString::fromUtf8(member);
        separator = "/";
    }
    out << '\n';
    out.flush();
    return desktop::kExitSuccess;
}

} // namespace

std::optional<int> answerCommandLine(const QStringList& arguments, QTextStream& out,
                                     QTextStream& err)
{
    QCommandLineParser parser;
    // Toolkit options are often written with one dash, as in "-platform offscreen"; this reads
    // them as long options and not as a run of single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "FinderCommandLine",
        "Finds the keypad interface IC (an EMI filter) of a Nokia handset model.\n"
        "Without options, opens the finder's window."));
    parser.addOption(lookupOption());
    addToolkitOptions(parser);
    // Any status from the standard options ends the run here, before the lookup is considered.
    if (const auto status = desktop::answerStandardOptions(parser, arguments, out, err))
        return status;
    if (!parser.positionalArguments().isEmpty())
        return desktop::reportUsageError(
            parser,
            QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"")
                .arg(parser.positionalArguments().first()),
            err);
    if (parser.isSet(lookupOption()))
        return printLookup(parser.value(lookupOption()), out, err);
    // Nothing was asked of the terminal, so the caller goes on to start the window.
    return std::nullopt;
}

} // namespace app
