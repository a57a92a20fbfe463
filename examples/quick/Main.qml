import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantrel.Controls

ApplicationWindow {
    id: window
    visible: true
    title: "Vantrel controls in Qt Quick"
    width: 480
    height: 220

    property string themeFile: themeFiles.length > 0 ? themeFiles[chooser.currentIndex] : ""

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            Label { text: "Theme" }
            ComboBox {
                id: chooser
                Layout.fillWidth: true
                model: themeFiles.map(file => file.split("/").pop().replace(".xbn", ""))
            }
            Label { text: "Style" }
            SpinBox { id: style; from: 0; to: 20 }
        }

        LedMarquee {
            text: problem.text.length > 0 ? problem.text : "Keypad IC finder"
            color: "#ffb000"
            cells: 28
            scrollInterval: 120
            running: true
            pauseOnHover: true
        }

        Label { id: problem; color: "firebrick"; text: "" }

        RowLayout {
            spacing: 8
            Repeater {
                model: ["&Find", "Clear", "About"]
                SkinnedButton {
                    text: modelData
                    themeFile: window.themeFile
                    themeStyle: style.value
                    Layout.preferredWidth: 90
                    Layout.preferredHeight: 30
                    onErrorRaised: (number, description) => problem.text = description
                    onClicked: problem.text = ""
                }
            }
            SkinnedButton {
                text: "Quit"
                themeFile: window.themeFile
                themeStyle: style.value
                Layout.preferredWidth: 90
                Layout.preferredHeight: 30
                onClicked: Qt.quit()
            }
        }
    }
}
