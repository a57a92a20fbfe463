#pragma once

#include "ui_window.h"

#include <QWidget>

// The form from Qt Designer, with a Quit button added in code. Each press of the first
// styled button counts on the marquee.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);

    ctlButton& styledButton() const { return *ui.ctlButton1; }
    int presses() const { return m_presses; }

private slots:
    void countPress();

private:
    Ui::Window ui;
    int m_presses = 0;
};
