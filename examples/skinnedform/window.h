#pragma once

#include "ui_window.h"

#include <QWidget>

class ctlButton;

// The form from Qt Designer, laid out in rows, with a Quit button added in code that takes
// its style from a theme file. Each press of the first styled button counts on the marquee.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const QString& themeFile, QWidget* parent = nullptr);

    ctlButton& styledButton() const { return *ui.ctlButton1; }
    ctlButton& quitButton() const { return *m_quit; }
    // Whether the Quit button took its style from the theme file.
    bool themed() const { return m_themed; }
    int presses() const { return m_presses; }

private slots:
    void countPress();

private:
    Ui::Window ui;
    ctlButton* m_quit = nullptr;
    bool m_themed = false;
    int m_presses = 0;
};
