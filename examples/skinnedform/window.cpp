#include "window.h"

#include <QApplication>
#include <QDebug>
#include <VantrelWidgets/ctlbutton.h>
#include <VantrelWidgets/display.h>

Window::Window(const QString& themeFile, QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.Display1->setCaption(tr("Press the first button"));
    ui.Display1->setScrollRate(150);
    ui.Display1->setScroll(true);
    connect(ui.ctlButton1, &ctlButton::Click, this, &Window::countPress);

    // A button made in code, styled in one call with the first style of a theme file; the
    // layout sizes it, and its skin follows every size the layout gives it.
    m_quit = new ctlButton(tr("&Quit"), this);
    connect(m_quit, &ctlButton::errorRaised, this, [](int number, const QString& description) {
        qWarning() << "Quit button: error" << number << description;
    });
    m_themed = m_quit->applyThemeStyle(themeFile, 0);
    ui.buttonRow->addWidget(m_quit);
    connect(m_quit, &ctlButton::clicked, qApp, &QApplication::quit);
}

void Window::countPress()
{
    ++m_presses;
    ui.Display1->setCaption(tr("Pressed %n time(s)", nullptr, m_presses));
}
