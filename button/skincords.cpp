/*
 * Reads, checks and writes a button's slice-coordinate text. read takes a number from the start of
 * each comma-separated part and records separately whether the text is eight plain numbers, so
 * reading itself never fails. skinFault reports that record together with the size and corner
 * limits. resizedTo and forState raise for numbers that cannot be used, and skinCordsText and
 * styleSkinCords write the text back in plain decimal.
 */
#include "button/numbertext_p.h"
#include "button/skincords_p.h"
#include "platform/runtimeerror.h"
#include "platform/units_p.h"
#include "skin/themeformat_p.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <limits>

namespace button {
namespace {

// The size (width, height) and then the corner pair of each of the three states.
constexpr int kNumberCount = 8;
constexpr float kFallbackWidth = 1000;
constexpr float kFallbackHeight = 300;
// The size a style of a theme file is installed at, as the theme picker previews it.
constexpr double kStyleWidthTwips = 1000;
constexpr double kStyleHeightTwips = 300;

QString tr(const char* text)
{
    return QCoreApplication::translate("ctlButton", text);
}

// A plain decimal number: digits with an optional fraction, no sign, no exponent.
bool isPlainNumber(const QString& text)
{
    // Anchored at both ends and matched against the trimmed part, so " 12 " passes but "-1",
    // "1e3", "1." and ".5" fail.
    static const QRegularExpression plain(QStringLiteral("^\\d+(\\.\\d+)?$"));
    return plain.match(text.trimmed()).hasMatch();
}

double numberAt(const QStringList& parts, int index)
{
    // A text with fewer parts leaves the rest at 0; for example "1000,300" gives six zero corners.
    if (index >= parts.size())
        return 0.0;
    try {
        return leadingNumber(parts[index]);
    } catch (const vantrel::RuntimeError&) {
        // Overflow does not escape here: "1e999" reads as +infinity and "-1e999" as -infinity, and
        // resizedTo raises later for an infinite corner.
        const double infinite = std::numeric_limits<double>::infinity();
        return parts[index].trimmed().startsWith(u'-') ? -infinite : infinite;
    }
}

QString plainNumbersFault(const QString& cords, const QStringList& parts)
{
    // The count is checked before the parts, so "1,x,3" reports the count rather than the part
    // that is not a number.
    if (parts.size() != kNumberCount)
        return tr("Skin_Cords \"%1\" is not eight numbers").arg(cords);
    for (const QString& part : parts)
        if (!isPlainNumber(part))
            return tr("Skin_Cords \"%1\" holds \"%2\", which is no number of twips")
                .arg(cords, part);
    return {};
}

} // namespace

SkinSlices SkinSlices::read(const QString& cords)
{
    // An empty text splits into one empty part, which reads as 0.
    const QStringList parts = cords.split(u',');
    SkinSlices slices;
    slices.width = numberAt(parts, 0);
    slices.height = numberAt(parts, 1);
    for (std::size_t i = 0; i < slices.corners.size(); ++i)
        slices.corners[i] = numberAt(parts, int(i) + 2);
    slices.notPlain = plainNumbersFault(cords, parts);
    return slices;
}

SkinSlices SkinSlices::resizedTo(float newWidth, float newHeight) const
{
    // Only the corners are checked, because the width and height are always replaced below.
    for (const double corner : corners)
        if (!std::isfinite(corner))
            throw vantrel::RuntimeError(vantrel::kErrOverflow);
    SkinSlices resized = *this;
    // Only the height decides the fallback: width 0 with height 450 stays 0 × 450, while height 0
    // gives 1000 × 300 whatever the width.
    const bool sized = newHeight > 0;
    resized.width = sized ? newWidth : kFallbackWidth;
    resized.height = sized ? newHeight : kFallbackHeight;
    return resized;
}

SkinSlice SkinSlices::forState(int state) const
{
    // State 1 takes corners[0] and [1], and state 3 takes corners[4] and [5].
    const std::size_t pair = 2 * std::size_t(state - 1);
    return {roundedToInt32(width), roundedToInt32(height), roundedToInt32(corners.at(pair)),
            roundedToInt32(corners.at(pair + 1))};
}

QString skinCordsText(const SkinSlices& slices)
{
    // The size goes through float, so 1000.1 is written as the float's shortest text; the corners
    // are written as doubles.
    QStringList numbers{decimalText(float(slices.width)), decimalText(float(slices.height))};
    for (const double corner : slices.corners)
        numbers << decimalText(corner);
    return numbers.join(u',');
}

QString styleSkinCords(const themefile::Theme& theme, std::size_t firstImage)
{
    SkinSlices slices;
    slices.width = kStyleWidthTwips;
    slices.height = kStyleHeightTwips;
    for (std::size_t state = 0; state < 3; ++state) {
        const themefile::Corners corners = theme.cornersOf(firstImage + state);
        // Each image's corner size is in pixels and is scaled to twips.
        slices.corners[2 * state] = corners.width * platform::kTwipsPerPixel;
        slices.corners[2 * state + 1] = corners.height * platform::kTwipsPerPixel;
    }
    return skinCordsText(slices);
}

QString skinFault(const QString& cords, const SkinSlices& slices,
                  const std::array<vantrel::PicturePtr, 3>& pictures, QSize largestFace)
{
    // The plain-number fault comes first, so a text with a bad part never reaches the size checks,
    // whose numbers could be infinite.
    if (!slices.notPlain.isEmpty())
        return slices.notPlain;
    // The face limit is in pixels and the slice size is in twips, so the limit is converted before
    // the comparison.
    const double largestWidth = double(largestFace.width()) * platform::kTwipsPerPixel;
    const double largestHeight = double(largestFace.height()) * platform::kTwipsPerPixel;
    if (slices.width > largestWidth || slices.height > largestHeight)
        return tr("Skin_Cords \"%1\" asks for a face larger than %2 × %3 pixels")
            .arg(cords)
            .arg(largestFace.width())
            .arg(largestFace.height());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const vantrel::PicturePtr& picture = pictures[i];
        // A missing picture is allowed and skips its corner check; only a picture that is present
        // must be non-empty.
        if (!picture)
            continue;
        if (picture->isEmpty() || picture->image().isNull())
            return tr("The picture of state %1 is empty").arg(i + 1);
        const double widthTwips = double(picture->image().width()) * platform::kTwipsPerPixel;
        const double heightTwips = double(picture->image().height()) * platform::kTwipsPerPixel;
        // Corners equal to the picture's size pass; only larger ones are a fault.
        if (slices.corners[2 * i] > widthTwips || slices.corners[2 * i + 1] > heightTwips)
            return tr("Skin_Cords \"%1\" has corners larger than the picture of state %2")
                .arg(cords)
                .arg(i + 1);
    }
    return {};
}

} // namespace button
