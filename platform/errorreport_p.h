#pragma once

#include "platform/runtimeerror.h"

#include <QObject>
#include <QString>
#include <exception>
#include <new>

// How a control reports an error instead of raising it: Qt's event loop does not let an
// exception pass, so a setter, slot or event handler hands the error to the control's
// errorRaised signal and to the log.
namespace platform {

// The warning that goes with errorRaised: "<class>: error <number>: <description>".
void warnRaisedError(const QObject& control, int number, const QString& description);

// Runs the step and returns whether it went through; an error it raises is handed to
// report(number, description) instead of leaving.
template <typename Step, typename Report> bool reportingFailure(Step&& step, Report&& report)
{
    try {
        step();
        return true;
    } catch (const vantrel::RuntimeError& error) {
        report(error.number(), error.description());
    } catch (const std::bad_alloc&) {
        report(vantrel::kErrOutOfMemory, vantrel::describeError(vantrel::kErrOutOfMemory));
    } catch (const std::exception& error) {
        report(vantrel::kErrInternal, QString::fromLocal8Bit(error.what()));
    }
    return false;
}

} // namespace platform
