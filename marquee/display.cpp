#include "marquee/display.h"

#include "marquee/cellsizing_p.h"
#include "marquee/display_accessible_p.h"
#include "marquee/display_p.h"
#include "marquee/glyphtable_p.h"
#include "marquee/ledpalette_p.h"
#include "marquee/scrollline_p.h"
#include "marquee/storedkeys_p.h"
#include "platform/colour.h"
#include "platform/errorreport_p.h"
#include "platform/formfile_p.h"
#include "platform/runtimeerror.h"
#include "platform/storedsetreading_p.h"
#include "platform/units_p.h"

#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <algorithm>
#include <cstring>

namespace marquee {
namespace {

constexpr int kNewControlWidthTwips = 2400;
constexpr int kBlackCell = -1;
constexpr int kUnknownCell = -2;
// A display sized by a layout before its host asked for cells shows at least this many,
// the cells of a newly placed control.
constexpr int kDefaultHintCells = kNewControlWidthTwips / kTwipsPerCell;

using platform::int16Value;
using platform::int32Value;
namespace keys = stored;

// A refused value or a skipped step of reading, reported through the display's
// errorRaised and the log.
void raiseError(Display& display, int number, const QString& description)
{
    platform::warnRaisedError(display, number, description);
    Q_EMIT display.errorRaised(number, description);
}

// Runs a step of a setter, handler or reading; an error it raises is reported (see
// raiseError) instead of leaving.
template <typename Step> bool reportingFailure(Display& display, Step&& step)
{
    return platform::reportingFailure(step, [&display](int number, const QString& description) {
        raiseError(display, number, description);
    });
}

// The values the NOTIFY signals stand for, and the size hint that layouts follow.
struct NotifiedValues {
    QString caption;
    QString characters;
    std::int32_t color = 0;
    QColor ledColor;
    int scrollRate = 0;
    bool scroll = false;
    QSize sizeHint;

    static NotifiedValues of(const Display& display)
    {
        return {display.Caption(), display.Characters(), display.Color(), display.ledColor(),
                display.ScrollRate(), display.Scroll(), display.sizeHint()};
    }
};

// One call into the display from outside. However many setters it runs, the outermost
// call emits the NOTIFY signal of each value that changed once, when it ends, and tells
// the layout when the size hint moved.
class DisplayCall {
public:
    explicit DisplayCall(Display& display)
        : m_display(&display)
        , m_outermost(DisplayPrivate::of(display).callDepth++ == 0)
    {
        if (m_outermost)
            m_before = NotifiedValues::of(display);
    }
    ~DisplayCall()
    {
        if (!m_display)
            return;
        --DisplayPrivate::of(*m_display).callDepth;
        if (m_outermost)
            notifyChanges();
    }
    DisplayCall(const DisplayCall&) = delete;
    DisplayCall& operator=(const DisplayCall&) = delete;

private:
    // A slot may close the display; nothing is emitted after that.
    template <typename Value, typename Signal>
    void notify(const Value& before, const Value& after, Signal signal)
    {
        if (m_display && before != after)
            Q_EMIT(m_display->*signal)(after);
    }

    void notifyChanges()
    {
        const NotifiedValues after = NotifiedValues::of(*m_display);
        notify(m_before.caption, after.caption, &Display::captionChanged);
        notify(m_before.characters, after.characters, &Display::charactersChanged);
        notify(m_before.color, after.color, &Display::colorChanged);
        notify(m_before.ledColor, after.ledColor, &Display::ledColorChanged);
        notify(m_before.scrollRate, after.scrollRate, &Display::scrollRateChanged);
        notify(m_before.scroll, after.scroll, &Display::scrollChanged);
        if (m_display && m_before.sizeHint != after.sizeHint)
            m_display->updateGeometry();
    }

