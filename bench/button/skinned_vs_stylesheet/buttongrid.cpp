/*
 * Builds a hidden top-level window with a gapless grid layout and counts paints through one event
 * filter on the window and on each button. addButtons creates the buttons, gives each an index in
 * m_indexOf and a Paints slot, and filters it too; eventFilter then counts each paint and records
 * the button's size and hover face. showAndWaitForPaint and the measurements poll these counters
 * through pumpUntil. Called before addButtons, showAndWaitForPaint waits for the window's paint
 * alone.
 */
#include "buttongrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QTimer>
#include <stdexcept>

namespace buttonbench {

ButtonGrid::ButtonGrid(Variant variant, const VariantSetup& setup, int count)
    : m_variant(variant)
    , m_setup(setup)
    , m_count(count)
    , m_window(std::make_unique<QWidget>())
    , m_layout(new QGridLayout(m_window.get()))
{
    // With no spacing or margins, the window size from gridSize is exactly the cells side by side.
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    dressWindow(variant, setup, *m_window);
    m_window->installEventFilter(this);
    m_window->move(0, 0);
    m_window->resize(gridSize(kCell));
}

ButtonGrid::~ButtonGrid() = default;

QSize ButtonGrid::gridSize(QSize cell) const
{
    // For 25 buttons there are 10 columns and (25 + 9) / 10 = 3 rows, so kCell gives 1000 × 90; a
    // count of 0 still gives one cell.
    const int columns = std::max(1, std::min(m_count, kColumns));
    const int rows = std::max(1, (m_count + kColumns - 1) / kColumns);
    return {columns * cell.width(), rows * cell.height()};
}

void ButtonGrid::addButtons()
{
    // The slots exist before any button is filtered, so the index eventFilter reads is always in
    // range.
    m_paints.assign(std::size_t(m_count), {});
    for (int i = 0; i < m_count; ++i) {
        QWidget* button =
            makeButton(m_variant, m_setup, QStringLiteral("Button %1").arg(i + 1), m_window.get());
        // The layout alone decides the size, so every variant gets the same cells.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        m_indexOf.insert(button, i);
        button->installEventFilter(this);
        m_buttons.push_back(button);
        m_layout->addWidget(button, i / kColumns, i % kColumns);
        if (m_window->isVisible())
            button->show();
    }
}

void ButtonGrid::showAndWaitForPaint()
{
    m_window->show();
    pumpUntil(
        [this] {
            if (m_windowPaints == 0)
                return false;
            for (const Paints& paints : m_paints)
                if (paints.count == 0)
                    return false;
            return true;
        },
        "the first paint of every button");
}

QPoint ButtonGrid::centreOf(int index)
{
    QWidget& b = button(index);
    return b.mapToGlobal(b.rect().center());
}

QPoint ButtonGrid::outside()
{
    return m_window->mapToGlobal(QPoint(m_window->width(), m_window->height()) + QPoint(40, 40));
}

void ButtonGrid::pumpUntil(const std::function<bool()>& done, const char* what)
{
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(kSettleLimitMs);
    // The timer's expiry wakes the blocking wait, so this check runs at the limit even when
    // nothing else happens.
    while (!done()) {
        if (!limit.isActive())
            throw std::runtime_error(std::string("gave up waiting for ") + what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool ButtonGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    if (watched == m_window.get()) {
        ++m_windowPaints;
        return false;
    }
    if (const auto found = m_indexOf.constFind(watched); found != m_indexOf.cend()) {
        Paints& paints = m_paints[std::size_t(*found)];
        ++paints.count;
        const auto* button = static_cast<QWidget*>(watched);
        paints.size = button->size();
        paints.hover = showsHoverFace(m_variant, *button);
    }
    return false;
}

} // namespace buttonbench
