#pragma once

// Qt's window-system interfaces (the qpa headers, shipped with Qt's private headers) make no
// promise from one minor version to the next. The tests use them only to queue input and to
// read what a window handed to the screen, and were checked against the versions below:
// widen the range only after reading what changed in these headers.
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 12, 0)
#error "The tests' use of Qt's qpa headers was written for Qt 6.4 to 6.11"
#endif

#include <qpa/qplatformbackingstore.h>
#include <qpa/qwindowsysteminterface.h>
