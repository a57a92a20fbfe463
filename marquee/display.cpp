#include "marquee/display.h"

#include "marquee/cellsizing_p.h"
#include "marquee/display_accessible_p.h"
#include "marquee/display_p.h"
#include "marquee/glyphtable_p.h"
#include "marquee/ledpalette_p.h"
#include "marquee/scrollline_p.h"
#include "marquee/storedkeys_p.h"
#include "platform/runtimeerror.h"
#include "platform/storedsetreading_p.h"
#include "platform/units_p.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cstring>

namespace marquee {
namespace {

constexpr int kNewControlWidthTwips = 2400;
constexpr int kBlackCell = -1;
constexpr int kUnknownCell = -2;

using platform::int16Value;
using platform::int32Value;
using platform::skippingFailure;
namespace keys = stored;

QSize pixelSizeOf(int widthTwips, int heightTwips)
{
    return {widthTwips / platform::kTwipsPerPixel, heightTwips / platform::kTwipsPerPixel};
}

// The surface at a new size: what was drawn stays where it was, new parts are black.
QImage resizedSurface(const QImage& surface, QSize size)
{
    QImage resized(size, QImage::Format_RGB32);
    if (resized.isNull())
        return resized;
    resized.fill(kBackgroundPixel);
    if (!surface.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, surface);
    }
    return resized;
}

} // namespace

Display::Display(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<DisplayPrivate>())
{
    d->picLED = sourcePalette();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(0, 0);
    connect(&d->tmrScroll, &platform::Timer::tick, this, &Display::scrollStep);
    makeAccessible(*this);
}

Display::~Display() = default;

std::int32_t Display::Color() const
{
    return d->color;
}

QString Display::Caption() const
{
    return d->caption;
}

bool Display::Scroll() const
{
    return d->tmrScroll.isEnabled();
}

int Display::widthTwips() const
{
    return d->widthTwips;
}

int Display::heightTwips() const
{
    return d->heightTwips;
}

std::int16_t Display::cellCount() const
{
    return d->cells;
}

std::int16_t Display::scrollPosition() const
{
    return d->position;
}

QString Display::shownText() const
{
    return d->shown;
}

const QImage& Display::surface() const
{
    return d->picDisp;
}

const QImage& Display::palette() const
{
    return d->picPalette;
}

void Display::setColor(std::int32_t aColor)
{
    d->color = aColor;
    emit propertyChanged(QStringLiteral("Color"));
    RecolorPalette(aColor);
}

void Display::setCaption(const QString& aCaption)
{
    d->caption = aCaption;
    emit propertyChanged(QStringLiteral("Caption"));
    RenderDisplay();
}

QString Display::Characters() const
{
    return QString::number(d->cells);
}

void Display::setCharacters(const QString& aCharWidth)
{
    const std::int16_t cells = platform::toInt16(aCharWidth);
    if (cells > kMaxCells)
        throw platform::RuntimeError(platform::kErrOverflow,
                                     QStringLiteral("A display has at most %1 characters, not %2")
                                         .arg(kMaxCells)
                                         .arg(cells));
    if (cells < 0)
        throw platform::RuntimeError(
            platform::kErrInvalidPropertyValue,
            QStringLiteral("A display cannot have %1 characters").arg(cells));
    d->cells = cells;
    emit propertyChanged(QStringLiteral("Characters"));
    setWidthTwips(cells * kTwipsPerCell);
}

std::int16_t Display::ScrollRate() const
{
    return std::int16_t(d->tmrScroll.interval());
}

void Display::setScrollRate(std::int16_t aInterval)
{
    d->tmrScroll.setInterval(d->tmrScroll.isEnabled() && aInterval < 1 ? 1 : aInterval);
    emit propertyChanged(QStringLiteral("ScrollRate"));
}

