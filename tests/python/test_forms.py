import io
import os

import pytest

from binding import API, VantrelWidgets, ctlButton

pyqt6_only = pytest.mark.skipif(API != "pyqt6", reason="PyQt6's uic")

FORM = os.path.join(os.path.dirname(__file__), "forms", "promoted.ui")


@pytest.fixture
def uic():
    """PyQt6's uic, with the widget plugin that sits beside the module under test."""
    from PyQt6 import uic

    plugins = os.path.join(os.path.dirname(VantrelWidgets.__file__), "uic", "widget-plugins")
    added = plugins not in uic.widgetPluginPath
    if added:
        uic.widgetPluginPath.append(plugins)
    yield uic
    if added:
        uic.widgetPluginPath.remove(plugins)


@pyqt6_only
def test_loadUi_makes_the_promoted_button_a_ctlButton(qtbot, uic):
    form = uic.loadUi(FORM)
    qtbot.addWidget(form)

    assert isinstance(form.print, ctlButton)
    assert form.print.Caption() == "&Print"


@pyqt6_only
def test_the_code_pyuic6_writes_runs(qtbot, uic):
    from PyQt6 import QtWidgets

    code = io.StringIO()
    uic.compileUi(FORM, code)
    namespace = {}
    exec(code.getvalue(), namespace)
    form = QtWidgets.QWidget()
    qtbot.addWidget(form)
    ui = namespace["Ui_PrintForm"]()

    ui.setupUi(form)

    assert isinstance(ui.print, ctlButton)
    assert ui.print.Caption() == "&Print"


# QUiLoader.registerCustomWidget does not reach a wrapped C++ class (the form falls back to
# QPushButton): QUiLoader makes ctlButton through the Designer plugin, as Designer does.
@pytest.mark.skipif(API != "pyside6", reason="PySide6's QUiLoader")
@pytest.mark.skipif("VANTREL_DESIGNER_PLUGINS" not in os.environ, reason="no Designer plugin")
def test_QUiLoader_with_the_Designer_plugin_makes_the_promoted_button_a_ctlButton(qtbot):
    from PySide6.QtUiTools import QUiLoader

    loader = QUiLoader()
    loader.clearPluginPaths()
    loader.addPluginPath(os.environ["VANTREL_DESIGNER_PLUGINS"])
    form = loader.load(FORM)
    qtbot.addWidget(form)

    button = form.findChild(ctlButton, "print")
    assert isinstance(button, ctlButton)
    assert button.Caption() == "&Print"
    clicks = []
    button.Click.connect(lambda: clicks.append(1))
    button.click()
    assert clicks == [1]
