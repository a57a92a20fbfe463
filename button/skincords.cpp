#include "button/numbertext_p.h"
#include "button/skincords_p.h"
#include "platform/units_p.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace button {
namespace {

constexpr int kNumberCount = 8;
constexpr int kFallbackWidth = 1000;
constexpr int kFallbackHeight = 300;

double numberAt(const QStringList& parts, int index)
{
    return index < parts.size() ? leadingNumber(parts[index]) : 0.0;
}

QString withSize(const QStringList& parts, const QString& width, const QString& height)
{
    QStringList numbers{width, height};
    for (int i = 2; i < kNumberCount; ++i)
        numbers << decimalText(numberAt(parts, i));
    return numbers.join(u',');
}

QString tr(const char* text)
{
    return QCoreApplication::translate("ctlButton", text);
}

// A plain decimal number: digits with an optional fraction, no sign, no exponent.
bool isPlainNumber(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^\\d+(\\.\\d+)?$"));
    return plain.match(text.trimmed()).hasMatch();
}

} // namespace

QString skinFault(const QString& cords, const std::array<vantrel::PicturePtr, 3>& pictures,
                  QSize largestFace)
{
    const QStringList parts = cords.split(u',');
    if (parts.size() != kNumberCount)
        return tr("Skin_Cords \"%1\" is not eight numbers").arg(cords);
    for (const QString& part : parts)
        if (!isPlainNumber(part))
            return tr("Skin_Cords \"%1\" holds \"%2\", which is no number of twips")
                .arg(cords, part);
    const double largestWidth = double(largestFace.width()) * platform::kTwipsPerPixel;
    const double largestHeight = double(largestFace.height()) * platform::kTwipsPerPixel;
    if (numberAt(parts, 0) > largestWidth || numberAt(parts, 1) > largestHeight)
        return tr("Skin_Cords \"%1\" asks for a face larger than %2 × %3 pixels")
            .arg(cords)
            .arg(largestFace.width())
            .arg(largestFace.height());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const vantrel::PicturePtr& picture = pictures[i];
        if (!picture)
            continue;
        if (picture->isEmpty() || picture->image().isNull())
            return tr("The picture of state %1 is empty").arg(i + 1);
        const double widthTwips = double(picture->image().width()) * platform::kTwipsPerPixel;
        const double heightTwips = double(picture->image().height()) * platform::kTwipsPerPixel;
        const int pair = 2 * int(i) + 2;
        if (numberAt(parts, pair) > widthTwips || numberAt(parts, pair + 1) > heightTwips)
            return tr("Skin_Cords \"%1\" has corners larger than the picture of state %2")
                .arg(cords)
                .arg(i + 1);
    }
    return {};
}

QString resizedSkinCords(const QString& cords, float width, float height)
{
    const QStringList parts = cords.split(u',');
    const QString resized = withSize(parts, decimalText(width), decimalText(height));
    if (numberAt(resized.split(u','), 1) > 0.0)
        return resized;
    return withSize(parts, QString::number(kFallbackWidth), QString::number(kFallbackHeight));
}

SkinSlice sliceForState(const QString& cords, int state)
{
    const QStringList parts = cords.split(u',');
    return {roundedToInt32(numberAt(parts, 0)), roundedToInt32(numberAt(parts, 1)),
            roundedToInt32(numberAt(parts, 2 * state)),
            roundedToInt32(numberAt(parts, 2 * state + 1))};
}

} // namespace button
