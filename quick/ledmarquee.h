#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <cstdint>

// The LED marquee in a scene: the marquee widget's glyphs and recolouring, one node per
// cell that shows its glyph's part of one recoloured palette texture, so that a scroll step
// only moves each cell's window onto the palette.
namespace quick {

class LedMarquee : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int cells READ cells WRITE setCells NOTIFY cellsChanged)
    Q_PROPERTY(int shownCells READ shownCells NOTIFY shownTextChanged)
    Q_PROPERTY(
        int scrollInterval READ scrollInterval WRITE setScrollInterval NOTIFY scrollIntervalChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool pauseOnHover READ pauseOnHover WRITE setPauseOnHover NOTIFY pauseOnHoverChanged)
    Q_PROPERTY(bool pauseOnFocus READ pauseOnFocus WRITE setPauseOnFocus NOTIFY pauseOnFocusChanged)
    Q_PROPERTY(QString shownText READ shownText NOTIFY shownTextChanged)
public:
    explicit LedMarquee(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // The lit dots' colour; the unlit ones are a darker shade of it.
    QColor color() const { return m_color; }
    void setColor(const QColor& colour);
    // The cells asked for (0 to 136), which make the implicit width; 0 sizes the marquee by
    // its width.
    int cells() const { return m_cells; }
    void setCells(int cells);
    // The whole cells that the marquee's width holds.
    int shownCells() const;
    // Milliseconds between two scroll steps, at least 1.
    int scrollInterval() const { return m_timer.interval(); }
    void setScrollInterval(int milliseconds);
    // Whether the text scrolls, one cell to the left a step. Stopping keeps the frame
    // shown; a marquee that has not scrolled shows its text from the first cell.
    bool running() const { return m_running; }
    void setRunning(bool running);
    bool pauseOnHover() const { return m_pauseOnHover; }
    void setPauseOnHover(bool pause);
    bool pauseOnFocus() const { return m_pauseOnFocus; }
    void setPauseOnFocus(bool pause);
    // The characters the cells show now, one a cell.
    QString shownText() const { return m_shown; }

Q_SIGNALS:
    void textChanged();
    void colorChanged();
    void cellsChanged();
    void scrollIntervalChanged();
    void runningChanged();
    void pauseOnHoverChanged();
    void pauseOnFocusChanged();
    void shownTextChanged();
    // A value the marquee refuses (an invalid colour, a cell count out of range) leaves it
    // unchanged and is reported here with its error number.
    void errorRaised(int number, const QString& description);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void step();
    void showLine();
    void updateTimer();
    void raiseError(int number, const QString& description);

    QString m_text;
    QColor m_color{255, 0, 0};
    int m_cells = 10;
    bool m_running = false;
    bool m_pauseOnHover = false;
    bool m_pauseOnFocus = false;
    bool m_hovered = false;
    bool m_scrolled = false;
    std::int16_t m_position = 1;
    QString m_shown;
    bool m_paletteChanged = true;
    QTimer m_timer;
};

} // namespace quick
