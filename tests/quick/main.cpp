// The QML tests' host: a widget application, as the tests compare with the button widget's
// faces, whose scenes are drawn by Qt Quick's software renderer so that every run paints
// the same pixels without a graphics card.
#include "widgetfaces.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral(VANTREL_QML_FOLDER));
        engine->rootContext()->setContextProperty(QStringLiteral("widgetFaces"), &m_faces);
    }

private:
    WidgetFaces m_faces;
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANGUAGE", "en");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "quick_controls", VANTREL_QML_TESTS, &setup);
}

#include "main.moc"
