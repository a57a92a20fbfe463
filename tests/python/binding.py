"""The Qt binding under test, as pytest-qt names it in PYTEST_QT_API: the tests import Qt and
the controls from here, so that one suite runs on each binding."""

import os

API = os.environ.get("PYTEST_QT_API", "pyqt6")

if API == "pyqt6":
    from PyQt6 import QtCore, QtGui, QtWidgets, VantrelWidgets, sip

    def is_deleted(obj):
        return sip.isdeleted(obj)

    def delete(obj):
        sip.delete(obj)
elif API == "pyside6":
    import shiboken6
    from PySide6 import QtCore, QtGui, QtWidgets, VantrelWidgets

    def is_deleted(obj):
        return not shiboken6.isValid(obj)

    def delete(obj):
        shiboken6.delete(obj)
else:
    raise ImportError(f"no bindings of the controls for {API}")

ctlButton = VantrelWidgets.ctlButton
ButtonHost = VantrelWidgets.ButtonHost
KeyDownEvent = VantrelWidgets.KeyDownEvent
shtStyles = VantrelWidgets.shtStyles
shtStylesEnvironment = VantrelWidgets.shtStylesEnvironment
marquee = VantrelWidgets.marquee
vantrel = VantrelWidgets.vantrel
