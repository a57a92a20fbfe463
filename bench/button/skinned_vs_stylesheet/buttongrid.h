#pragma once

// A top-level window whose buttons sit in a grid layout of 100 × 30 pixel cells, ten to a
// row, with a count of the paints each button gets, so that a measurement can wait until
// what it caused has reached the screen.

#include "variants.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QGridLayout;

namespace buttonbench {

inline constexpr QSize kCell{100, 30};
inline constexpr int kColumns = 10;

// How long a measurement waits for its paints before it gives up and reports the fault.
inline constexpr int kSettleLimitMs = 20'000;

class ButtonGrid : public QObject {
public:
    // The window, sized for count buttons, dressed for the variant, not shown, no buttons.
    ButtonGrid(Variant variant, const VariantSetup& setup, int count);
    ~ButtonGrid() override;

    // Creates the buttons in the layout (shown with the window, or at once when it is
    // already visible).
    void addButtons();
    // Shows the window and waits until every button has been painted.
    void showAndWaitForPaint();

    QWidget& window() { return *m_window; }
    int count() const { return m_count; }
    QSize gridSize(QSize cell) const;
    QWidget& button(int index) { return *m_buttons[std::size_t(index)]; }
    // The centre of a button in screen coordinates.
    QPoint centreOf(int index);
    // A point on the screen outside the window.
    QPoint outside();

    int paintsOf(int index) const { return m_paints[std::size_t(index)].count; }
    QSize lastPaintedSize(int index) const { return m_paints[std::size_t(index)].size; }
    // Whether the button's last paint showed its hover face.
    bool paintedHover(int index) const { return m_paints[std::size_t(index)].hover; }
    int windowPaints() const { return m_windowPaints; }

    // Runs the event loop, blocking while nothing happens, until done() holds. Throws
    // std::runtime_error naming what when that takes longer than kSettleLimitMs.
    static void pumpUntil(const std::function<bool()>& done, const char* what);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Paints {
        int count = 0;
        QSize size;
        bool hover = false;
    };

    const Variant m_variant;
    const VariantSetup& m_setup;
    const int m_count;
    std::unique_ptr<QWidget> m_window;
    QGridLayout* m_layout = nullptr;
    std::vector<QWidget*> m_buttons;
    std::vector<Paints> m_paints;
    QHash<QObject*, int> m_indexOf;
    int m_windowPaints = 0;
};

} // namespace buttonbench
