/*
 * Shows the skinned form with the theme file from the first remaining argument; when --self-check
 * appears anywhere, it returns the check's result instead.
 */
#include "selfcheck.h"
#include "window.h"

#include <QApplication>

// skinnedform [--self-check] [THEME-FILE]
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool check = arguments.removeAll(QStringLiteral("--self-check")) > 0;
    const QString themeFile = arguments.value(0, QStringLiteral(VANTREL_DEFAULT_THEME));
    if (check)
        return selfCheck(themeFile);
    Window window(themeFile);
    window.show();
    return app.exec();
}
