import pytest

from binding import QtCore, QtGui, ctlButton, marquee, vantrel


def press_mouse(qtbot, button):
    qtbot.mouseClick(button, QtCore.Qt.MouseButton.LeftButton)


def press_space(qtbot, button):
    qtbot.keyClick(button, QtCore.Qt.Key.Key_Space)


def press_enter(qtbot, button):
    qtbot.keyClick(button, QtCore.Qt.Key.Key_Return)


def call_click(qtbot, button):
    button.click()


@pytest.mark.parametrize("press", [press_mouse, press_space, press_enter, call_click])
def test_a_click_gives_one_clicked_and_one_Click(qtbot, press):
    button = ctlButton("Save")
    qtbot.addWidget(button)
    button.resize(120, 30)
    button.show()
    qtbot.waitExposed(button)
    heard = []
    button.clicked.connect(lambda checked=False: heard.append("clicked"))
    button.Click.connect(lambda: heard.append("Click"))

    press(qtbot, button)

    assert sorted(heard) == ["Click", "clicked"]


def refused_characters(qtbot):
    display = marquee.Display()
    return display, lambda: display.setCharacters("abc"), vantrel.kErrTypeMismatch


def too_many_characters(qtbot):
    display = marquee.Display()
    return display, lambda: display.setCharacters("200"), vantrel.kErrOverflow


def invalid_led_colour(qtbot):
    display = marquee.Display()
    return display, lambda: display.setLedColor(QtGui.QColor()), vantrel.kErrInvalidPropertyValue


def text_without_stored_set(qtbot):
    button = ctlButton()
    return button, lambda: button.setStoredSet(b"no stored set"), vantrel.kErrInvalidPropertyValue


def missing_theme_file(qtbot):
    button = ctlButton()
    return button, lambda: button.applyThemeStyle("/nonexistent/None.xbn", 0), vantrel.kErrFileNotFound


def no_picture_at_all(qtbot):
    button = ctlButton()
    return button, lambda: button.setButtonPicture(None), vantrel.kErrObjectNotSet


def empty_picture(qtbot):
    button = ctlButton()
    return button, lambda: button.setButtonPicture(vantrel.Picture()), vantrel.kErrInvalidPropertyValue


@pytest.mark.parametrize("case", [refused_characters, too_many_characters, invalid_led_colour,
                                  text_without_stored_set, missing_theme_file,
                                  no_picture_at_all, empty_picture])
def test_a_refused_call_raises_errorRaised_with_its_number_and_no_exception(qtbot, case):
    control, call, number = case(qtbot)
    qtbot.addWidget(control)
    heard = []
    control.errorRaised.connect(lambda n, description: heard.append((n, bool(description))))

    call()

    assert heard == [(number, True)]

