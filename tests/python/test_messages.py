from binding import ctlButton, vantrel


def test_a_python_sink_hears_what_the_library_tells_the_user(qtbot):
    heard = []
    vantrel.setMessageSink(heard.append)
    try:
        button = ctlButton()
        qtbot.addWidget(button)
        button.setButtonPicture(vantrel.Picture())
    finally:
        vantrel.setMessageSink(None)

    assert len(heard) == 1
    assert heard[0].icon == vantrel.MessageIcon.Critical
    assert "128x128" in heard[0].text


def test_what_a_sink_raises_goes_to_excepthook_and_the_library_call_goes_on(qtbot):
    def broken(message):
        raise RuntimeError("sink failed")

    vantrel.setMessageSink(broken)
    errors = []
    try:
        button = ctlButton()
        qtbot.addWidget(button)
        button.errorRaised.connect(lambda number, description: errors.append(number))
        with qtbot.capture_exceptions() as raised:
            button.setButtonPicture(vantrel.Picture())
    finally:
        vantrel.setMessageSink(None)

    assert [str(value) for _, value, _ in raised] == ["sink failed"]
    assert errors == [vantrel.kErrInvalidPropertyValue]
