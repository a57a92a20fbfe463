/*
 * Runs this executable again as a child with the given arguments and reads back the heap and
 * resident figures that the child prints with printForParent, in that order.
 */
#include "freshprocess.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <stdexcept>

namespace benchsupport {

MemoryFigures memoryInFreshProcess(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        throw std::runtime_error("the memory measurement's process failed");
    // printForParent writes no newline, so "1048576 2097152" splits into exactly two numbers.
    const QStringList numbers = QString::fromLatin1(child.readAllStandardOutput()).split(u' ');
    if (numbers.size() != 2)
        throw std::runtime_error("the memory measurement's process printed no figures");
    return {numbers[0].toDouble(), numbers[1].toDouble()};
}

void printForParent(const MemoryFigures& figures)
{
    std::printf("%.0f %.0f", figures.heapBytes, figures.residentBytes);
}

} // namespace benchsupport
