/*
 * Describes the two controls to Qt Designer's widget box: names, group, help text, icon, header,
 * how to create one and the XML of a newly placed one. initialize makes the FormEditorLink of the
 * Designer once. Each button created after that is given the link's host. A display gets its
 * first-time values on creation, and its starting size comes from a temporary display with the
 * same values.
 */
#include "designer/widgetinterfaces.h"

#include "designer/formeditorlink.h"
#include "designer/widgeticons.h"

#include <VantrelWidgets/ctlbutton.h>
#include <VantrelWidgets/display.h>

namespace vantreldesigner {
namespace {

// A new button's size, in pixels (1215 × 375 twips).
constexpr int kNewButtonWidth = 81;
// At 15 twips per pixel, 1215 / 15 = 81 and 375 / 15 = 25.
constexpr int kNewButtonHeight = 25;

// extends names the Qt class the control derives from, which Designer writes into saved
// forms and offers when promoting a widget of that class.
QString widgetXml(const QString& className, const QString& objectName, int width, int height,
                  const QString& extends)
{
    // arg(className, objectName) fills both %1 markers and %2; each later single arg fills the
    // lowest marker left, so width goes to %3, height to %4 and extends to %5.
    return QStringLiteral("<ui language=\"c++\">"
                          "<widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                          "<width>%3</width><height>%4</height></rect></property>"
                          "</widget>"
                          "<customwidgets><customwidget><class>%1</class>"
                          "<extends>%5</extends></customwidget></customwidgets>"
                          "</ui>")
        .arg(className, objectName)
        .arg(width)
        .arg(height)
        .arg(extends);
}

} // namespace

QString ControlWidgetInterface::group() const
{
    return QStringLiteral("Vantrel");
}

void ControlWidgetInterface::initialize(QDesignerFormEditorInterface* core)
{
    // Only the first core is kept; later calls change nothing.
    if (m_core)
        return;
    m_core = core;
    FormEditorLink::of(core);
}

QString ButtonWidgetInterface::name() const
{
    return QStringLiteral("ctlButton");
}

QString ButtonWidgetInterface::toolTip() const
{
    return tr("Skinned push button");
}

QString ButtonWidgetInterface::whatsThis() const
{
    return tr("A push button whose normal, hover and pressed faces come from a skin style "
              "of an .xbn theme file. Right-click it for \"Select Button Style\u2026\".");
}

QString ButtonWidgetInterface::includeFile() const
{
    return QStringLiteral("VantrelWidgets/ctlbutton.h");
}

QIcon ButtonWidgetInterface::icon() const
{
    return buttonIcon();
}

QWidget* ButtonWidgetInterface::createWidget(QWidget* parent)
{
    auto* button = new ctlButton(parent);
    // Without a core, that is before initialize, the button is created with no host set here.
    if (core())
        button->setHost(&FormEditorLink::of(core()).buttonHost());
    return button;
}

QString ButtonWidgetInterface::domXml() const
{
    // A new button's object name is its class name, "ctlButton".
    return widgetXml(name(), name(), kNewButtonWidth, kNewButtonHeight,
                     QStringLiteral("QPushButton"));
}

QString DisplayWidgetInterface::name() const
{
    return QStringLiteral("marquee::Display");
}

QString DisplayWidgetInterface::toolTip() const
{
    return tr("LED marquee");
}

QString DisplayWidgetInterface::whatsThis() const
{
    return tr("A one-line LED dot-matrix display that shows its caption in any colour and "
              "scrolls it from right to left.");
}

QString DisplayWidgetInterface::includeFile() const
{
    return QStringLiteral("VantrelWidgets/display.h");
}

QIcon DisplayWidgetInterface::icon() const
{
    return displayIcon();
}

QWidget* DisplayWidgetInterface::createWidget(QWidget* parent)
{
    auto* display = new marquee::Display(parent);
    display->InitProperties();
    return display;
}

QString DisplayWidgetInterface::domXml() const
{
    // The temporary display is never shown and is destroyed on return; it exists only so sizeHint
    // reflects the first-time values.
    marquee::Display newlyPlaced;
    newlyPlaced.InitProperties();
    const QSize size = newlyPlaced.sizeHint();
    return widgetXml(name(), QString(marquee::Display::kControlName), size.width(), size.height(),
                     QStringLiteral("QWidget"));
}

} // namespace vantreldesigner
