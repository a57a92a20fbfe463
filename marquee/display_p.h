#pragma once

#include "marquee/display.h"
#include "platform/timer_p.h"

#include <optional>

namespace marquee {

// What a display keeps for itself: its stored values, its scroll timer and its three
// surfaces, picLED (the source glyphs), picPalette (recoloured) and picDisp (shown).
class DisplayPrivate {
public:
    explicit DisplayPrivate(Display& display)
        : q(display)
    {
    }

    static DisplayPrivate& of(const Display& display) { return *display.d; }

    // One tick of the scroll timer: the next position, then a redraw.
    void scrollStep();
    void applySizingRule(int askedWidthTwips);
    // The line the caption, the mode and the position call for.
    QString currentLine() const;
    // Draws the cells of the line that differ from what the surface shows and returns
    // the area that changed.
    QRect drawChangedCells(const QString& line);
    std::vector<int> glyphsOf(const QString& line) const;
    int cellsToDraw(const std::vector<int>& glyphs, std::size_t shift) const;
    void moveCellsLeft();
    void drawCell(int cell, int glyph);

    Display& q;

    std::int32_t color = 255;
    QString caption{Display::kControlName};
    std::int16_t cells = 0;
    std::int16_t position = 1;
    int widthTwips = 0;
    int heightTwips = 0;
    // The cells the host asked for, which the size hint keeps while layouts resize.
    std::optional<std::int16_t> askedCells;
    QString shown;
    platform::Timer tmrScroll;
    QImage picLED;
    QImage picPalette;
    QImage picDisp;
    // What each cell of picDisp shows: a glyph index, kBlackCell, or kUnknownCell
    // after the surface or the palette has changed.
    std::vector<int> drawnCells;
    // How many calls into the display are running; the outermost emits the changes.
    int callDepth = 0;
};

// The number of cells, 0 to 136.
inline std::int16_t cellCount(const Display& display)
{
    return DisplayPrivate::of(display).cells;
}

// The 1-based scroll position in the scroll text, as many blanks as there are cells
// followed by the caption: position 1 shows all cells blank, and one cycle has as many
// steps as cells plus caption characters.
inline std::int16_t scrollPosition(const Display& display)
{
    return DisplayPrivate::of(display).position;
}

// The characters last drawn, one per cell (empty before the first drawing).
inline QString shownText(const Display& display)
{
    return DisplayPrivate::of(display).shown;
}

// picDisp, the visible surface: the cells as last drawn, 16 × 22 pixels each, on black;
// a null image while the display has no cells.
inline const QImage& shownSurface(const Display& display)
{
    return DisplayPrivate::of(display).picDisp;
}

// One tick of the scroll timer: the next position, then a redraw. After the last
// position of the cycle the position returns to 1.
// Steps through the timer's own signal, so that the step itself stays unexported.
inline void scrollStep(Display& display)
{
    Q_EMIT DisplayPrivate::of(display).tmrScroll.tick();
}

} // namespace marquee
