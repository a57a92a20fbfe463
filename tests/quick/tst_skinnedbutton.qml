import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Vantrel.Controls

TestCase {
    id: testCase
    name: "SkinnedButton"
    width: 400
    height: 300
    visible: true
    when: windowShown

    readonly property string glass: widgetFaces.themesFolder + "/Glass.xbn"
    readonly property string classic: widgetFaces.themesFolder + "/Classic.xbn"

    Component {
        id: buttonComponent
        SkinnedButton {
            themeFile: testCase.glass
            text: "OK"
        }
    }

    Component {
        id: faceComponent
        SkinFace {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: groupComponent
        Item {
            property alias group: group
            property alias first: first
            property alias second: second
            ButtonGroup { id: group }
            Row {
                SkinnedButton {
                    id: first
                    themeFile: testCase.glass
                    checkable: true
                    ButtonGroup.group: group
                }
                SkinnedButton {
                    id: second
                    themeFile: testCase.glass
                    checkable: true
                    ButtonGroup.group: group
                }
            }
        }
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase,
                                     {target: target, signalName: signalName})
    }

    function test_click_data() {
        return [
            {tag: "mouse", press: function(button) { mouseClick(button) }},
            {tag: "space", press: function(button) {
                button.forceActiveFocus()
                keyClick(Qt.Key_Space)
            }},
        ]
    }

    function test_click(data) {
        const button = createTemporaryObject(buttonComponent, testCase)
        const clicked = spyOn(button, "clicked")
        data.press(button)
        compare(clicked.count, 1)
    }

    function test_captionLeavesOutTheMnemonicMark_data() {
        return [
            {tag: "mnemonic", text: "&Save", shown: "Save"},
            {tag: "ampersand", text: "Fish && Chips", shown: "Fish & Chips"},
            {tag: "plain", text: "Plain", shown: "Plain"},
        ]
    }

    function test_captionLeavesOutTheMnemonicMark(data) {
        const button = createTemporaryObject(buttonComponent, testCase, {text: data.text})
        compare(findChild(button, "caption").text, data.shown)
    }

    function test_altAndTheMnemonicClick_data() {
        return [
            {tag: "first letter", text: "&Save", key: Qt.Key_S, clicks: 1},
            {tag: "inner letter", text: "Sa&ve", key: Qt.Key_V, clicks: 1},
            {tag: "unmarked letter", text: "&Save", key: Qt.Key_A, clicks: 0},
            {tag: "doubled ampersand", text: "Fish && Chips", key: Qt.Key_C, clicks: 0},
        ]
    }

    function test_altAndTheMnemonicClick(data) {
        const button = createTemporaryObject(buttonComponent, testCase, {text: data.text})
        const clicked = spyOn(button, "clicked")
        waitForRendering(button)
        keyClick(data.key, Qt.AltModifier)
        compare(clicked.count, data.clicks)
    }

    // The caption's pixels where the mnemonic's underline shows: those that differ between
    // the caption with and without its mark, which must lie under the marked letter.
    function test_mnemonicIsUnderlinedUnderItsLetter_data() {
        return [
            {tag: "first letter", text: "&Save", unmarked: "Save", before: "", letter: "S"},
            {tag: "inner letter", text: "Sa&ve", unmarked: "Save", before: "Sa", letter: "v"},
            {tag: "after an ampersand", text: "A && &B", unmarked: "A && B", before: "A & ",
             letter: "B"},
        ]
    }

    function test_mnemonicIsUnderlinedUnderItsLetter(data) {
        const marked = createTemporaryObject(buttonComponent, testCase,
                                             {text: data.text, width: 120, height: 30})
        const plain = createTemporaryObject(buttonComponent, testCase,
                                            {text: data.unmarked, width: 120,
                                             height: 30, y: 40})
        waitForRendering(marked)
        waitForRendering(plain)
        const markedShot = grabImage(marked)
        const plainShot = grabImage(plain)
        const caption = findChild(marked, "caption")
        const metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", testCase)
        metrics.font = caption.font
        const origin = caption.mapToItem(marked, 0, 0)
        const left = origin.x + metrics.advanceWidth(data.before)
        const right = left + metrics.advanceWidth(data.letter)
        const baseline = origin.y + caption.baselineOffset
        let differing = 0
        for (let y = 0; y < marked.height; ++y)
            for (let x = 0; x < marked.width; ++x)
                if (!Qt.colorEqual(markedShot.pixel(x, y), plainShot.pixel(x, y))) {
                    ++differing
                    verify(x >= Math.floor(left) - 1 && x <= Math.ceil(right) + 1,
                           "underline at x " + x + " outside " + left + " to " + right)
                    verify(y >= Math.floor(baseline) - 1,
                           "underline at y " + y + " above the baseline " + baseline)
                }
        verify(differing > 0, "no underline")
        metrics.destroy()
    }

    Component {
        id: swatchComponent
        Rectangle { width: 16; height: 16; color: "red" }
    }

    function test_pictureBesideTheCaption_data() {
        return [
            {tag: "text beside icon", display: AbstractButton.TextBesideIcon, picture: true,
             caption: true},
            {tag: "icon only", display: AbstractButton.IconOnly, picture: true, caption: false},
            {tag: "text only", display: AbstractButton.TextOnly, picture: false, caption: true},
        ]
    }

    function test_pictureBesideTheCaption(data) {
        const swatch = createTemporaryObject(swatchComponent, testCase)
        waitForRendering(swatch)
        const file = widgetFaces.scratchFile("swatch.png")
        grabImage(swatch).save(file)
        const button = createTemporaryObject(buttonComponent, testCase,
            {text: "Save", display: data.display, "icon.source": "file://" + file})
        const picture = findChild(button, "picture")
        const caption = findChild(button, "caption")
        tryCompare(picture, "status", Image.Ready)
        compare(picture.visible, data.picture)
        compare(caption.visible, data.caption)
        if (data.picture && data.caption)
            verify(picture.mapToItem(button, picture.width, 0).x
                   <= caption.mapToItem(button, 0, 0).x)
    }

    function test_checkableButtonsInAGroupAreExclusive() {
        const form = createTemporaryObject(groupComponent, testCase)
        mouseClick(form.first)
        verify(form.first.checked)
        mouseClick(form.second)
        verify(form.second.checked)
        verify(!form.first.checked)
        compare(form.group.checkedButton, form.second)
        compare(form.second.background.faceState, SkinFace.Pressed)
        compare(form.first.background.faceState, SkinFace.Normal)
    }

    function test_faceIsTheWidgetsFace_data() {
        return [
            {tag: "normal", file: "Glass.xbn", style: 0, state: SkinFace.Normal, w: 75, h: 23},
            {tag: "hover", file: "Glass.xbn", style: 0, state: SkinFace.Hover, w: 75, h: 23},
            {tag: "pressed", file: "Glass.xbn", style: 0, state: SkinFace.Pressed, w: 75, h: 23},
            {tag: "other style", file: "Glass.xbn", style: 1, state: SkinFace.Normal, w: 75, h: 23},
            {tag: "other file", file: "Classic.xbn", style: 0, state: SkinFace.Pressed, w: 75, h: 23},
            {tag: "wide", file: "Classic.xbn", style: 0, state: SkinFace.Normal, w: 210, h: 41},
        ]
    }

    function test_faceIsTheWidgetsFace(data) {
        const file = widgetFaces.themesFolder + "/" + data.file
        const face = createTemporaryObject(faceComponent, testCase,
            {themeFile: file, themeStyle: data.style, faceState: data.state,
             width: data.w, height: data.h})
        verify(face.ready)
        waitForRendering(face)
        const shot = grabImage(face)
        const saved = widgetFaces.scratchFile(data.tag + ".png")
        shot.save(saved)
        compare(widgetFaces.pixelsUnlikeButton(saved, file, data.style, data.state), 0)
    }

    function test_faceFollowsTheButtonsState() {
        const button = createTemporaryObject(buttonComponent, testCase, {hoverEnabled: true})
        compare(button.background.faceState, SkinFace.Normal)
        mouseMove(button)
        tryCompare(button.background, "faceState", SkinFace.Hover)
        mousePress(button)
        compare(button.background.faceState, SkinFace.Pressed)
        mouseRelease(button)
        compare(button.background.faceState, SkinFace.Hover)
    }

    function test_aFileOrStyleThatCannotBeUsedRaisesAnError_data() {
        return [
            {tag: "missing file", file: "/nonexistent/Missing.xbn", style: 0},
            {tag: "no such style", file: "Glass.xbn", style: 999},
            {tag: "negative style", file: "Glass.xbn", style: -1},
        ]
    }

    function test_aFileOrStyleThatCannotBeUsedRaisesAnError(data) {
        const file = data.file.startsWith("/") ? data.file
                                               : widgetFaces.themesFolder + "/" + data.file
        const button = createTemporaryObject(buttonComponent, testCase)
        const errors = spyOn(button, "errorRaised")
        ignoreWarning(/Error \d+:/)
        button.themeStyle = data.style
        button.themeFile = file
        compare(errors.count, 1)
        verify(errors.signalArguments[0][0] !== 0)
        verify(errors.signalArguments[0][1].length > 0)
        verify(!button.background.ready)
        // The button stays a working button without its face.
        const clicked = spyOn(button, "clicked")
        mouseClick(button)
        compare(clicked.count, 1)
    }

    function test_implicitSizesInLayouts() {
        const layout = createTemporaryObject(layoutComponent, testCase)
        waitForRendering(layout)
        verify(layout.wide.width > layout.narrow.width)
        verify(layout.narrow.width >= layout.narrow.implicitWidth)
        compare(layout.narrow.height, layout.narrow.implicitHeight)
    }

    Component {
        id: layoutComponent
        RowLayout {
            property alias narrow: narrow
            property alias wide: wide
            SkinnedButton { id: narrow; themeFile: testCase.glass; text: "OK" }
            SkinnedButton {
                id: wide
                themeFile: testCase.glass
                text: "A much longer caption than the other"
            }
        }
    }
}
