#include "button/captionlabel_p.h"
#include "platform/units_p.h"

#include <QImage>

namespace {

// A caption and the tails that shortening it tries; more than that are texts seen once.
constexpr qsizetype kMostExtentsKept = 256;

const QImage& measuringDevice()
{
    static const QImage device(1, 1, QImage::Format_RGB32);
    return device;
}

QFontMetrics metricsOf(const QFont& font)
{
    // The image's pixels are the face's: 15 twips each.
    return QFontMetrics(font, &measuringDevice());
}

} // namespace

CaptionLabel::CaptionLabel()
    : m_font(designFont())
    , m_metrics(metricsOf(m_font))
{
}

void CaptionLabel::setFont(const QFont& font)
{
    if (font == m_font && font.resolveMask() == m_font.resolveMask())
        return;
    m_font = font;
    m_metrics = metricsOf(font);
    m_extents.clear();
}

QSize CaptionLabel::extentTwips(const QString& text) const
{
    if (const auto kept = m_extents.constFind(text); kept != m_extents.cend())
        return *kept;
    if (m_extents.size() >= kMostExtentsKept)
        m_extents.clear();
    const QSize extent =
        QSize(m_metrics.horizontalAdvance(text), m_metrics.height()) * platform::kTwipsPerPixel;
    m_extents.insert(text, extent);
    return extent;
}

QFont CaptionLabel::designFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    return font;
}
