#include "button/ctlbutton.h"

#include "button/buttonhost.h"
#include "button/captionlabel_p.h"
#include "button/ctlbutton_accessible_p.h"
#include "button/ctlbutton_p.h"
#include "button/keycode_p.h"
#include "platform/pointerwhereabouts_p.h"
#include "platform/runtimeerror.h"
#include "platform/units_p.h"
#include "skin/busyguard_p.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr int kFocusPollMs = 50;
constexpr std::int32_t kGuardSeconds = 2;

} // namespace

ctlButton::ctlButton(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ctlButtonPrivate>())
{
    d->demo_caption = new CaptionLabel(this);
    d->tmr_focus = new platform::Timer(this);
    d->pointerQuery = platform::widgetUnderPointer;
    d->tmr_focus->setObjectName(QStringLiteral("tmr_focus"));
    d->tmr_focus->setInterval(kFocusPollMs);
    connect(d->tmr_focus, &platform::Timer::tick, this, &ctlButton::tmr_focus_Timer);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    button::installAccessibility();
}

ctlButton::~ctlButton() = default;

void ctlButton::setHost(ButtonHost* host)
{
    d->host = host;
}

ButtonHost& ctlButton::host() const
{
    return d->host ? *d->host : StandaloneButtonHost::instance();
}

void ctlButton::setPointerQuery(PointerQuery query)
{
    d->pointerQuery = query ? std::move(query) : PointerQuery(platform::widgetUnderPointer);
}

std::int32_t ctlButton::nHwnd()
{
    return static_cast<std::int32_t>(winId());
}

std::int16_t ctlButton::theme_file_no() const
{
    return d->theme_file_no;
}

std::int16_t ctlButton::theme_no() const
{
    return d->theme_no;
}

bool ctlButton::ToolbarMode() const
{
    return d->ToolbarMode;
}

const platform::PicturePtr& ctlButton::PicState1() const
{
    return d->PicState1;
}

const platform::PicturePtr& ctlButton::PicState2() const
{
    return d->PicState2;
}

const platform::PicturePtr& ctlButton::PicState3() const
{
    return d->PicState3;
}

const QString& ctlButton::Skin_Cords() const
{
    return d->Skin_Cords;
}

bool ctlButton::HasPicture() const
{
    return d->HasPicture;
}

std::int16_t ctlButton::FaceState() const
{
    return d->FaceState;
}

bool ctlButton::PropertiesRead() const
{
    return d->PropertiesRead;
}

bool ctlButton::isPolling() const
{
    return d->tmr_focus->isEnabled();
}

const QImage& ctlButton::face() const
{
    return d->surface.image();
}

const QString& ctlButton::shownCaption() const
{
    return d->shownCaption;
}

void ctlButton::AmbientChanged(const QString& /*PropertyName*/)
{
    Draw(false, 0);
}

void ctlButton::HitTest(int /*X*/, int /*Y*/, int& /*HitResult*/)
{
    Draw(false, 0);
}

void ctlButton::tmr_focus_Timer()
{
    if (d->pointerQuery() == this)
        return;
    Draw(false, 0);
    d->tmr_focus->setEnabled(false);
}

void ctlButton::reportChanged(const QString& propertyName)
{
    host().propertyChanged(*this, propertyName);
}

double ctlButton::widthTwips() const
{
    return double(width()) * platform::kTwipsPerPixel;
}

double ctlButton::heightTwips() const
{
    return double(height()) * platform::kTwipsPerPixel;
}

void ctlButton::handleResize()
{
    if (d->PropertiesRead)
        ResizenSave(false);
    else
        Draw(false, 0);
}

// Qt keeps a hidden widget's resize until the widget is shown; the state pictures and
// Skin_Cords are to follow the size before that.
void ctlButton::handlePendingResize(QSize oldSize)
{
    if (!testAttribute(Qt::WA_PendingResizeEvent))
        return;
    setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent event(size(), oldSize);
    QCoreApplication::sendEvent(this, &event);
}

void ctlButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(0, 0, d->surface.deviceImage());
}

void ctlButton::resizeEvent(QResizeEvent* /*event*/)
{
    try {
        handleResize();
    } catch (const platform::RuntimeError&) {
        // A rebuild that cannot be done (slice numbers out of range) leaves the pictures
        // as they were; there is nobody to tell from inside a resize.
    }
}

void ctlButton::showEvent(QShowEvent* /*event*/)
{
    Draw(false, 0);
}

void ctlButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        AmbientChanged(QString());
}

void ctlButton::focusInEvent(QFocusEvent* /*event*/)
{
    Draw(false, 0);
}

void ctlButton::focusOutEvent(QFocusEvent* /*event*/)
{
    Draw(false, 0);
}

void ctlButton::mouseMoveEvent(QMouseEvent* /*event*/)
{
    if (d->ToolbarMode || d->FaceState != 0)
        return;
    Draw(false, 1);
    d->tmr_focus->setEnabled(true);
}

void ctlButton::mousePressEvent(QMouseEvent* event)
{
    basGeneral::WaitWhileBusy(kGuardSeconds, false, QStringLiteral("Usercontrol_MouseDown"));
    if (d->ToolbarMode || event->button() != Qt::LeftButton)
        return;
    Draw(true, 2);
    d->tmr_focus->setEnabled(false);
}

void ctlButton::mouseReleaseEvent(QMouseEvent* event)
{
    basGeneral::WaitWhileBusy(kGuardSeconds, false, QStringLiteral("Usercontrol_Mouseup"));
    if (d->ToolbarMode || d->FaceState != 2)
        return;
    d->tmr_focus->setEnabled(true);
    const double x = event->position().x() * platform::kTwipsPerPixel;
    const double y = event->position().y() * platform::kTwipsPerPixel;
    const bool inside = x > 0 && x < widthTwips() && y > 0 && y < heightTwips();
    if (event->button() != Qt::LeftButton || !inside)
        return;
    Draw(false, 1);
    emit Click();
}

void ctlButton::keyPressEvent(QKeyEvent* event)
{
    qint16 keyCode = button::keyCodeFromQt(event->key(), event->modifiers());
    emit KeyDown(keyCode);
    if (keyCode == button::kKeyEnter)
        emit Click();
}
