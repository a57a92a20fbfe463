/*
 * Builds the pseudo-locale text one character at a time, copying place markers unchanged and
 * swapping letters for accented forms, then pads the result and puts it in brackets.
 */
#include "pseudotext.h"

#include <cmath>

namespace pseudolocale {
namespace {

constexpr double kLengthening = 0.4;

QChar accented(QChar plain)
{
    // The two strings must line up index for index: the K at index 5 maps to Ķ.
    static const QString from = QStringLiteral("ACEGIKLNOSTUYZaceginorstuyz");
    static const QString to = QStringLiteral(u"ÅÇÉĜÎĶĻÑÖŠŢÛÝŽåçéĝîñöŕšţûýž");
    const qsizetype at = from.indexOf(plain);
    return at < 0 ? plain : to[at];
}

// The place markers %1 to %99, %n and %L1 stay as they are.
qsizetype placeMarkerLength(const QString& text, qsizetype at)
{
    // "%L12" gives 4; a lone "%" gives 0 and is copied as an ordinary character.
    if (text[at] != u'%')
        return 0;
    qsizetype end = at + 1;
    if (end < text.size() && (text[end] == u'n' || text[end] == u'L'))
        ++end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return end - at > 1 ? end - at : 0;
}

} // namespace

QString pseudoText(const QString& source)
{
    QString accentedText;
    for (qsizetype i = 0; i < source.size();) {
        if (const qsizetype marker = placeMarkerLength(source, i)) {
            accentedText += source.mid(i, marker);
            i += marker;
        } else {
            accentedText += accented(source[i++]);
        }
    }
    // The brackets count toward the extra 40 %. "Open %1" has 7 characters: ceil(2.8) is 3, minus
    // 2 gives 1 dot, so the result is "[Öpéñ %1·]", 10 characters long. For "OK" the padding is
    // -1, clamped to 0, giving "[ÖĶ]".
    const auto padding = qsizetype(std::ceil(double(source.size()) * kLengthening)) - 2;
    const QString filled = accentedText + QString(std::max<qsizetype>(padding, 0), u'·');
    return QLatin1Char('[') + filled + QLatin1Char(']');
}

} // namespace pseudolocale
