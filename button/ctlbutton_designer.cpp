// The button as a form editor sees it: its stored set as one text, its colours as Qt
// colours and its picture as a pixmap.
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "platform/colour.h"
#include "platform/formfile_p.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"

QByteArray ctlButton::StoredSet()
{
    vantrel::PropertyBag bag;
    WriteProperties(bag);
    return platform::propertiesToText(bag);
}

void ctlButton::setStoredSet(const QByteArray& text)
{
    vantrel::PropertyBag bag;
    try {
        bag = platform::propertiesFromText(text);
    } catch (const vantrel::RuntimeError& error) {
        d->raiseError(vantrel::kErrInvalidPropertyValue,
                      tr("The stored set is left as it was: %1").arg(error.description()));
        return;
    }
    ReadProperties(bag);
    // Reading draws only when it installs a skin; a set without one shows the bevel.
    Draw(false, 0);
}

QColor ctlButton::foreColorValue() const
{
    return vantrel::resolveColour(ForeColor());
}

void ctlButton::setForeColorValue(const QColor& colour)
{
    setForeColor(vantrel::fromPixel(colour.rgb()));
}

QColor ctlButton::backColorValue() const
{
    return vantrel::resolveColour(BackColor());
}

void ctlButton::setBackColorValue(const QColor& colour)
{
    setBackColor(vantrel::fromPixel(colour.rgb()));
}

QPixmap ctlButton::buttonPicturePixmap()
{
    return QPixmap::fromImage(ButtonPicture()->image());
}

void ctlButton::setButtonPicturePixmap(const QPixmap& pixmap)
{
    setButtonPicture(vantrel::makePicture(pixmap.toImage()));
}
