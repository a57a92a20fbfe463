#pragma once

#include "marquee/display.h"
#include "platform/timer_p.h"

namespace marquee {

// What a display keeps for itself: its stored values, its scroll timer and its three
// surfaces, picLED (the source glyphs), picPalette (recoloured) and picDisp (shown).
class DisplayPrivate {
public:
    std::int32_t color = 255;
    QString caption{Display::kControlName};
    std::int16_t cells = 0;
    std::int16_t position = 1;
    int widthTwips = 0;
    int heightTwips = 0;
    QString shown;
    platform::Timer tmrScroll;
    QImage picLED;
    QImage picPalette;
    QImage picDisp;
    // What each cell of picDisp shows: a glyph index, kBlackCell, or kUnknownCell
    // after the surface or the palette has changed.
    std::vector<int> drawnCells;
};

} // namespace marquee
