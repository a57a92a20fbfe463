/*
 * Sets up Qt Designer's form editor in-process for the tests and drives it as the application
 * would. The constructor makes the editor with Qt's plugin folders emptied, attaches an
 * integration and then initialises plugins, which brings in the statically imported VantrelWidgets
 * plugin. openForm makes a form window under a hidden holder widget, loads form text into it and
 * makes it the active form; place adds a control through Designer's widget factory. codeStyle
 * paints three skins in code, and installStyle applies them to each selected ctlButton between the
 * recorder's begin and end calls. The destructor removes the form windows before the editor core.
 */
#include "designersession.h"

#include "button/ctlbutton.h"
#include "designer/styleinstallationrecorder.h"
#include "platform/picture.h"
#include "platform/propertypagehost.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesignerComponents>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerWidgetFactoryInterface>
#include <QPainter>
#include <QtPlugin>
#include <stdexcept>

// Registers the plugin linked into this program, so initializePlugins can find it even though the
// plugin folders were empty when the editor was made.
Q_IMPORT_PLUGIN(VantrelWidgets)

namespace designertest {

namespace {

// The editor gathers plugins from Qt's plugin folders when it is made. A copy of ours
// installed there would bring a second copy of the library and its classes into the
// session, and the controls would be served by it instead of the plugin under test.
QDesignerFormEditorInterface* createFormEditorWithoutInstalledPlugins()
{
    // The paths are restored right after, so any plugin loading later in the program searches the
    // usual folders again.
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    QDesignerFormEditorInterface* core = QDesignerComponents::createFormEditor(nullptr);
    QCoreApplication::setLibraryPaths(libraryPaths);
    return core;
}

} // namespace

DesignerSession::DesignerSession()
    : m_core(createFormEditorWithoutInstalledPlugins())
    , m_formParent(std::make_unique<QWidget>())
{
    // Designer's main window gives the editor an integration; form windows ask it.
    new QDesignerIntegration(m_core, m_core);
    // Runs after the integration exists, so the plugins are initialised against an editor that
    // already has one.
    QDesignerComponents::initializePlugins(m_core);
}

DesignerSession::~DesignerSession()
{
    // The form windows are children of this holder, so resetting it first destroys them while the
    // core they were created by still exists.
    m_formParent.reset();
    delete m_core;
}

QDesignerFormWindowInterface& DesignerSession::openForm(const QString& uiText)
{
    QDesignerFormWindowManagerInterface* manager = m_core->formWindowManager();
    QDesignerFormWindowInterface* form = manager->createFormWindow(m_formParent.get());
    manager->addFormWindow(form);
    // An empty uiText selects the built-in two-buttons-and-marquee form, not an empty one. The
    // QBuffer reads the local byte array directly, so that array must outlive the buffer.
    QByteArray text = (uiText.isEmpty() ? twoButtonsAndMarqueeForm() : uiText).toUtf8();
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    // When Designer rejects the text, its error message becomes the exception text; the form
    // window has already been added to the manager by then.
    if (!form->setContents(&buffer, &error))
        throw std::runtime_error(error.toStdString());
    manager->setActiveFormWindow(form);
    return *form;
}

QWidget* DesignerSession::place(QDesignerFormWindowInterface& form, const QString& className,
                                const QString& objectName)
{
    // The control is created inside the form's main container, and manageWidget makes Designer
    // treat it as part of the form, as a drop from the widget box does.
    QWidget* widget = m_core->widgetFactory()->createWidget(className, form.mainContainer());
    widget->setObjectName(objectName);
    form.manageWidget(widget);
    return widget;
}

QString twoButtonsAndMarqueeForm()
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>320</width><height>120</height></rect></property>
  <widget class="ctlButton" name="ctlButton1">
   <property name="geometry"><rect><x>10</x><y>10</y><width>96</width><height>28</height></rect></property>
  </widget>
  <widget class="ctlButton" name="ctlButton2">
   <property name="geometry"><rect><x>120</x><y>10</y><width>130</width><height>40</height></rect></property>
  </widget>
  <widget class="marquee::Display" name="Display1">
   <property name="geometry"><rect><x>10</x><y>70</y><width>160</width><height>22</height></rect></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget><class>ctlButton</class><extends>QWidget</extends><header>VantrelWidgets/ctlbutton.h</header></customwidget>
  <customwidget><class>marquee::Display</class><extends>QWidget</extends><header>VantrelWidgets/display.h</header></customwidget>
 </customwidgets>
 <resources/>
 <connections/>
</ui>
)");
}

namespace {

// A rounded face with a one-pixel frame, a lighter top half and a magenta key colour in
// the corners outside the rounding.
QImage skinFace(QColor face, QColor frame)
{
    // The image is 40 by 20 pixels and starts filled with the magenta key colour. A rectangle of
    // 39 by 19 drawn with a one-pixel pen covers all 40 by 20 pixels, leaving magenta only outside
    // the 4-pixel rounding.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setPen(frame);
    painter.setBrush(face);
    painter.drawRoundedRect(QRect(0, 0, 39, 19), 4, 4);
    // This band covers x 3 to 36 and y 2 to 8, inside the frame.
    painter.fillRect(QRect(3, 2, 34, 7), face.lighter(130));
    return image;
}

} // namespace

CodeStyle codeStyle(int variant)
{
    // Variant 0 gives blue; any other value gives green.
    const QColor face = variant == 0 ? QColor(40, 110, 200) : QColor(30, 150, 60);
    // Hover is 40 percent lighter and pressed is darker with a white frame, so each state's face
    // differs. The slice text is the same for every variant.
    return {skinFace(face, Qt::black), skinFace(face.lighter(140), Qt::black),
            skinFace(face.darker(150), Qt::white), QStringLiteral("1000,300,75,75,75,75,75,75")};
}

void installStyle(vantreldesigner::StyleInstallationRecorder& recorder,
                  const vantrel::PropertyPageHost& host, const CodeStyle& style, int fileNumber,
                  int styleNumber)
{
    // Each picture is made once and the same three are handed to every button.
    const vantrel::PicturePtr normal = vantrel::makePicture(style.normal);
    const vantrel::PicturePtr hover = vantrel::makePicture(style.hover);
    const vantrel::PicturePtr pressed = vantrel::makePicture(style.pressed);
    // Every SetSkin call happens between begin and end, so the recorder sees the whole
    // installation as one bracket.
    recorder.begin();
    for (int index = 0; index < host.selectedControlCount(); ++index) {
        // Selected controls that are not ctlButton are skipped. The file and style numbers are
        // narrowed to 16 bits for SetSkin.
        if (auto* button = qobject_cast<ctlButton*>(host.selectedControl(index)))
            button->SetSkin(normal, hover, pressed, style.cords, std::int16_t(fileNumber),
                            std::int16_t(styleNumber), false);
    }
    recorder.end();
}

} // namespace designertest
