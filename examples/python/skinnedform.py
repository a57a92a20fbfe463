#!/usr/bin/env python3
"""A window with Vantrel's controls in a layout: a themed button, an LED marquee and a
handler for the errors the controls report.

    python3 skinnedform.py [THEME-FILE] [--screenshot PICTURE]

The same code runs on PyQt6 and on PySide6; only the import line below changes.
"""

import os
import sys

from PyQt6 import QtCore, QtGui, QtWidgets, VantrelWidgets

ctlButton = VantrelWidgets.ctlButton
marquee = VantrelWidgets.marquee
vantrel = VantrelWidgets.vantrel


class Window(QtWidgets.QWidget):
    def __init__(self, theme_file):
        super().__init__()
        self.setWindowTitle("Skinned form")

        self.display = marquee.Display(ledColor=QtGui.QColor("yellow"), Caption="Vantrel from Python")
        self.display.setScrollRate(150)
        self.display.setScroll(True)

        # Keyword arguments set Qt properties; the methods are the controls' own.
        self.save = ctlButton(Caption="&Save")
        self.save.applyThemeStyle(theme_file, 0)
        self.save.Click.connect(self.saved)
        # A key handler may change the key code: 13 makes any letter click the button.
        self.save.KeyDown.connect(self.letter_clicks)

        self.broken = ctlButton(Caption="Load a &missing theme")
        self.broken.Click.connect(
            lambda: self.broken.applyThemeStyle(os.path.join(os.path.dirname(theme_file), "Missing.xbn"), 0))

        self.status = QtWidgets.QLabel("Press Save, or any letter while it has the focus.")
        # The controls raise no exceptions: what they refuse arrives here with its number.
        for control in (self.display, self.save, self.broken):
            control.errorRaised.connect(self.report)

        layout = QtWidgets.QVBoxLayout(self)
        layout.addWidget(self.display)
        buttons = QtWidgets.QHBoxLayout()
        buttons.addWidget(self.save)
        buttons.addWidget(self.broken)
        layout.addLayout(buttons)
        layout.addWidget(self.status)

    def saved(self):
        self.display.setCaption("Saved")
        self.status.setText("Saved.")

    def letter_clicks(self, event):
        if ord("A") <= event.keycode <= ord("Z"):
            event.keycode = 13

    def report(self, number, description):
        self.status.setText(f"Error {number}: {description}")


def default_theme():
    return os.path.join(VantrelWidgets.shtStyles.installedThemesFolder(), "Glass.xbn")


def main():
    arguments = sys.argv[1:]
    screenshot = None
    if "--screenshot" in arguments:
        at = arguments.index("--screenshot")
        screenshot = arguments[at + 1]
        del arguments[at:at + 2]
    app = QtWidgets.QApplication(sys.argv)
    window = Window(arguments[0] if arguments else default_theme())
    window.show()
    if screenshot:
        window.broken.click()
        QtCore.QTimer.singleShot(300, lambda: app.exit(0 if window.grab().save(screenshot) else 1))
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
