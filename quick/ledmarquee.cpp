/*
 * A Qt Quick item that shows text as LED dots, one character per fixed-size cell. Property setters
 * and the scroll timer recompute the shown line through showLine, which calls update only when the
 * line changes. updatePaintNode draws each character as its own region of one palette texture,
 * recoloured for the chosen colour. The timer runs only while running is set and no hover or focus
 * pause applies.
 */
#include "ledmarquee.h"

#include "marquee/cellsizing_p.h"
#include "marquee/glyphtable_p.h"
#include "marquee/ledpalette_p.h"
#include "marquee/scrollline_p.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "platform/units_p.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <memory>

namespace quick {
namespace {

// Errors from setColor and setCells are logged as warnings under this category.
Q_LOGGING_CATEGORY(lcLedMarquee, "vantrel.quick.ledmarquee")

// The palette texture, owned by the marquee's root node; each cell's node draws a part of it.
class MarqueeNode : public QSGNode {
public:
    // Deleted with the root node. Cell nodes only point at it, so each must be repointed when it
    // is replaced.
    std::unique_ptr<QSGTexture> palette;
};

QImage paletteFor(const QColor& colour)
{
    // The source palette is recoloured to the chosen colour, converted to the library's pixel
    // form.
    return marquee::recolouredPalette(marquee::sourcePalette(), vantrel::fromPixel(colour.rgb()));
}

} // namespace

LedMarquee::LedMarquee(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // The initial implicit width is the default cell count times the cell width, and the height is
    // one cell.
    setImplicitSize(m_cells * marquee::kCellWidth, marquee::kCellHeight);
    // The default scroll step is every 100 ms.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &LedMarquee::step);
    // Computes the first shown line, so the item has content before any property is set.
    showLine();
}

void LedMarquee::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
    showLine();
}

void LedMarquee::setColor(const QColor& colour)
{
    // An invalid colour raises an error and keeps the current one.
    if (!colour.isValid()) {
        raiseError(vantrel::kErrInvalidPropertyValue,
                   QStringLiteral("An invalid colour is no colour a dot can show"));
        return;
    }
    if (colour == m_color)
        return;
    m_color = colour;
    // The palette texture is rebuilt at the next updatePaintNode, since textures are made there.
    m_paletteChanged = true;
    Q_EMIT colorChanged();
    update();
}

void LedMarquee::setCells(int cells)
{
    // A count outside 0 to kMaxCells raises an error and changes nothing.
    if (cells < 0 || cells > marquee::kMaxCells) {
        raiseError(
            vantrel::kErrInvalidPropertyValue,
            QStringLiteral("%1 cells: a marquee has 0 to %2").arg(cells).arg(marquee::kMaxCells));
        return;
    }
    if (cells == m_cells)
        return;
    m_cells = cells;
    Q_EMIT cellsChanged();
    // With 0 cells the marquee fills its width, and the implicit width falls back to 10 cells.
    setImplicitWidth((cells > 0 ? cells : 10) * marquee::kCellWidth);
    showLine();
}

int LedMarquee::shownCells() const
{
    // The item's width in pixels is converted to twips before asking how many cells fit.
    const int fitting = marquee::cellsForWidth(int(width()) * platform::kTwipsPerPixel);
    // 0 cells means as many as fit. Otherwise the count is capped: 20 cells in a width that fits
    // 12 shows 12.
    return m_cells > 0 ? std::min(m_cells, fitting) : fitting;
}

void LedMarquee::setScrollInterval(int milliseconds)
{
    // Zero or negative intervals become 1 ms.
    milliseconds = std::max(milliseconds, 1);
    if (milliseconds == m_timer.interval())
        return;
    m_timer.setInterval(milliseconds);
    Q_EMIT scrollIntervalChanged();
}

void LedMarquee::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    updateTimer();
}

void LedMarquee::setPauseOnHover(bool pause)
{
    if (pause == m_pauseOnHover)
        return;
    m_pauseOnHover = pause;
    // Hover events are accepted only while they can pause the scroll.
    setAcceptHoverEvents(pause);
    Q_EMIT pauseOnHoverChanged();
    updateTimer();
}

void LedMarquee::setPauseOnFocus(bool pause)
{
    if (pause == m_pauseOnFocus)
        return;
    m_pauseOnFocus = pause;
    Q_EMIT pauseOnFocusChanged();
    updateTimer();
}

void LedMarquee::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width changes the number of cells, so a height change does not recompute the line.
    if (newGeometry.width() != oldGeometry.width())
        showLine();
}

