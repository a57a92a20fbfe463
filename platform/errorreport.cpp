/*
 * Writes the log line that accompanies a control's errorRaised signal, naming its class.
 */
#include "platform/errorreport_p.h"

#include <QDebug>

namespace platform {

void warnRaisedError(const QObject& control, int number, const QString& description)
{
    qWarning("%s: error %d: %s", control.metaObject()->className(), number,
             qUtf8Printable(description));
}

} // namespace platform
