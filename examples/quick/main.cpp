// Shows Main.qml with the theme files of a folder to choose from; with --screenshot FILE it
// saves the window once drawn and quits.
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Skips the program name.
    QStringList arguments = app.arguments().mid(1);
    QString screenshot;
    // A trailing --screenshot with no file after it stays among the arguments. For "dir
    // --screenshot out.png", at is 1, the pair goes, and dir is left as the folder.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
        at >= 0 && at + 1 < arguments.size()) {
        screenshot = arguments.at(at + 1);
        arguments.remove(at, 2);
    }
    // With no folder argument, the build's default themes folder is used.
    const QDir folder(arguments.value(0, QStringLiteral(VANTREL_DEFAULT_THEMES)));
    QStringList themes;
    for (const QString& name : folder.entryList({QStringLiteral("*.xbn")}, QDir::Files))
        themes << folder.filePath(name);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(VANTREL_QML_IMPORT_PATH));
    engine.rootContext()->setContextProperty(QStringLiteral("themeFiles"), themes);
    engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
    // Exits with 1 when Main.qml loads no root object.
    if (engine.rootObjects().isEmpty())
        return 1;
    if (!screenshot.isEmpty()) {
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        // Grabs the window 600 ms after the first swapped frame. The single-shot connection starts
        // only one timer, and a failed save exits with 1.
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [window, screenshot] {
            QTimer::singleShot(600, window, [window, screenshot] {
                QCoreApplication::exit(window->grabWindow().save(screenshot) ? 0 : 1);
            });
        }, Qt::SingleShotConnection);
    }
    return app.exec();
}
