#include "selfcheck.h"
#include "window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--self-check")))
        return selfCheck();
    Window window;
    window.show();
    return app.exec();
}
