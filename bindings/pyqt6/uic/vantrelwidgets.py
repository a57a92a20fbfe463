# PyQt6's uic and pyuic6 make a ctlButton of a form from PyQt6.VantrelWidgets, whatever C++
# header Qt Designer recorded for it.

pluginType = MODULE


def moduleInformation():
    return "PyQt6.VantrelWidgets", ("ctlButton", )
