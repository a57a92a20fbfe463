/*
 * Reads the processor's model name from /proc/cpuinfo, or gives "unknown processor" when the file
 * cannot be opened or has no model name line.
 */
#include "processor.h"

#include <QFile>
#include <QRegularExpression>

namespace benchsupport {

QString processorName()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuinfo.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown processor");
    // MultilineOption lets ^ and $ match at each line, and the first matching line wins.
    const QRegularExpression model(QStringLiteral("^model name\\s*:\\s*(.*)$"),
                                   QRegularExpression::MultilineOption);
    const auto match = model.match(QString::fromUtf8(cpuinfo.readAll()));
    return match.hasMatch() ? match.captured(1).trimmed() : QStringLiteral("unknown processor");
}

} // namespace benchsupport
