/*
 * Paints the about window's card onto a canvas for a device pixel ratio, in fixed layers: a
 * gradient card with shaded edges, a slider phone, a badge, the maker's name and a few black
 * pixels in the phone's lens. The result is converted to RGB888. The title and credit lines are
 * not part of this image; drawAboutCardTexts paints them later from the same left edge,
 * kTextsLeft, in the fonts that aboutTitleFont and aboutCreditFont return.
 */
#include "resources/aboutcard.h"

#include "resources/artworkfont.h"
#include "resources/canvas.h"
#include "resources/handsetdrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace artwork {
namespace {

const QColor kTitleBlue(20, 70, 170);
const QColor kCreditBlue(18, 36, 96);
// The phone's box; markLens finds the lens from this same rectangle, so the black pixels follow
// the phone.
const QRectF kPhone(26, 34, 92, 214);

void drawCard(QPainter& painter)
{
    QLinearGradient gradient(0, 0, kAboutCardWidth, kAboutCardHeight);
    gradient.setColorAt(0.0, QColor(236, 238, 240));
    gradient.setColorAt(0.6, QColor(214, 217, 222));
    gradient.setColorAt(1.0, QColor(190, 194, 200));
    painter.fillRect(0, 0, kAboutCardWidth, kAboutCardHeight, gradient);
    // Darker edges, fading inwards.
    for (int band = 0; band < 6; ++band) {
        // Each band inwards is 18 lighter in every channel: band 0 is (110,114,122), band 5 is
        // (200,204,212).
        painter.setPen(QColor(110 + 18 * band, 114 + 18 * band, 122 + 18 * band));
        // Each band shrinks by one pixel on every side; subtracting 1 keeps the one-pixel outline
        // inside the image, because drawRect covers width plus one pixels.
        painter.drawRect(band, band, kAboutCardWidth - 1 - 2 * band,
                         kAboutCardHeight - 1 - 2 * band);
    }
}

void drawBadge(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF badge(336, 16, 46, 46);
    // The gradient's centre sits 8 pixels up and left of the badge's centre, so the lightest part
    // lies toward its top-left.
    QRadialGradient gradient(badge.center() - QPointF(8, 8), 40);
    gradient.setColorAt(0.0, QColor(120, 210, 160));
    gradient.setColorAt(1.0, QColor(20, 120, 80));
    painter.setPen(QPen(QColor(10, 80, 50), 1.5));
    painter.setBrush(gradient);
    painter.drawRoundedRect(badge, 8, 8);
    painter.setPen(QColor(250, 250, 250));
    painter.setFont(artworkFont(QString::fromLatin1(kRounded), 26, true));
    painter.drawText(badge, Qt::AlignCenter, QStringLiteral("V"));
    painter.restore();
}

// A few exactly black pixels in the camera lens.
void markLens(QPainter& painter)
{
    const QPoint centre = sliderPhoneLens(kPhone).center().toPoint();
    // With antialiasing off, the 2 by 2 block stays exactly black, with no blended edge pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(centre, QSize(2, 2)), QColor(0, 0, 0));
}

constexpr int kTextsLeft = 140;

void drawMaker(QPainter& painter)
{
    painter.setPen(kTitleBlue);
    painter.setFont(artworkFont(QString::fromLatin1(kSans), 40, true));
    // A 240 by 52 box from the texts' left edge, ending at y 114, where the title box that
    // drawAboutCardTexts fills begins.
    painter.drawText(QRect(kTextsLeft, 62, 240, 52), Qt::AlignCenter, QStringLiteral("NOKIA"));
}

} // namespace

QFont aboutTitleFont()
{
    return artworkFont(QString::fromLatin1(kSans), 16, true);
}

QFont aboutCreditFont()
{
    return artworkFont(QString::fromLatin1(kSans), 11);
}

void drawAboutCardTexts(QPainter& painter, const AboutCardTexts& texts)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(kTitleBlue);
    painter.setFont(aboutTitleFont());
    painter.drawText(QRect(kTextsLeft, 114, kAboutTitleWidth, 24), Qt::AlignCenter, texts.title);

    painter.setPen(kCreditBlue);
    painter.setFont(aboutCreditFont());
    // Credit lines start at baseline 166 and step 19 pixels each; drawText at a point puts the
    // text's baseline there.
    int baseline = 166;
    for (const QString& line : texts.credits) {
        painter.drawText(kTextsLeft, baseline, line);
        baseline += 19;
    }
    painter.restore();
}

QImage drawAboutCard(qreal ratio)
{
    QImage card = canvas(QSize(kAboutCardWidth, kAboutCardHeight), QImage::Format_RGB32, ratio);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawCard(painter);
    drawSliderPhone(painter, kPhone, QColor(60, 64, 72));
    drawBadge(painter);
    drawMaker(painter);
    // The lens mark is drawn last, so no later layer covers its black pixels.
    markLens(painter);
    painter.end();
    return card.convertToFormat(QImage::Format_RGB888);
}

} // namespace artwork
