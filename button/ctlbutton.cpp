#include "button/ctlbutton.h"

#include "button/buttonhost.h"
#include "button/ctlbutton_accessible_p.h"
#include "button/ctlbutton_p.h"
#include "button/keycode_p.h"
#include "platform/errorreport_p.h"
#include "platform/units_p.h"
#include "skin/busyguard_p.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace {

constexpr std::int32_t kGuardSeconds = 2;

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

void ctlButtonPrivate::setCaptionFont(const QFont& font)
{
    demo_caption.setFont(font);
    faceLayouts.clear();
}

bool ctlButtonPrivate::waitForOtherSkinOperation(const char* callerName)
{
    if (basGeneral::SubBusy != -1)
        return true;
    const QPointer<ctlButton> alive(&q);
    basGeneral::WaitWhileBusy(kGuardSeconds, false, QString::fromLatin1(callerName));
    return !alive.isNull();
}

void ctlButtonPrivate::raiseError(int number, const QString& description)
{
    platform::warnRaisedError(q, number, description);
    Q_EMIT q.errorRaised(number, description);
}

ctlButton::ctlButton(QWidget* parent)
    : QPushButton(parent)
    , d(std::make_unique<ctlButtonPrivate>(*this))
{
    // Before anything makes Qt describe the button to assistive technology.
    button::installAccessibility();
    d->applyingOwnChange = true;
    d->pointerWatch = new PointerWatch(*this, [this] { Draw(false, 0); });
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    QAbstractButton::setText(d->demo_caption.text());
    QWidget::setFont(d->demo_caption.font());
    d->setCaptionFont(font());
    d->setColoursToPalette();
    d->applyingOwnChange = false;
    // Connected first, so that Click comes ahead of every other receiver of clicked().
    connect(this, &QAbstractButton::clicked, this, &ctlButton::Click);
    connect(this, &QAbstractButton::toggled, this, [this] { Draw(false, 0); });
}

ctlButton::ctlButton(const QString& text, QWidget* parent)
    : ctlButton(parent)
{
    d->applyingOwnChange = true;
    QAbstractButton::setText(text);
    d->demo_caption.setText(text);
    d->applyingOwnChange = false;
}

// Qt's own destructor, which runs after the button's part is gone, tells the widget under
// the pointer that the pointer left it; the watch would then draw a face that no longer
// exists.
ctlButton::~ctlButton()
{
    delete d->pointerWatch;
}

void ctlButton::setHost(ButtonHost* host)
{
    d->host = host;
}

ButtonHost& ctlButton::host() const
{
    return d->host ? *d->host : StandaloneButtonHost::instance();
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

const vantrel::PicturePtr& ctlButton::PicState1() const
{
    return d->statePicture(1);
}

const vantrel::PicturePtr& ctlButton::PicState2() const
{
    return d->statePicture(2);
}

const vantrel::PicturePtr& ctlButton::PicState3() const
{
    return d->statePicture(3);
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

void ctlButton::AmbientChanged(const QString& /*PropertyName*/)
{
    Draw(false, 0);
}

void ctlButton::HitTest(int /*X*/, int /*Y*/, int& /*HitResult*/)
{
    Draw(false, 0);
}

void ctlButtonPrivate::reportChanged(const QString& propertyName)
{
    q.host().propertyChanged(q, propertyName);
}

double ctlButtonPrivate::widthTwips() const
{
    return double(q.width()) * platform::kTwipsPerPixel;
}

double ctlButtonPrivate::heightTwips() const
{
    return double(q.height()) * platform::kTwipsPerPixel;
}

// A skin installed in code or from a theme follows the size as one read from a stored set
// does; before either, a resize only draws.
void ctlButtonPrivate::handleResize()
{
    if (PropertiesRead || skinFollowsSize)
        q.ResizenSave(false);
    else
        q.Draw(false, 0);
}

// Qt keeps a hidden widget's resize until the widget is shown; the state pictures and
// Skin_Cords are to follow the size before that.
void ctlButtonPrivate::handlePendingResize(QSize oldSize)
{
    if (!q.testAttribute(Qt::WA_PendingResizeEvent))
        return;
    q.setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent event(q.size(), oldSize);
    QCoreApplication::sendEvent(&q, &event);
}

void ctlButton::paintEvent(QPaintEvent* /*event*/)
{
    // setText() called as a QAbstractButton's does not reach setCaption; the caption follows
    // as soon as the paint it asked for is done.
    if (text() != d->demo_caption.text())
        QMetaObject::invokeMethod(
            this, [this] { d->followText(); }, Qt::QueuedConnection);
    if (d->currentLook() != d->composedLook) {
        const QScopedValueRollback paintFollows(d->eventPaintsFace, true);
        Draw(false, 0);
    }
    QPainter painter(this);
    d->faceRecipe.paint(painter);
    d->paintQtCues(painter);
}

// Focus and the default button have no face of their own: the style's own frames show
// them over the face, where QPushButton shows them. A QPushButton's panel covers its
// default frame but for an auto-default button, which leaves the frame room.
void ctlButtonPrivate::paintQtCues(QPainter& painter) const
{
    QStyleOptionButton option;
    q.initStyleOption(&option);
    QStyle* style = q.style();
    const auto defaultFrame =
        QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
    if ((option.features & defaultFrame) == defaultFrame)
        style->drawPrimitive(QStyle::PE_FrameDefaultButton, &option, &painter, &q);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style->subElementRect(QStyle::SE_PushButtonFocusRect, &option, &q);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &q);
    }
}

