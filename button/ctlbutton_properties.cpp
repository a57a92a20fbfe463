// The button's public properties: where each lives and what setting it does, in order.
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "platform/messagebox.h"
#include "platform/runtimeerror.h"
#include "platform/units_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

constexpr int kLargestPictureSide = 128; // pixels

// At least one twip each way and at most 128 × 128 pixels; a size too large to convert
// is no better.
bool isUsableButtonPicture(const vantrel::Picture& picture)
{
    try {
        const std::int32_t width = platform::twipsFromHimetric(picture.himetricWidth());
        const std::int32_t height = platform::twipsFromHimetric(picture.himetricHeight());
        const auto fits = [](std::int32_t twips) {
            return twips >= 1 && double(twips) / platform::kTwipsPerPixel <= kLargestPictureSide;
        };
        return fits(width) && fits(height);
    } catch (const vantrel::RuntimeError&) {
        return false;
    }
}

QString rejectedPictureText()
{
    return QCoreApplication::translate("ctlButton",
                                       "Invalid Picture or Invalid Picture Size! Supports only "
                                       "Maximum 128x128 Pictures!");
}

// Sets a flag for the life of the scope and puts back what it was.
class OwnChange {
public:
    explicit OwnChange(bool& flag)
        : m_flag(flag)
        , m_was(flag)
    {
        m_flag = true;
    }
    ~OwnChange() { m_flag = m_was; }
    OwnChange(const OwnChange&) = delete;
    OwnChange& operator=(const OwnChange&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

} // namespace

vantrel::ColourValue ctlButton::BackColor() const
{
    return d->demo_caption.backColour();
}

void ctlButton::setBackColor(vantrel::ColourValue oleVal)
{
    const QPointer<ctlButton> alive(this);
    d->applyBackColor(oleVal);
    if (alive)
        d->setColoursToPalette();
}

void ctlButtonPrivate::applyBackColor(vantrel::ColourValue oleVal)
{
    demo_caption.setBackColour(oleVal);
    reportChanged(QStringLiteral("Backcolor"));
    // The background colour is part of the state pictures, so they are rebuilt on it.
    const QPointer<ctlButton> alive(&q);
    handleResize();
    if (alive)
        q.Draw(false, 0);
}

vantrel::PicturePtr ctlButton::ButtonPicture()
{
    if (d->ButtonPicture->isEmpty())
        d->HasPicture = false;
    return d->ButtonPicture;
}

void ctlButton::setButtonPicture(const vantrel::PicturePtr& Pic1)
{
    if (!Pic1) {
        d->raiseError(vantrel::kErrObjectNotSet,
                      vantrel::describeError(vantrel::kErrObjectNotSet));
        return;
    }
    if (!isUsableButtonPicture(*Pic1)) {
        const QString text = rejectedPictureText();
        d->raiseError(vantrel::kErrInvalidPropertyValue, text);
        //: The title of the message box that rejects a button picture.
        vantrel::showMessage({QCoreApplication::translate("ctlButton", "Error"), text,
                               vantrel::MessageIcon::Critical});
        return;
    }
    d->HasPicture = true;
    d->ButtonPicture = Pic1;
    d->reportChanged(QStringLiteral("BtnPicture"));
    Draw(false, 0);
}

QString ctlButton::Caption() const
{
    return text();
}

void ctlButton::setCaption(const QString& strVal)
{
    QAbstractButton::setText(strVal);
    d->demo_caption.setText(strVal);
    d->reportChanged(QStringLiteral("Caption"));
    Draw(false, 0);
}

// The text set as a QAbstractButton's becomes the caption, as setCaption sets it.
void ctlButtonPrivate::followText()
{
    if (q.text() != demo_caption.text())
        q.setCaption(q.text());
}

bool ctlButton::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

QFont ctlButton::Font() const
{
    return font();
}

vantrel::ColourValue ctlButton::ForeColor() const
{
    return d->demo_caption.foreColour();
}

void ctlButton::setForeColor(vantrel::ColourValue oleVal)
{
    const QPointer<ctlButton> alive(this);
    d->applyForeColor(oleVal);
    if (alive)
        d->setColoursToPalette();
}

void ctlButtonPrivate::applyForeColor(vantrel::ColourValue oleVal)
{
    demo_caption.setForeColour(oleVal);
    reportChanged(QStringLiteral("Forecolor"));
    q.Draw(false, 0);
}

void ctlButton::setToolbarMode(bool toolbarMode)
{
    d->ToolbarMode = toolbarMode;
    const QPointer<ctlButton> alive(this);
    Draw(false, 0);
    if (alive)
        d->reportChanged(QStringLiteral("ToolbarMode"));
}

namespace {

// The bits of a palette's resolve mask that mark a role as set, in every colour group.
QPalette::ResolveMask setBitsOf(QPalette::ColorRole role)
{
    QPalette probe;
    probe.setColor(role, Qt::black);
    return probe.resolveMask();
}

// A system colour is the palette's own, so its role stays unset and follows the parent's
// palette and a style sheet, as on a QPushButton nobody gave a palette. From Qt 6.5 on a
// style sheet no longer overrides a role the widget's palette has set.
void placeColour(QPalette& palette, QPalette::ColorRole role, vantrel::ColourValue value)
{
    palette.setColor(role, vantrel::resolveColour(value));
    if (vantrel::isSystemColour(value))
        palette.setResolveMask(palette.resolveMask() & ~setBitsOf(role));
}

} // namespace

// The two colours as the palette's button text and button roles, in every colour group.
void ctlButtonPrivate::setColoursToPalette()
{
    const OwnChange own(applyingOwnChange);
    QPalette colours = q.palette();
    placeColour(colours, QPalette::ButtonText, q.ForeColor());
    placeColour(colours, QPalette::Button, q.BackColor());
    q.setPalette(colours);
}

// A palette set from outside (setPalette, a style sheet) sets the colours it changed, as
// their setters do.
void ctlButtonPrivate::followPalette()
{
    const QColor text = q.palette().color(QPalette::Active, QPalette::ButtonText);
    const QColor back = q.palette().color(QPalette::Active, QPalette::Button);
    const QPointer<ctlButton> alive(&q);
    if (text.rgb() != vantrel::resolveColour(q.ForeColor()).rgb())
        applyForeColor(vantrel::fromPixel(text.rgb()));
    if (alive && back.rgb() != vantrel::resolveColour(q.BackColor()).rgb())
        applyBackColor(vantrel::fromPixel(back.rgb()));
}

void ctlButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (d->applyingOwnChange)
        return;
    switch (event->type()) {
    case QEvent::EnabledChange: {
        const QPointer<ctlButton> alive(this);
        Draw(false, 0);
        if (alive && Enabled() != d->lastEnabled) {
            d->lastEnabled = Enabled();
            d->reportChanged(QStringLiteral("Enabled"));
        }
        break;
    }
    case QEvent::FontChange:
        d->setCaptionFont(font());
        d->reportChanged(QStringLiteral("Font"));
        Draw(false, 0);
        break;
    case QEvent::PaletteChange: d->followPalette(); break;
    default: break;
    }
}
