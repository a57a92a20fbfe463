#pragma once

namespace desktop {

// A windowed Windows program starts without a console, so its answers on the command line
// would go nowhere. This connects standard output and standard error to the console of the
// program that started it, unless they already lead somewhere (a file or a pipe). Either
// way they then write the same bytes as on Linux: a line ends with "\n", not "\r\n".
void useParentConsole();

} // namespace desktop