    QPointer<Display> m_display;
    bool m_outermost;
    NotifiedValues m_before;
};

// Text that holds no stored set is a value the StoredSet property does not take.
vantrel::PropertyBag storedSetFromText(const QByteArray& text)
{
    try {
        return platform::propertiesFromText(text);
    } catch (const vantrel::RuntimeError& error) {
        throw vantrel::RuntimeError(vantrel::kErrInvalidPropertyValue, error.description());
    }
}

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
    , d(std::make_unique<DisplayPrivate>(*this))
{
    d->picLED = sourcePalette();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A layout may give it any width, of which it takes the whole cells, but only one
    // cell's height and no more than the most cells.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMaximumSize(kCellWidth * kMaxCells, kCellHeight);
    // Until a host or a layout sizes it, it has the size of a newly placed control and
    // shows its caption in its initial colour.
    d->applySizingRule(kNewControlWidthTwips);
    connect(&d->tmrScroll, &platform::Timer::tick, this, [this] { d->scrollStep(); });
    makeAccessible(*this);
    RecolorPalette(d->color);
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

const QImage& Display::glyphPalette() const
{
    return d->picPalette;
}

// A failure to recolour leaves the colour set and the old glyphs in place.
void Display::setColor(std::int32_t aColor)
{
    const DisplayCall call(*this);
    d->color = aColor;
    Q_EMIT propertyChanged(QStringLiteral("Color"));
    reportingFailure(*this, [&] { RecolorPalette(aColor); });
}

QColor Display::ledColor() const
{
    return QColor::fromRgb(litPixel(d->color));
}

void Display::setLedColor(const QColor& color)
{
    if (!color.isValid()) {
        raiseError(*this, vantrel::kErrInvalidPropertyValue,
                   tr("An invalid colour lights no LED"));
        return;
    }
    setColor(vantrel::fromPixel(color.rgb()));
}

void Display::setCaption(const QString& aCaption)
{
    const DisplayCall call(*this);
    d->caption = aCaption;
    Q_EMIT propertyChanged(QStringLiteral("Caption"));
    RenderDisplay();
}

QString Display::Characters() const
{
    return QString::number(d->cells);
}

void Display::setCharacters(const QString& aCharWidth)
{
    const DisplayCall call(*this);
    reportingFailure(*this, [&] {
        const std::int16_t cells = vantrel::toInt16(aCharWidth);
        if (cells > kMaxCells)
            throw vantrel::RuntimeError(
                vantrel::kErrOverflow,
                QStringLiteral("A display has at most %1 characters, not %2")
                    .arg(kMaxCells)
                    .arg(cells));
        if (cells < 0)
            throw vantrel::RuntimeError(
                vantrel::kErrInvalidPropertyValue,
                QStringLiteral("A display cannot have %1 characters").arg(cells));
        d->cells = cells;
        d->askedCells = cells;
        Q_EMIT propertyChanged(QStringLiteral("Characters"));
        d->applySizingRule(cells * kTwipsPerCell);
    });
}

std::int16_t Display::ScrollRate() const
{
    return std::int16_t(d->tmrScroll.interval());
}

// The timer refuses a negative interval.
void Display::setScrollRate(int aInterval)
{
    const DisplayCall call(*this);
    reportingFailure(*this, [&] {
        const std::int16_t interval = vantrel::toInt16(QVariant(aInterval));
        d->tmrScroll.setInterval(d->tmrScroll.isEnabled() && interval < 1 ? 1 : interval);
        Q_EMIT propertyChanged(QStringLiteral("ScrollRate"));
    });
}

void Display::setScroll(bool aEnabled)
{
    const DisplayCall call(*this);
    if (aEnabled && d->tmrScroll.interval() < 1)
        d->tmrScroll.setInterval(1);
    d->tmrScroll.setEnabled(aEnabled);
    Q_EMIT propertyChanged(QStringLiteral("Scroll"));
}

void Display::InitProperties()
{
    setWidthTwips(kNewControlWidthTwips);
}

void Display::ReadProperties(const vantrel::PropertyBag& bag)
{
    const DisplayCall call(*this);
    const auto skippingFailure = [this](auto step) { reportingFailure(*this, step); };
    skippingFailure([&] {
        const std::int16_t cells = vantrel::toInt16(
            bag.readProperty(keys::kCharacters, int16Value(keys::kCharactersDefault)));
        if (cells < 0 || cells > kMaxCells)
            throw vantrel::RuntimeError(
                vantrel::kErrInvalidPropertyValue,
                QStringLiteral("A stored display of %1 characters is out of range").arg(cells));
        d->cells = cells;
        d->askedCells = cells;
    });
    skippingFailure([&] {
        d->color =
            vantrel::toInt32(bag.readProperty(keys::kColor, int32Value(keys::kColorDefault)));
    });
    skippingFailure([&] {
        d->caption = vantrel::toText(bag.readProperty(keys::kCaption, QString(kControlName)));
    });
    // The stored rate and state go to the timer as they are, without the setters'
    // adjustments to 1.
    skippingFailure([&] {
        d->tmrScroll.setInterval(vantrel::toInt16(
            bag.readProperty(keys::kScrollRate, int16Value(keys::kScrollRateDefault))));
    });
    skippingFailure([&] {
        d->tmrScroll.setEnabled(vantrel::toBoolean(bag.readProperty(keys::kScroll, false)));
    });
    skippingFailure([&] { RecolorPalette(d->color); });
    skippingFailure([&] { RenderDisplay(); });
}

// A form sets the geometry first, while the display is still hidden and gets no resize
// events; so the display is sized from it here, as a window sizes one before reading.
void Display::setStoredSet(const QByteArray& text)
{
    const DisplayCall call(*this);
    reportingFailure(*this, [&] {
        const vantrel::PropertyBag bag = storedSetFromText(text);
        setWidthTwips(width() * platform::kTwipsPerPixel);
        ReadProperties(bag);
    });
}

QByteArray Display::StoredSet() const
{
    vantrel::PropertyBag bag;
    WriteProperties(bag);
    return platform::propertiesToText(bag);
}

void Display::WriteProperties(vantrel::PropertyBag& bag) const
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
    const DisplayCall call(*this);
    d->applySizingRule(widthTwips);
    d->askedCells = d->cells;
}

void Display::RecolorPalette(std::int32_t aColor)
{
    d->picPalette = recolouredPalette(d->picLED, aColor);
    d->drawnCells.clear();
    RenderDisplay();
}

QString DisplayPrivate::currentLine() const
{
    return q.Scroll() ? scrollingLine(caption, cells, position) : staticLine(caption, cells);
}

void Display::RenderDisplay()
{
    DrawCells(d->currentLine());
}

void Display::DrawCells(const QString& line)
{
    update(d->drawChangedCells(line));
}

// The surface ends up as if cleared and drawn whole, but a cell that already shows
// its glyph is left alone. A scroll step moves the text by one cell: the shown cells
// then move one to the left, on the surface and on the screen, and only the new last
// cell is drawn; without a move, blanks and repeated letters stay where they are.
QRect DisplayPrivate::drawChangedCells(const QString& line)
{
    shown = line;
    if (picDisp.isNull())
        return {};
    const std::vector<int> glyphs = glyphsOf(line);
    drawnCells.resize(glyphs.size(), kUnknownCell);
    if (cellsToDraw(glyphs, 1) < cellsToDraw(glyphs, 0))
        moveCellsLeft();
    QRect changed;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (drawnCells[i] == glyphs[i])
            continue;
        drawCell(int(i), glyphs[i]);
        drawnCells[i] = glyphs[i];
        changed |= QRect(kCellWidth * int(i), 0, kCellWidth, picDisp.height());
    }
    return changed;
}

// The glyph each cell of the surface is to show, kBlackCell past the line's end.
std::vector<int> DisplayPrivate::glyphsOf(const QString& line) const
{
    std::vector<int> glyphs(std::size_t((picDisp.width() + kCellWidth - 1) / kCellWidth));
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        glyphs[i] = qsizetype(i) < line.size() && !picPalette.isNull()
                        ? GlyphIndex(line[qsizetype(i)])
                        : kBlackCell;
    return glyphs;
}

// How many cells would need drawing if the shown cells first moved `shift` cells to
// the left.
int DisplayPrivate::cellsToDraw(const std::vector<int>& glyphs, std::size_t shift) const
{
    int count = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const std::size_t from = i + shift;
        count += from >= drawnCells.size() || drawnCells[from] != glyphs[i];
    }
    return count;
}

