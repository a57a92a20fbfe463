#pragma once

#include <QObject>

class ctlButton;

/// The key code of one ctlButton::KeyDown, for a language whose handlers cannot write to
/// the signal's reference argument: a handler reads and sets keycode, and the button goes on
/// with the code as the last handler left it (13 clicks, 0 does nothing).
class KeyDownEvent : public QObject {
    Q_OBJECT
    Q_PROPERTY(int keycode MEMBER keycode)
public:
    explicit KeyDownEvent(QObject* parent = nullptr);

    /// The key code; the button takes it as the 16-bit number it passes on, so larger
    /// values wrap.
    int keycode = 0;
};

/// Hands a button's KeyDown to its receivers as a KeyDownEvent and writes the code they
/// leave back into the button's reference. One relay per button, its child, made on first
/// use.
class KeyDownRelay : public QObject {
    Q_OBJECT
public:
    /// The button's relay, made and connected the first time it is asked for.
    static KeyDownRelay* of(ctlButton* button);

Q_SIGNALS:
    void keyDown(KeyDownEvent* event);

private:
    explicit KeyDownRelay(ctlButton* button);
    void relay(qint16& keyCode);

    KeyDownEvent* m_event;
};
