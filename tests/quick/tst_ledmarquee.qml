import QtQuick
import QtQuick.Layouts
import QtTest
import Vantrel.Controls

TestCase {
    id: testCase
    name: "LedMarquee"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: marqueeComponent
        LedMarquee {
            property var frames: []
            text: "AB"
            cells: 4
            scrollInterval: 10
            onShownTextChanged: frames.push(shownText)
        }
    }

    function marquee(properties) {
        return createTemporaryObject(marqueeComponent, testCase, properties || {})
    }

    function test_scrollsOneCellPerTick() {
        const m = marquee()
        compare(m.shownText, "AB  ")
        m.frames = []
        m.running = true
        tryVerify(() => m.frames.length >= 6)
        compare(m.frames.slice(0, 6), ["   A", "  AB", " AB ", "AB  ", "B   ", "    "])
    }

    // What scrolled in since the marquee was first drawn shows as the same text standing
    // still would.
    function test_showsTheScrolledFrame() {
        const scrolling = marquee()
        waitForRendering(scrolling)
        scrolling.running = true
        tryVerify(() => scrolling.frames.length >= 2)
        scrolling.running = false
        const still = marquee({y: 40, text: scrolling.shownText})
        compare(still.shownText, scrolling.shownText)
        waitForRendering(still)
        verify(grabImage(scrolling).equals(grabImage(still)))
    }

    function test_stopsWhenNotRunning() {
        const m = marquee({running: true})
        tryVerify(() => m.frames.length >= 2)
        m.running = false
        const shown = m.shownText
        const frames = m.frames.length
        wait(100)
        compare(m.frames.length, frames)
        compare(m.shownText, shown)
    }

    function test_pausesWhenAsked_data() {
        return [
            {tag: "hover", pause: function(m) { m.pauseOnHover = true; mouseMove(m) },
             resume: function(m) { mouseMove(testCase, testCase.width - 1, testCase.height - 1) }},
            {tag: "focus", pause: function(m) { m.pauseOnFocus = true; m.forceActiveFocus() },
             resume: function(m) { testCase.forceActiveFocus() }},
        ]
    }

    function test_pausesWhenAsked(data) {
        const m = marquee({y: 50})
        data.pause(m)
        m.running = true
        m.frames = []
        wait(100)
        compare(m.frames.length, 0)
        data.resume(m)
        tryVerify(() => m.frames.length > 0)
    }

    function test_lightsTheWidgetsDots_data() {
        return [
            {tag: "red", color: "#ff0000"},
            {tag: "yellow", color: "#ffff00"},
            {tag: "dim green", color: "#20a040"},
        ]
    }

    function test_lightsTheWidgetsDots(data) {
        const m = marquee({text: "Call 42, ok?", cells: 10, color: data.color})
        waitForRendering(m)
        const saved = widgetFaces.scratchFile("marquee-" + data.tag + ".png")
        grabImage(m).save(saved)
        compare(widgetFaces.pixelsUnlikeMarquee(saved, m.text, data.color), 0)
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "errorRaised" }
    }

    function test_refusesWhatItCannotShow_data() {
        return [
            {tag: "invalid colour", property: "color", value: "not a colour"},
            {tag: "negative cells", property: "cells", value: -1},
            {tag: "too many cells", property: "cells", value: 137},
        ]
    }

    function test_refusesWhatItCannotShow(data) {
        const m = marquee()
        const errors = createTemporaryObject(spyComponent, testCase, {target: m})
        const before = m[data.property]
        ignoreWarning(/Error \d+:/)
        m[data.property] = data.value
        compare(errors.count, 1)
        compare(errors.signalArguments[0][0], 380)
        compare(m[data.property], before)
    }

    Component {
        id: layoutComponent
        ColumnLayout {
            property alias marquee: marquee
            LedMarquee { id: marquee; cells: 12; text: "LAYOUT" }
            Rectangle { implicitWidth: 300; implicitHeight: 10 }
        }
    }

    function test_implicitSizeInALayout() {
        const layout = createTemporaryObject(layoutComponent, testCase)
        compare(layout.marquee.implicitWidth, 12 * 16)
        compare(layout.marquee.height, 22)
        compare(layout.marquee.shownCells, 12)
    }

    function test_sizedByItsWidthWithoutCells() {
        const m = marquee({cells: 0, width: 100})
        compare(m.shownCells, 6)
        compare(m.shownText.length, 6)
    }
}
