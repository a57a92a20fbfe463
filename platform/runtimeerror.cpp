/*
 * Gives each numbered error a translatable description under the "RuntimeError" context and builds
 * RuntimeError from a number and an optional description. An empty description falls back to
 * describeError, both for what() and for the stored description.
 */
#include "platform/runtimeerror.h"

#include <QCoreApplication>

namespace vantrel {

QString describeError(int number)
{
    //: The descriptions of the numbered errors the controls raise to their caller.
    switch (number) {
    case kErrOverflow: return QCoreApplication::translate("RuntimeError", "Overflow");
    case kErrOutOfMemory: return QCoreApplication::translate("RuntimeError", "Out of memory");
    case kErrSubscriptOutOfRange:
        return QCoreApplication::translate("RuntimeError", "Subscript out of range");
    case kErrObjectNotSet:
        return QCoreApplication::translate("RuntimeError", "Object variable not set");
    case kErrInvalidPicture: return QCoreApplication::translate("RuntimeError", "Invalid picture");
    case kErrInvalidPropertyValue:
        return QCoreApplication::translate("RuntimeError", "Invalid property value");
    case kErrTypeMismatch: return QCoreApplication::translate("RuntimeError", "Type mismatch");
    case kErrInternal: return QCoreApplication::translate("RuntimeError", "Internal error");
    case kErrFileNotFound: return QCoreApplication::translate("RuntimeError", "File not found");
    // Any unlisted number is described by its value: 12345 gives "Error 12345".
    default: return QCoreApplication::translate("RuntimeError", "Error %1").arg(number);
    }
}

// The chosen description is converted to a std::string for what() and also kept as a QString.
RuntimeError::RuntimeError(int number, const QString& description)
    : std::runtime_error(
          (description.isEmpty() ? describeError(number) : description).toStdString())
    , m_number(number)
    , m_description(description.isEmpty() ? describeError(number) : description)
{
}

} // namespace vantrel
