from binding import QtWidgets, ctlButton, marquee, shtStyles, shtStylesEnvironment, vantrel


class MemorySettings(vantrel.SettingsStore):
    def __init__(self):
        super().__init__()
        self.values = {}

    def GetSetting(self, application, section, key, default):
        return self.values.get((application, section, key), default)

    def SaveSetting(self, application, section, key, value):
        self.values[(application, section, key)] = value


class SelectionHost(vantrel.PropertyPageHost):
    def __init__(self, controls, captions):
        super().__init__()
        self.controls = controls
        self.captions = captions

    def selectedControlCount(self):
        return len(self.controls)

    def selectedControl(self, index):
        return self.controls[index] if 0 <= index < len(self.controls) else None

    def setPageCaption(self, caption):
        self.captions.append(caption)


def test_the_page_in_a_python_host_installs_a_style_on_the_selected_buttons(qtbot, theme_folder):
    window = QtWidgets.QWidget()
    qtbot.addWidget(window)
    first, second = ctlButton("One", window), ctlButton("Two", window)
    other = marquee.Display(window)
    for button in (first, second):
        button.resize(120, 30)
    captions = []
    host = SelectionHost([first, other, second], captions)
    environment = shtStylesEnvironment()
    environment.settings = MemorySettings()
    environment.programFolder = theme_folder
    environment.installedThemesFolder = theme_folder
    # Neither the host nor the store is kept here: the page keeps them.
    page = shtStyles(host, environment)
    del host, environment
    qtbot.addWidget(page)
    page.show()
    qtbot.waitUntil(lambda: len(page.ThemePictures()) > 6, timeout=5000)
    applied = []
    page.styleApplied.connect(applied.append)

    page.ApplyStyle(1)

    assert applied == [1]
    for button in (first, second):
        assert button.theme_no() == 1
        assert button.PicState1() is not None
        assert button.Skin_Cords().startswith("1800,450,")
    assert page.LoadedThemeFile() in captions[-1]