void Display::setScroll(bool aEnabled)
{
    if (aEnabled && d->tmrScroll.interval() < 1)
        d->tmrScroll.setInterval(1);
    d->tmrScroll.setEnabled(aEnabled);
    emit propertyChanged(QStringLiteral("Scroll"));
}

void Display::InitProperties()
{
    setWidthTwips(kNewControlWidthTwips);
}

void Display::ReadProperties(const platform::PropertyBag& bag)
{
    skippingFailure([&] {
        const std::int16_t cells = platform::toInt16(
            bag.readProperty(keys::kCharacters, int16Value(keys::kCharactersDefault)));
        if (cells < 0 || cells > kMaxCells)
            throw platform::RuntimeError(
                platform::kErrInvalidPropertyValue,
                QStringLiteral("A stored display of %1 characters is out of range").arg(cells));
        d->cells = cells;
    });
    skippingFailure([&] {
        d->color =
            platform::toInt32(bag.readProperty(keys::kColor, int32Value(keys::kColorDefault)));
    });
    skippingFailure([&] {
        d->caption = platform::toText(bag.readProperty(keys::kCaption, QString(kControlName)));
    });
    // The stored rate and state go to the timer as they are, without the setters'
    // adjustments to 1.
    skippingFailure([&] {
        d->tmrScroll.setInterval(platform::toInt16(
            bag.readProperty(keys::kScrollRate, int16Value(keys::kScrollRateDefault))));
    });
    skippingFailure([&] {
        d->tmrScroll.setEnabled(platform::toBoolean(bag.readProperty(keys::kScroll, false)));
    });
    skippingFailure([&] { RecolorPalette(d->color); });
    skippingFailure([&] { RenderDisplay(); });
}

void Display::WriteProperties(platform::PropertyBag& bag) const
{
    bag.writeProperty(keys::kCharacters, int16Value(d->cells),
                      int16Value(keys::kCharactersDefault));
    bag.writeProperty(keys::kColor, int32Value(d->color), int32Value(keys::kColorDefault));
    bag.writeProperty(keys::kCaption, QString(kControlName));
    bag.writeProperty(keys::kScrollRate, int16Value(keys::kScrollRateDefault));
    bag.writeProperty(keys::kScroll, int16Value(platform::kFalse));
}

void Display::setWidthTwips(int widthTwips)
{
    applySizingRule(widthTwips);
}

void Display::RecolorPalette(std::int32_t aColor)
{
    d->picPalette = recolouredPalette(d->picLED, aColor);
    d->drawnCells.clear();
    RenderDisplay();
}

QString Display::currentLine() const
{
    return Scroll() ? scrollingLine(d->caption, d->cells, d->position)
                    : staticLine(d->caption, d->cells);
}

void Display::RenderDisplay()
{
    DrawCells(currentLine());
}

void Display::DrawCells(const QString& line)
{
    update(drawChangedCells(line));
}

// The surface ends up as if cleared and drawn whole, but a cell that already shows
// its glyph is left alone. A scroll step moves the text by one cell: the shown cells
// then move one to the left, on the surface and on the screen, and only the new last
// cell is drawn; without a move, blanks and repeated letters stay where they are.
QRect Display::drawChangedCells(const QString& line)
{
    d->shown = line;
    if (d->picDisp.isNull())
        return {};
    const std::vector<int> glyphs = glyphsOf(line);
    d->drawnCells.resize(glyphs.size(), kUnknownCell);
    if (cellsToDraw(glyphs, 1) < cellsToDraw(glyphs, 0))
        moveCellsLeft();
    QRect changed;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (d->drawnCells[i] == glyphs[i])
            continue;
        drawCell(int(i), glyphs[i]);
        d->drawnCells[i] = glyphs[i];
        changed |= QRect(kCellWidth * int(i), 0, kCellWidth, d->picDisp.height());
    }
    return changed;
}

