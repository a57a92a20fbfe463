import enum

import pytest

from binding import QtGui, ctlButton, marquee, vantrel


@pytest.mark.parametrize("name, value, read", [
    ("Caption", "&Save", lambda b: b.Caption()),
    ("ToolbarMode", True, lambda b: b.ToolbarMode()),
    ("ForeColor", QtGui.QColor(10, 20, 30), lambda b: b.foreColorValue()),
    ("BackColor", QtGui.QColor(200, 100, 50), lambda b: b.backColorValue()),
])
def test_button_properties_through_setProperty_and_keywords(qtbot, name, value, read):
    by_property = ctlButton()
    by_keyword = ctlButton(**{name: value})
    qtbot.addWidget(by_property)
    qtbot.addWidget(by_keyword)

    assert by_property.setProperty(name, value)

    for button in (by_property, by_keyword):
        assert read(button) == value
        assert button.property(name) == value


def test_colour_properties_are_colour_values_through_the_accessors(qtbot):
    button = ctlButton(ForeColor=QtGui.QColor(255, 255, 0))
    qtbot.addWidget(button)

    assert button.ForeColor() == vantrel.rgbValue(255, 255, 0)
    button.setBackColor(vantrel.kButtonFace)
    assert vantrel.isSystemColour(button.BackColor())
    assert button.backColorValue() == vantrel.resolveColour(vantrel.kButtonFace)


@pytest.mark.parametrize("name, value", [
    ("Caption", "HELLO"),
    ("Characters", "12"),
    ("ledColor", QtGui.QColor(0, 255, 0)),
    ("ScrollRate", 150),
    ("Scroll", True),
])
def test_marquee_properties_through_setProperty_and_keywords(qtbot, name, value):
    by_property = marquee.Display()
    by_keyword = marquee.Display(**{name: value})
    qtbot.addWidget(by_property)
    qtbot.addWidget(by_keyword)

    assert by_property.setProperty(name, value)

    for display in (by_property, by_keyword):
        assert display.property(name) == value


def test_a_refused_value_through_setProperty_leaves_the_value(qtbot):
    display = marquee.Display()
    qtbot.addWidget(display)
    errors = []
    display.errorRaised.connect(lambda number, description: errors.append(number))

    display.setProperty("Characters", "many")

    assert display.Characters() == "10"
    assert errors == [vantrel.kErrTypeMismatch]


def test_a_picture_round_trips_through_the_button(qtbot, skin):
    (normal, hover, pressed), cords = skin
    button = ctlButton()
    qtbot.addWidget(button)
    button.resize(30, 20)

    button.SetSkin(normal, hover, pressed, cords, 0, 0, True)

    assert isinstance(button.PicState1().type(), enum.Enum)
    assert button.PicState1().type() == vantrel.PictureType.Bitmap
    assert button.PicState1().image() == normal.image()
    assert button.Skin_Cords() == cords