void LedMarquee::hoverEnterEvent(QHoverEvent*)
{
    m_hovered = true;
    updateTimer();
}

void LedMarquee::hoverLeaveEvent(QHoverEvent*)
{
    m_hovered = false;
    updateTimer();
}

void LedMarquee::focusInEvent(QFocusEvent* event)
{
    QQuickItem::focusInEvent(event);
    // updateTimer reads hasActiveFocus, so losing or gaining focus restarts or stops the scroll.
    updateTimer();
}

void LedMarquee::focusOutEvent(QFocusEvent* event)
{
    QQuickItem::focusOutEvent(event);
    updateTimer();
}

void LedMarquee::updateTimer()
{
    // Hovering pauses only while pauseOnHover is set, and focus pauses only while pauseOnFocus is
    // set.
    const bool paused = (m_pauseOnHover && m_hovered) || (m_pauseOnFocus && hasActiveFocus());
    if (m_running && !paused)
        m_timer.start();
    else
        m_timer.stop();
}

void LedMarquee::raiseError(int number, const QString& description)
{
    // Logged and also emitted, so QML can handle the error.
    qCWarning(lcLedMarquee, "Error %d: %s", number, qUtf8Printable(description));
    Q_EMIT errorRaised(number, description);
}

void LedMarquee::step()
{
    // From the first step on, m_scrolled stays set and every line is built by scrollingLine at the
    // current position.
    m_position = marquee::nextScrollPosition(m_position, m_text.size(), shownCells());
    m_scrolled = true;
    showLine();
}

void LedMarquee::showLine()
{
    const int cells = shownCells();
    const QString line = m_scrolled ? marquee::scrollingLine(m_text, cells, m_position)
                                    : marquee::staticLine(m_text, cells);
    // An unchanged line emits nothing and schedules no repaint.
    if (line == m_shown)
        return;
    m_shown = line;
    Q_EMIT shownTextChanged();
    update();
}

// The root holds a black backing for the width past the last cell, then one node a cell.
QSGNode* LedMarquee::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // old is null on the first call, and the new root then needs a palette texture.
    auto* root = static_cast<MarqueeNode*>(old);
    if (!root) {
        root = new MarqueeNode;
        QSGRectangleNode* backing = window()->createRectangleNode();
        backing->setColor(Qt::black);
        root->appendChildNode(backing);
        m_paletteChanged = true;
    }
    // The backing is resized each frame. As the first child it is drawn beneath the cells.
    static_cast<QSGRectangleNode*>(root->firstChild())->setRect(boundingRect());
    if (m_paletteChanged) {
        // Replacing the texture deletes the old one, so every existing cell is pointed at the new
        // one.
        root->palette.reset(window()->createTextureFromImage(paletteFor(m_color)));
        m_paletteChanged = false;
        for (QSGNode* cell = root->firstChild()->nextSibling(); cell; cell = cell->nextSibling())
            static_cast<QSGImageNode*>(cell)->setTexture(root->palette.get());
    }
    const int cells = int(m_shown.size());
    // The "- 1" leaves out the backing. Surplus cells are removed from the end.
    while (root->childCount() - 1 > cells) {
        QSGNode* last = root->lastChild();
        root->removeChildNode(last);
        delete last;
    }
    while (root->childCount() - 1 < cells) {
        QSGImageNode* cell = window()->createImageNode();
        cell->setTexture(root->palette.get());
        cell->setFiltering(QSGTexture::Nearest);
        // New cells go to the right of the existing ones: the third cell starts at 2 * kCellWidth.
        const int x = (root->childCount() - 1) * marquee::kCellWidth;
        cell->setRect(x, 0, marquee::kCellWidth, marquee::kCellHeight);
        root->appendChildNode(cell);
    }
    // A cell whose glyph changed is marked dirty itself: not every renderer repaints for a
    // new source rectangle alone.
    QSGNode* node = root->firstChild()->nextSibling();
    for (int i = 0; i < cells; ++i, node = node->nextSibling()) {
        auto* cell = static_cast<QSGImageNode*>(node);
        // Each character selects a cell-wide column of the palette, at its glyph index times the
        // cell width.
        const QRectF glyph(marquee::GlyphIndex(m_shown[i]) * marquee::kCellWidth, 0,
                           marquee::kCellWidth, marquee::kCellHeight);
        // Only cells whose glyph changed are updated and marked dirty.
        if (cell->sourceRect() != glyph) {
            cell->setSourceRect(glyph);
            cell->markDirty(QSGNode::DirtyMaterial);
        }
    }
    return root;
}

} // namespace quick