void ctlButton::resizeEvent(QResizeEvent* /*event*/)
{
    const QScopedValueRollback paintFollows(d->eventPaintsFace, true);
    d->handleResize();
}

void ctlButton::showEvent(QShowEvent* /*event*/)
{
    const QScopedValueRollback paintFollows(d->eventPaintsFace, true);
    Draw(false, 0);
}

// The focus that a press brings can come after the press, and even after the release, when
// the window's activation is late (a busy machine): redrawing the normal face then would
// lose the click, so a button held down by the pointer keeps its pressed face.
void ctlButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    const bool heldByThePointer = isDown() && d->FaceState == 2;
    Draw(heldByThePointer, heldByThePointer ? 2 : 0);
}

void ctlButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    Draw(false, 0);
}

void ctlButton::mouseMoveEvent(QMouseEvent* event)
{
    // A held press leaves the button and comes back as on any Qt button: released() and
    // pressed() follow it, and isDown(). The face stays pressed until the release.
    const QPointer<ctlButton> alive(this);
    QPushButton::mouseMoveEvent(event);
    if (!alive)
        return;
    event->accept();
    if (d->ToolbarMode || d->FaceState != 0)
        return;
    Draw(false, 1);
    d->pointerWatch->start();
}

void ctlButton::mousePressEvent(QMouseEvent* event)
{
    // The guard runs the timers and posted events that came before the press, such as the
    // queued receivers of the click before; a receiver may delete the button.
    const QPointer<ctlButton> alive(this);
    basGeneral::WaitWhileBusy(kGuardSeconds, false, QStringLiteral("Usercontrol_MouseDown"));
    if (!alive || d->ToolbarMode || event->button() != Qt::LeftButton)
        return;
    Draw(true, 2);
    d->pointerWatch->stop();
    // QAbstractButton goes down and emits pressed(); a press counts anywhere on the button.
    d->pressing = true;
    QPushButton::mousePressEvent(event);
    if (!alive)
        return;
    d->pressing = false;
    event->accept();
}

void ctlButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointer<ctlButton> alive(this);
    basGeneral::WaitWhileBusy(kGuardSeconds, false, QStringLiteral("Usercontrol_Mouseup"));
    if (!alive || d->ToolbarMode)
        return;
    if (d->FaceState != 2) {
        // The face was redrawn during the press (a focus change): no click, but the button
        // is let up.
        if (isDown() && event->button() == Qt::LeftButton)
            setDown(false);
        return;
    }
    d->pointerWatch->start();
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint()))
        Draw(false, 1);
    // QAbstractButton emits released(), and, inside the button, Click and clicked().
    QPushButton::mouseReleaseEvent(event);
    if (alive)
        event->accept();
}

void ctlButton::keyPressEvent(QKeyEvent* event)
{
    const std::int16_t keyCodeOfKey = button::keyCodeFromQt(event->key(), event->modifiers());
    qint16 keyCode = keyCodeOfKey;
    // The host's handlers may delete the button; nothing touches it afterwards.
    const QPointer<ctlButton> alive(this);
    Q_EMIT keyPressed(keyCode);
    if (!alive)
        return;
    Q_EMIT KeyDown(keyCode);
    if (!alive)
        return;
    if (keyCode == button::kKeyEnter) {
        click();
        return;
    }
    // A key the host turned into another is the host's.
    if (keyCode != keyCodeOfKey)
        return;
    // Arrows move along a group only; outside one they go to the parent.
    if (isArrowKey(event->key()) && !autoExclusive() && !group()) {
        event->ignore();
        return;
    }
    // The platform's button-press keys (Space, Select) press the button and click on their
    // release, Escape lets go of such a press, and any other key goes to the parent.
    QPushButton::keyPressEvent(event);
}

bool ctlButton::hitButton(const QPoint& pos) const
{
    if (d->pressing)
        return rect().contains(pos);
    return pos.x() > 0 && pos.x() < width() && pos.y() > 0 && pos.y() < height();
}
