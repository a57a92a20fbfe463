import pytest

from binding import QtGui, marquee


def lit_and_unlit_colours(display):
    image = display.grab().toImage()
    return {image.pixelColor(x, y).rgb() for x in range(image.width()) for y in range(image.height())}


@pytest.mark.parametrize("colour, unlit", [
    (QtGui.QColor(0, 255, 0), QtGui.QColor(0, 100, 0)),
    (QtGui.QColor(255, 255, 0), QtGui.QColor(100, 100, 0)),
    (QtGui.QColor(40, 160, 250), QtGui.QColor(0, 5, 95)),
])
def test_the_marquee_lights_its_leds_in_the_colour_of_its_property(qtbot, colour, unlit):
    display = marquee.Display()
    qtbot.addWidget(display)
    display.setCaption("888")

    assert display.setProperty("ledColor", colour)
    display.show()
    qtbot.waitExposed(display)

    colours = lit_and_unlit_colours(display)
    assert colour.rgb() in colours
    assert unlit.rgb() in colours
    assert QtGui.QColor(255, 0, 0).rgb() not in colours
    assert display.Color() == colour.red() | colour.green() << 8 | colour.blue() << 16
