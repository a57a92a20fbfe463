/*
 * Wraps integers in a QVariant of exactly 16- or 32-bit type, so the stored width is kept.
 */
#include "platform/storedsetreading_p.h"

namespace platform {

QVariant int16Value(std::int16_t value)
{
    return QVariant::fromValue<qint16>(value);
}

QVariant int32Value(std::int32_t value)
{
    return QVariant::fromValue<qint32>(value);
}

} // namespace platform
