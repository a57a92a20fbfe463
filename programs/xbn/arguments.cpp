/*
 * Turns the tool's argument strings into counts, sizes, image paths with optional corner sizes and
 * colours, and raises a bad-arguments ToolError for anything else. parseImageArgument hands a
 * trailing "WxH" to parseSize, which checks each half with parseCount, so every size error names
 * which half failed.
 */
#include "arguments.h"

#include "toolerror.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <VantrelWidgets/private/themeformat_p.h>

namespace xbn {
namespace {

[[noreturn]] void badArgument(const QString& message)
{
    throw ToolError(message, ToolError::Kind::BadArguments);
}

} // namespace

int parseCount(const QString& text, int maximum, const QString& what)
{
    // One to nine digits keeps toInt within int range, since 999999999 is below 2^31. Signs,
    // spaces and empty text never match, so negatives are refused here. "0012" passes and gives
    // 12.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(text).hasMatch() || text.toInt() > maximum)
        badArgument(
            QCoreApplication::translate("xbn", "%1 must be a whole number from 0 to %2, not \"%3\"")
                .arg(what)
                .arg(maximum)
                .arg(text));
    return text.toInt();
}

Size parseSize(const QString& text, int maximum, const QString& what)
{
    // Only a lower-case 'x' separates the halves. "5X5" is one part and "5x5x5" is three, and both
    // are refused.
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        badArgument(
            QCoreApplication::translate("xbn", "%1 must read WxH, not \"%2\"").arg(what, text));
    //: Names a value in an error, as in "corner width must be a whole number ...".
    return {
        parseCount(parts[0], maximum, QCoreApplication::translate("xbn", "%1 width").arg(what)),
        parseCount(parts[1], maximum, QCoreApplication::translate("xbn", "%1 height").arg(what))};
}

ImageArgument parseImageArgument(const QString& text)
{
    // The greedy "(.+)" takes the last "@": "a@b@3x4" is path "a@b" with corner 3x4. Text that
    // matches but is out of range, such as "p@999x1", raises an error and is not taken as a path.
    static const QRegularExpression corner(QStringLiteral("^(.+)@(\\d+x\\d+)$"));
    const QRegularExpressionMatch match = corner.match(text);
    if (!match.hasMatch())
        return {text, std::nullopt};
    return {match.captured(1),
            parseSize(match.captured(2), themefile::kMaxCornerSize,
                      //: The corner size of a skin image, named in an error about its value.
                      QCoreApplication::translate("xbn", "corner"))};
}

QRgb parseColour(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = hex.match(text);
    if (!match.hasMatch())
        badArgument(
            QCoreApplication::translate("xbn", "a colour must read RRGGBB, not \"%1\"").arg(text));
    // qRgb(0,0,0) supplies the opaque alpha byte, so "#FF8000" gives 0xFFFF8000.
    return qRgb(0, 0, 0) | match.captured(1).toUInt(nullptr, 16);
}

} // namespace xbn
