/*
 * Supplies the fixed application title and the executable's folder, or the working directory when
 * no application object exists.
 */
#include "platform/application_p.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString applicationTitle()
{
    return QStringLiteral("Vantrel");
}

QString applicationFolder()
{
    if (!QCoreApplication::instance())
        return QDir::currentPath();
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

} // namespace platform
