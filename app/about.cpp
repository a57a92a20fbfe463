#include "app/about.h"

#include "app/centring.h"
#include "resources/artwork.h"
#include "resources/edition.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <utility>

namespace app {
namespace {

constexpr QRgb kSeeThroughKey = qRgb(0, 0, 0);

QRegion nonKeyPixels(const QImage& card)
{
    const QImage visible = card.copy(0, 0, about::kWidth, about::kHeight);
    return QRegion(
        QBitmap::fromImage(visible.createMaskFromColor(kSeeThroughKey, Qt::MaskInColor)));
}

} // namespace

about::about(QWidget* parent)
    : about(desktop::translucencyOf(QGuiApplication::platformName()), parent)
{
}

about::about(desktop::Translucency translucency, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_translucency(translucency)
    , m_card(QString::fromLatin1(artwork::kAboutCardFile), &about::withTexts)
    , m_opaquePart(nonKeyPixels(m_card.forRatio(1.0)))
{
    setWindowTitle(QStringLiteral("Form2"));
    setFixedSize(kWidth, kHeight);
    if (m_translucency == desktop::Translucency::PaintedAlpha)
        setAttribute(Qt::WA_TranslucentBackground);
    // Layered before the window system has a window for it: the native window then carries
    // its opacity and shape from its creation, so a compositor that looks at it once, when
    // it is first mapped, finds them there however late its turn comes.
    makeLayered();
}

// Every show lays the opacity and shape on again, in case the native window was made anew.
void about::showEvent(QShowEvent* event)
{
    m_pressed = false;
    makeLayered();
    centreOnScreen(*this);
    QWidget::showEvent(event);
}

// Where the desktop composes windows the card is translucent, by the window's opacity
// or, on a platform whose windows have none, by its own painting; the key colour lets
// the desktop and its clicks through. An X11 desktop without a compositor ignores the
// opacity and shows the card opaque.
void about::makeLayered()
{
    if (m_translucency == desktop::Translucency::WindowOpacity)
        setWindowOpacity(kOpacity / 255.0);
    setMask(m_opaquePart);
}

void about::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_translucency == desktop::Translucency::PaintedAlpha)
        painter.setOpacity(kOpacity / 255.0);
    // The texts join the card before it is painted, so that they share its opacity.
    painter.drawImage(0, 0, m_card.forRatio(devicePixelRatioF()));
}

QImage about::withTexts(QImage card)
{
    QPainter painter(&card);
    artwork::drawAboutCardTexts(painter, cardTexts());
    return card;
}

artwork::AboutCardTexts about::cardTexts()
{
    //: The product title on the credits card; %1 is the version.
    return {tr("Keypad IC Finder %1").arg(QLatin1String(artwork::kFinderEdition)),
            {
                tr("Written by the Vantrel team"),
                tr("Built with Qt 6 on Debian 12"),
                tr("Model data: the team\u2019s notes"),
                tr("Thanks to the Qt developers and Debian"),
            }};
}

void about::mousePressEvent(QMouseEvent*)
{
    m_pressed = true;
}

// A double click whose first click the card saw has closed it already; this one began
// elsewhere.
void about::mouseDoubleClickEvent(QMouseEvent*)
{
    m_pressed = false;
}

void about::mouseReleaseEvent(QMouseEvent*)
{
    if (!std::exchange(m_pressed, false))
        return;
    close();
}

void about::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

} // namespace app
