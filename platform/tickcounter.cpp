/*
 * Gives milliseconds from an installed test source if there is one; otherwise from a clock started
 * on the first call, cut to 32 bits so that it wraps.
 */
#include "platform/tickcounter_p.h"

#include <QElapsedTimer>

namespace platform {
namespace {

TickSource& currentSource()
{
    static TickSource source;
    return source;
}

std::uint32_t monotonicTicks()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // The cast keeps the low 32 bits, so 2^32 ms, about 49.7 days, reads as 0.
    return static_cast<std::uint32_t>(clock.elapsed());
}

} // namespace

std::uint32_t tickCount()
{
    const TickSource& source = currentSource();
    return source ? source() : monotonicTicks();
}

TickSource setTickSource(TickSource source)
{
    TickSource previous = std::move(currentSource());
    currentSource() = std::move(source);
    return previous;
}

} // namespace platform
