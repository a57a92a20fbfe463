import gc

import pytest

from binding import QtCore, QtWidgets, ButtonHost, ctlButton, delete, is_deleted

Key = QtCore.Qt.Key


def click(qtbot, button):
    button.click()


def enter(qtbot, button):
    qtbot.keyClick(button, Key.Key_Return)


@pytest.mark.parametrize("signal, press", [
    ("Click", click), ("clicked", click), ("Click", enter), ("clicked", enter), ("KeyDown", enter),
])
def test_a_button_deleted_from_its_own_handler_leaves_the_interpreter_running(qtbot, signal, press):
    window = QtWidgets.QWidget()
    qtbot.addWidget(window)
    button = ctlButton("Close", window)
    window.show()
    qtbot.waitExposed(window)
    button.setFocus()

    def handler(*args):
        delete(button)

    getattr(button, signal).connect(handler)

    press(qtbot, button)

    assert is_deleted(button)
    assert window.findChild(ctlButton) is None


def test_the_parent_deletes_its_child_and_the_wrapper_knows(qtbot):
    parent = QtWidgets.QWidget()
    button = ctlButton(parent)

    delete(parent)

    assert is_deleted(button)


def test_a_child_outlives_its_wrapper(qtbot):
    parent = QtWidgets.QWidget()
    qtbot.addWidget(parent)
    button = ctlButton("Kept", parent)
    button.setObjectName("kept")
    del button
    gc.collect()

    found = parent.findChild(QtWidgets.QPushButton, "kept")

    assert isinstance(found, ctlButton)
    assert found.Caption() == "Kept"


def test_a_wrapper_without_parent_deletes_its_button(qtbot):
    button = ctlButton()
    destroyed = []
    button.destroyed.connect(lambda: destroyed.append(1))
    del button
    gc.collect()

    assert destroyed == [1]


class RecordingHost(ButtonHost):
    def __init__(self, log):
        super().__init__()
        self.log = log

    def ambientFont(self, button):
        return QtWidgets.QApplication.font()

    def displayName(self, button):
        return "ctlButton7"

    def propertyChanged(self, button, name):
        self.log.append(name)


def test_the_button_keeps_its_python_host_alive(qtbot):
    button = ctlButton()
    qtbot.addWidget(button)
    log = []
    button.setHost(RecordingHost(log))
    gc.collect()

    button.InitProperties()
    button.setCaption("Print")

    assert button.host().displayName(button) == "ctlButton7"
    assert "Caption" in log