// The glyph each cell of the surface is to show, kBlackCell past the line's end.
std::vector<int> Display::glyphsOf(const QString& line) const
{
    std::vector<int> glyphs(std::size_t((d->picDisp.width() + kCellWidth - 1) / kCellWidth));
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        glyphs[i] = qsizetype(i) < line.size() && !d->picPalette.isNull()
                        ? GlyphIndex(line[qsizetype(i)])
                        : kBlackCell;
    return glyphs;
}

// How many cells would need drawing if the shown cells first moved `shift` cells to
// the left.
int Display::cellsToDraw(const std::vector<int>& glyphs, std::size_t shift) const
{
    int count = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const std::size_t from = i + shift;
        count += from >= d->drawnCells.size() || d->drawnCells[from] != glyphs[i];
    }
    return count;
}

void Display::moveCellsLeft()
{
    const int kept = std::max(d->picDisp.width() - kCellWidth, 0);
    for (int y = 0; y < d->picDisp.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(d->picDisp.scanLine(y));
        std::memmove(row, row + kCellWidth, sizeof(QRgb) * std::size_t(kept));
    }
    d->drawnCells.erase(d->drawnCells.begin());
    d->drawnCells.push_back(kUnknownCell);
    // The window system moves the pixels already on the screen.
    scroll(-kCellWidth, 0);
}

// The glyph's column of the palette, unscaled and opaque, on black where the palette
// ends; kBlackCell leaves the cell black.
void Display::drawCell(int cell, int glyph)
{
    const int x = kCellWidth * cell;
    const int width = std::min(kCellWidth, d->picDisp.width() - x);
    const int from = kCellWidth * glyph;
    const int copied = glyph == kBlackCell
                           ? 0
                           : std::clamp(std::min(d->picPalette.width() - from, width), 0, width);
    const int height = d->picDisp.height();
    const int glyphRows = d->picPalette.height();
    const qsizetype toStride = d->picDisp.bytesPerLine();
    const qsizetype glyphStride = d->picPalette.bytesPerLine();
    uchar* to = d->picDisp.bits() + x * qsizetype(sizeof(QRgb));
    const uchar* glyphs =
        copied > 0 ? d->picPalette.constBits() + from * qsizetype(sizeof(QRgb)) : nullptr;
    for (int y = 0; y < height; ++y, to += toStride) {
        auto* pixels = reinterpret_cast<QRgb*>(to);
        const int rowCopied = y < glyphRows ? copied : 0;
        if (rowCopied > 0)
            std::memcpy(pixels, glyphs + y * glyphStride, sizeof(QRgb) * std::size_t(rowCopied));
        std::fill(pixels + rowCopied, pixels + width, kBackgroundPixel);
    }
}

// Painted at once rather than when the event loop comes round again, so a step wakes
// the program once.
void Display::scrollStep()
{
    d->position = nextScrollPosition(d->position, d->caption.size(), d->cells);
    repaint(drawChangedCells(currentLine()));
}

QSize Display::sizeHint() const
{
    return pixelSizeOf(d->widthTwips, d->heightTwips);
}

void Display::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    QPainter painter(this);
    if (!d->picDisp.rect().contains(area))
        painter.fillRect(area, Qt::black);
    painter.drawImage(area.topLeft(), d->picDisp, area);
}

void Display::resizeEvent(QResizeEvent* event)
{
    // The rule's own resizing arrives here too, at the size it already chose.
    if (event->size() != pixelSizeOf(d->widthTwips, d->heightTwips))
        applySizingRule(event->size().width() * platform::kTwipsPerPixel);
}

void Display::applySizingRule(int widthTwips)
{
    d->cells = cellsForWidth(widthTwips);
    d->widthTwips = d->cells * kTwipsPerCell;
    d->heightTwips = kControlHeightTwips;
    const QSize pixels = pixelSizeOf(d->widthTwips, d->heightTwips);
    d->picDisp = resizedSurface(d->picDisp, pixels);
    d->drawnCells.clear();
    updateGeometry();
    resize(pixels);
}

} // namespace marquee
