/*
 * One relay, a child of its button, listens to KeyDown directly, copies the key code into its
 * single KeyDownEvent, emits keyDown with it, and writes the code the handlers left back into the
 * button's reference.
 */
#include "keydownevent.h"

#include <QPointer>
#include <VantrelWidgets/ctlbutton.h>

KeyDownEvent::KeyDownEvent(QObject* parent) : QObject(parent) {}

KeyDownRelay* KeyDownRelay::of(ctlButton* button)
{
    auto* relay = button->findChild<KeyDownRelay*>(QString(), Qt::FindDirectChildrenOnly);
    return relay ? relay : new KeyDownRelay(button);
}

KeyDownRelay::KeyDownRelay(ctlButton* button) : QObject(button), m_event(new KeyDownEvent(this))
{
    // A direct connection runs the relay inside the button's emit, so the written code reaches the
    // button before it goes on.
    connect(button, &ctlButton::KeyDown, this, &KeyDownRelay::relay, Qt::DirectConnection);
}

void KeyDownRelay::relay(qint16& keyCode)
{
    // A handler may delete the button, and this relay with it.
    const QPointer<KeyDownRelay> alive(this);
    m_event->keycode = keyCode;
    Q_EMIT keyDown(m_event);
    if (alive)
        keyCode = static_cast<qint16>(m_event->keycode);
}
