import QtQuick
import QtQuick.Templates as T
import Vantrel.Controls

// A push button whose face is a style of a theme file: the normal, hover and pressed faces
// are the style's pictures stretched to the button's size, a checked button shows its
// pressed face, and the caption is drawn over the face in the button's colours.
T.Button {
    id: control

    property alias themeFile: face.themeFile
    property alias themeStyle: face.themeStyle
    // Shown where the skin is transparent; the system's button face colour when unset.
    property alias backColor: face.backColor
    property color foreColor: palette.buttonText
    property color disabledForeColor: "#888888"

    signal errorRaised(int number, string description)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 6
    spacing: 4
    focusPolicy: Qt.StrongFocus

    icon.width: 16
    icon.height: 16

    background: SkinFace {
        id: face
        faceState: control.down || control.checked ? SkinFace.Pressed
                 : control.hovered ? SkinFace.Hover : SkinFace.Normal
        onErrorRaised: (number, description) => control.errorRaised(number, description)
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            // The caption and picture move by a pixel while the button is down.
            anchors.horizontalCenterOffset: control.down ? 1 : 0
            anchors.verticalCenterOffset: control.down ? 1 : 0
            spacing: control.spacing

            Image {
                objectName: "picture"
                anchors.verticalCenter: parent.verticalCenter
                source: control.icon.source
                sourceSize.width: control.icon.width
                sourceSize.height: control.icon.height
                visible: status === Image.Ready && control.display !== T.AbstractButton.TextOnly
            }
            Text {
                id: caption
                objectName: "caption"
                anchors.verticalCenter: parent.verticalCenter
                text: Caption.shown(control.text)
                font: control.font
                color: control.enabled ? control.foreColor : control.disabledForeColor
                visible: text.length > 0 && control.display !== T.AbstractButton.IconOnly
                elide: Text.ElideLeft

                FontMetrics {
                    id: metrics
                    font: caption.font
                }
                // The mnemonic's underline: Alt and the character click the button.
                Repeater {
                    model: Caption.mnemonics(control.text)
                    Rectangle {
                        required property int modelData
                        x: metrics.advanceWidth(caption.text.slice(0, modelData))
                        y: caption.baselineOffset + metrics.underlinePosition
                        width: metrics.advanceWidth(caption.text.charAt(modelData))
                        height: Math.max(1, metrics.lineWidth)
                        color: caption.color
                    }
                }
            }
        }
    }
}
