import os

import pytest

from binding import QtGui, vantrel


@pytest.fixture
def theme_folder():
    """The folder of the theme files this build packed."""
    return os.environ["VANTREL_THEME_FOLDER"]


@pytest.fixture
def skin():
    """Three state pictures and a slice string that a button accepts as a skin."""
    pictures = []
    for colour in ("#3060c0", "#4080e0", "#203080"):
        image = QtGui.QImage(30, 20, QtGui.QImage.Format.Format_RGB32)
        image.fill(QtGui.QColor(colour))
        pictures.append(vantrel.Picture(image))
    return pictures, "450,300,75,75,75,75,75,75"
