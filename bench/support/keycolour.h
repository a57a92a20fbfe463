#pragma once

#include <QImage>

namespace benchsupport {

// A theme face as the button shows it: pixels of the skin's key colour let the window
// through. Other toolkits' nine-patch faces are cut from it.
QImage withKeyColourTransparent(const QImage& face);

} // namespace benchsupport
