/*
 * Builds a fixed-size window with the theme picker page at the left and three sample buttons
 * stacked to its right. The buttons are offered to the page as its selected controls, by index.
 * typeFolder puts a folder path into the page's path box as simulated keystrokes, so the box
 * reacts as it does to typing.
 */
#include "styleswindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <VantrelWidgets/ctlbutton.h>
#include <VantrelWidgets/shtstyles.h>

namespace {

constexpr int kGap = 12;

struct ButtonPlace {
    const char* name;
    QSize pixels;
};
// Sizes are in pixels, and each button takes one row of the stack, in this order.
constexpr ButtonPlace kButtons[] = {
    {"ctlButton1", {81, 33}},
    {"ctlButton2", {129, 25}},
    {"ctlButton3", {200, 60}},
};

void sendKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             const QString& text = {})
{
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

StylesWindow::StylesWindow(QWidget* parent)
    : QWidget(parent)
{
    int top = kGap;
    int widest = 0;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        auto* button = new ctlButton(this);
        button->setObjectName(QLatin1String(kButtons[i].name));
        button->InitProperties();
        m_buttons[i] = button;
        widest = std::max(widest, kButtons[i].pixels.width());
    }
    // The buttons are created first, so m_buttons is filled before the page is given this window.
    m_page = new shtStyles(*this, this);
    m_page->move(0, 0);
    // The page's width decides where the column of buttons starts.
    const int left = m_page->width() + kGap;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setGeometry(QRect(QPoint(left, top), kButtons[i].pixels));
        top += kButtons[i].pixels.height() + kGap;
    }
    // The stack is 12+33+12+25+12+60+12 = 166 pixels high, and the height is the taller of that
    // and the page. The width is the page width plus 12 + 200 + 12.
    setFixedSize(left + widest + kGap, std::max(m_page->height(), top));
}

int StylesWindow::selectedControlCount() const
{
    return int(m_buttons.size());
}

QObject* StylesWindow::selectedControl(int index) const
{
    // An index outside 0 to 2 gives null.
    if (index < 0 || index >= int(m_buttons.size()))
        return nullptr;
    return m_buttons[std::size_t(index)];
}

void StylesWindow::setPageCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void StylesWindow::typeFolder(const QString& folder)
{
    auto* path = m_page->findChild<QLineEdit*>(QStringLiteral("Text1"));
    // Without a box named Text1, nothing is typed.
    if (!path)
        return;
    path->setFocus();
    // Ctrl+A selects the box's current text, so the typed characters replace it instead of being
    // added to it.
    sendKey(path, QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    sendKey(path, QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    for (const QChar ch : folder) {
        // Key code 0 carrying text makes the line edit insert that text, one character per press.
        sendKey(path, QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        sendKey(path, QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    }
}
