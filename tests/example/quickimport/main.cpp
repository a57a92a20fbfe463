// Loads a SkinnedButton in the first style of the theme file named on the command line
// and succeeds when its face is ready and nothing warned of work done on the wrong thread,
// as QML loads the module, and the libraries under it, on a thread of its own.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

namespace {

bool crossedThreads = false;

void recordCrossedThreads(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && message.contains(QLatin1String("thread")))
        crossedThreads = true;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(recordCrossedThreads);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTREL_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData("import Vantrel.Controls\nSkinnedButton { width: 90; height: 30 }", {});
    std::unique_ptr<QObject> button(component.beginCreate(engine.rootContext()));
    if (!button) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    button->setProperty("themeFile", QString::fromLocal8Bit(argv[1]));
    component.completeCreate();
    // What the library posted to the application's thread runs here.
    QCoreApplication::processEvents();
    const auto* face = button->property("background").value<QQuickItem*>();
    return face && face->property("ready").toBool() && !crossedThreads ? 0 : 1;
}
