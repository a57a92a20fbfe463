#include "window.h"

#include <QApplication>
#include <VantrelWidgets/ctlbutton.h>
#include <VantrelWidgets/display.h>

Window::Window(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.Display1->setCaption(tr("Press the first button"));
    ui.Display1->setScrollRate(150);
    ui.Display1->setScroll(true);
    connect(ui.ctlButton1, &ctlButton::Click, this, &Window::countPress);

    // A button made in code takes the second button's style: the same three pictures and
    // slice numbers, stretched to its own size.
    auto* quit = new ctlButton(this);
    quit->setGeometry(220, 10, 90, 28);
    quit->setCaption(tr("Quit"));
    quit->SetSkin(ui.ctlButton2->PicState1(), ui.ctlButton2->PicState2(),
                  ui.ctlButton2->PicState3(), ui.ctlButton2->Skin_Cords(),
                  ui.ctlButton2->theme_file_no(), ui.ctlButton2->theme_no(), false);
    connect(quit, &ctlButton::Click, qApp, &QApplication::quit);
}

void Window::countPress()
{
    ++m_presses;
    ui.Display1->setCaption(tr("Pressed %n time(s)", nullptr, m_presses));
}
