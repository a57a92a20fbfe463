import pytest

from binding import QtCore, KeyDownEvent, ctlButton

Key = QtCore.Qt.Key


@pytest.fixture
def button(qtbot):
    button = ctlButton("OK")
    qtbot.addWidget(button)
    button.resize(120, 30)
    button.show()
    qtbot.waitExposed(button)
    return button


def count_clicks(button):
    clicks = []
    button.Click.connect(lambda: clicks.append(1))
    return clicks


@pytest.mark.parametrize("key, new_code, clicks", [
    (Key.Key_Return, None, 1),   # Enter clicks of itself
    (Key.Key_Return, 0, 0),      # a handler that clears the code suppresses it
    (Key.Key_A, None, 0),
    (Key.Key_A, 13, 1),          # a handler that sets 13 turns any key into a click
    (Key.Key_Escape, 13, 1),
])
def test_a_handler_changes_the_key_code_the_button_goes_on_with(qtbot, button, key, new_code, clicks):
    if new_code is not None:
        def handler(event):
            event.keycode = new_code
        button.KeyDown.connect(handler)
    heard = count_clicks(button)

    qtbot.keyClick(button, key)

    assert len(heard) == clicks


def test_the_handler_reads_the_desktop_key_code(qtbot, button):
    codes = []
    button.KeyDown.connect(lambda event: codes.append((type(event), event.keycode)))

    for key in (Key.Key_A, Key.Key_Return, Key.Key_Space):
        qtbot.keyPress(button, key)
        qtbot.keyRelease(button, key)

    assert codes == [(KeyDownEvent, 65), (KeyDownEvent, 13), (KeyDownEvent, 32)]


def test_handlers_see_the_code_the_one_before_left(qtbot, button):
    seen = []

    def first(event):
        event.keycode = 13

    button.KeyDown.connect(first)
    button.KeyDown.connect(lambda event: seen.append(event.keycode))
    heard = count_clicks(button)

    qtbot.keyClick(button, Key.Key_B)

    assert seen == [13]
    assert len(heard) == 1


def test_keyPressed_reports_the_code_by_value(qtbot, button):
    codes = []
    button.keyPressed.connect(codes.append)

    qtbot.keyClick(button, Key.Key_Z)

    assert codes == [90]


def test_KeyDown_is_connected_to_not_assigned(button):
    with pytest.raises(AttributeError, match="KeyDown is a signal"):
        button.KeyDown = print