void DisplayPrivate::moveCellsLeft()
{
    const int kept = std::max(picDisp.width() - kCellWidth, 0);
    for (int y = 0; y < picDisp.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picDisp.scanLine(y));
        std::memmove(row, row + kCellWidth, sizeof(QRgb) * std::size_t(kept));
    }
    drawnCells.erase(drawnCells.begin());
    drawnCells.push_back(kUnknownCell);
    // The window system moves the pixels already on the screen.
    q.scroll(-kCellWidth, 0);
}

// The glyph's column of the palette, unscaled and opaque, on black where the palette
// ends; kBlackCell leaves the cell black.
void DisplayPrivate::drawCell(int cell, int glyph)
{
    const int x = kCellWidth * cell;
    const int width = std::min(kCellWidth, picDisp.width() - x);
    const int from = kCellWidth * glyph;
    const int copied =
        glyph == kBlackCell ? 0 : std::clamp(std::min(picPalette.width() - from, width), 0, width);
    const int height = picDisp.height();
    const int glyphRows = picPalette.height();
    const qsizetype toStride = picDisp.bytesPerLine();
    const qsizetype glyphStride = picPalette.bytesPerLine();
    uchar* to = picDisp.bits() + x * qsizetype(sizeof(QRgb));
    const uchar* glyphs =
        copied > 0 ? picPalette.constBits() + from * qsizetype(sizeof(QRgb)) : nullptr;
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
void DisplayPrivate::scrollStep()
{
    position = nextScrollPosition(position, caption.size(), cells);
    q.repaint(drawChangedCells(currentLine()));
}

QSize Display::sizeHint() const
{
    const int cells = d->askedCells.value_or(
        std::clamp(int(d->caption.size()), kDefaultHintCells, int(kMaxCells)));
    return {kCellWidth * cells, kCellHeight};
}

QSize Display::minimumSizeHint() const
{
    return {kCellWidth, kCellHeight};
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
    if (event->size() == pixelSizeOf(d->widthTwips, d->heightTwips))
        return;
    const DisplayCall call(*this);
    d->applySizingRule(event->size().width() * platform::kTwipsPerPixel);
}

void DisplayPrivate::applySizingRule(int askedWidthTwips)
{
    cells = cellsForWidth(askedWidthTwips);
    widthTwips = cells * kTwipsPerCell;
    heightTwips = kControlHeightTwips;
    const QSize pixels = pixelSizeOf(widthTwips, heightTwips);
    picDisp = resizedSurface(picDisp, pixels);
    drawnCells.clear();
    q.resize(pixels);
}

} // namespace marquee
