#pragma once

#include "resources/backgroundtexts.h"

#include <QImage>

namespace app {

// The main window's painted words in the user's language.
artwork::BackgroundTexts backgroundTexts();

// BACKGROUND with those words painted over it, as the window shows it.
QImage withBackgroundTexts(QImage background);

} // namespace app
