#pragma once

/// \file
/// The LED marquee control marquee::Display.

#include <QImage>
#include <QString>
#include <QWidget>
#include <VantrelWidgets/propertybag.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstdint>
#include <memory>
#include <vector>

/// The LED marquee: a one-line dot-matrix display that shows its caption statically
/// or scrolls it from right to left, one cell per tick of its scroll timer.
namespace marquee {

class DisplayPrivate;

/// A one-line LED dot-matrix display: each character of its caption is a 5 × 7 dot glyph
/// in a cell of 16 × 22 pixels, lit in the display's colour on black, and the caption
/// either stands still or scrolls from right to left, one cell per tick of its scroll
/// timer. The display is always a whole number of cells wide (240 twips, 16 pixels each,
/// at most 136) and 330 twips (22 pixels) high, whatever size it is given.
///
/// A host window restores it from its stored set (ReadProperties) or initialises a newly
/// placed one (InitProperties), then sets the caption, the scroll rate and scrolling at run
/// time: only the cell count and the colour are stored. It raises no events of its own;
/// propertyChanged tells a form editor what changed.
///
/// For form editors such as Qt Designer the display has the Qt properties Caption,
/// Characters, Color, ScrollRate, Scroll and StoredSet; only StoredSet is saved with a form.
class VANTRELWIDGETS_EXPORT Display : public QWidget {
    Q_OBJECT
    // What a form editor shows and edits. Only the whole stored set is saved with a form:
    // restoring it is the display's own reading, so the single properties are not stored.
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption STORED false)
    Q_PROPERTY(QString Characters READ Characters WRITE setCharactersOrWarn STORED false)
    Q_PROPERTY(int Color READ Color WRITE setColorOrWarn STORED false)
    Q_PROPERTY(int ScrollRate READ ScrollRate WRITE setScrollRateOrWarn STORED false)
    Q_PROPERTY(bool Scroll READ Scroll WRITE setScroll STORED false)
    Q_PROPERTY(QByteArray StoredSet READ StoredSet WRITE setStoredSet)

public:
    /// The control's own name, its first caption and the caption it stores.
    static constexpr QLatin1String kControlName{"Display"};

    /// A new display is red, captioned with its own name, at scroll position 1, with
    /// no cells until it is first sized and a disabled timer of interval 0.
    explicit Display(QWidget* parent = nullptr);
    ~Display() override;

    /// \name Properties
    ///@{

    /// The colour of the lit dots, a colour value (red 255 by default); unlit dots take
    /// each component 155 lower, 0 where that falls below 0. A desktop colour counts by its three
    /// low bytes.
    std::int32_t Color() const;
    /// Sets the colour, emits propertyChanged("Color"), recolours the glyphs and redraws.
    void setColor(std::int32_t aColor);

    /// The caption, the text to show (the control's name, "Display", at first). Small letters
    /// show as capitals, characters without a glyph as blanks.
    QString Caption() const;
    /// Sets the caption and emits propertyChanged("Caption").
    /// Drawn at once; in scrolling mode from the current position, which a new caption
    /// does not reset.
    void setCaption(const QString& aCaption);

    /// The number of cells as decimal text, such as "26".
    QString Characters() const;
    /// Text holding a number of cells (a fraction goes to the nearest whole number,
    /// halves to the even one) that resizes the control to it. Raises kErrTypeMismatch
    /// for text that is no number, kErrOverflow beyond 16 bits or above 136 cells and
    /// kErrInvalidPropertyValue for fewer than none; a refused setting changes nothing.
    /// Emits propertyChanged("Characters"); nothing is redrawn.
    void setCharacters(const QString& aCharWidth);

    /// The scroll timer's interval in milliseconds. While scrolling a rate below 1 is
    /// taken as 1; while not, a negative rate is refused by the timer.
    std::int16_t ScrollRate() const;
    /// Sets the scroll timer's interval in milliseconds and emits
    /// propertyChanged("ScrollRate"); nothing is redrawn. While not scrolling a negative
    /// rate raises platform::kErrInvalidPropertyValue and changes nothing.
    void setScrollRate(std::int16_t aInterval);

    /// Whether the scroll timer runs. Switching it on with a rate below 1 makes the rate
    /// 1 first. Neither way redraws: the next tick or a new caption or colour does.
    bool Scroll() const;
    /// Starts or stops the scroll timer and emits propertyChanged("Scroll"). Stopping keeps
    /// the scroll position; the last frame stays until the next redraw.
    void setScroll(bool aEnabled);
    ///@}

    /// \name Life-cycle entry points of the host
    /// A host calls InitProperties or ReadProperties once, when it creates the display, and
    /// WriteProperties whenever it saves it.
    ///@{

    /// A newly placed control: 2400 × 330 twips, 10 cells.
    void InitProperties();
    /// Restores a saved instance and recolours. A value that cannot be read or applied is
    /// skipped, and the rest of the set still is.
    void ReadProperties(const platform::PropertyBag& bag);
    /// Stores the cell count and colour only: caption, rate and scrolling are the host's
    /// to set at run time, so they are written as the control's name, 1 and off.
    /// The keys are "Characters" (10 is not stored), "Color" (255 is not stored), "Caption",
    /// "ScrollRate" and "Scroll".
    void WriteProperties(platform::PropertyBag& bag) const;
    ///@}

    /// The stored set as text (see platform::propertiesToText), for hosts that keep it in
    /// a form file of their own. Text that holds no stored set, or values the display
    /// cannot take, are refused with a warning.
    QByteArray StoredSet() const;
    /// Sizes the display from its current width, then reads the stored set from its text
    /// (see StoredSet) and draws.
    void setStoredSet(const QByteArray& text);

    /// \name Setters for form editors
    /// The setters for editors, which have nobody to raise an error to: a refused value
    /// is reported as a warning and changes nothing.
    ///@{

    /// setCharacters, warning instead of raising.
    void setCharactersOrWarn(const QString& aCharWidth);
    /// setColor, warning instead of raising.
    void setColorOrWarn(int aColor);
    /// setScrollRate, warning instead of raising; a rate outside 16 bits is refused too.
    void setScrollRateOrWarn(int aInterval);
    ///@}

    /// The control's size in twips. A host sizes it through setWidthTwips, which applies
    /// the sizing rule: whole cells from the width, always 330 twips high.
    int widthTwips() const;
    /// The control's height in twips: 330 once it has been sized, else 0.
    int heightTwips() const;
    /// Sizes the control to the whole cells that fit the width in twips (6239 twips give
    /// 25 cells, 6000 twips wide) and 330 twips high. Nothing is redrawn.
    void setWidthTwips(int widthTwips);

    /// The control's size in pixels: 16 per cell wide and 22 high.
    QSize sizeHint() const override;

    /// The number of cells, 0 to 136.
    std::int16_t cellCount() const;
    /// The 1-based scroll position in the scroll text, as many blanks as there are cells
    /// followed by the caption: position 1 shows all cells blank, and one cycle has as many
    /// steps as cells plus caption characters.
    std::int16_t scrollPosition() const;
    /// The characters last drawn, one per cell (empty before the first drawing).
    QString shownText() const;

    /// \name Surfaces
    /// picDisp, the visible surface, and picPalette, the recoloured glyphs (a null
    /// image until the first colour is applied).
    ///@{

    /// picDisp, the visible surface: the cells as last drawn, 16 × 22 pixels each, on black;
    /// a null image until the display is first sized.
    const QImage& surface() const;
    /// picPalette, the glyphs recoloured in the display's colour, one 16-pixel cell each;
    /// a null image until the first colour is applied. It hides QWidget::palette().
    const QImage& palette() const;
    ///@}

    /// \name Methods
    ///@{

    /// Rebuilds the palette in the colour's lit and unlit shades, then redraws.
    void RecolorPalette(std::int32_t aColor);
    /// Draws the cells that the caption, the mode and the position call for.
    /// Static, the caption from its start, cut or padded with blanks to the cells; scrolling,
    /// the cells' worth of the scroll text from the scroll position on.
    void RenderDisplay();
    /// Clears the surface and draws one opaque cell per character; before a colour has
    /// been applied the surface stays black.
    void DrawCells(const QString& line);
    ///@}

public slots:
    /// One tick of the scroll timer: the next position, then a redraw. After the last
    /// position of the cycle the position returns to 1.
    void scrollStep();

signals:
    /// A stored property was changed, by its name: "Color", "Caption", "Characters",
    /// "ScrollRate" or "Scroll".
    void propertyChanged(const QString& name);

protected:
    /// Paints the surface as last drawn; what lies outside it is black.
    void paintEvent(QPaintEvent* event) override;
    /// Applies the sizing rule to a size that a layout or the host set: whole cells from
    /// the width, 330 twips high. Nothing is redrawn.
    void resizeEvent(QResizeEvent* event) override;

private:
    VANTRELWIDGETS_NO_EXPORT void applySizingRule(int widthTwips);
    /// The line the caption, the mode and the position call for.
    VANTRELWIDGETS_NO_EXPORT QString currentLine() const;
    /// Draws the cells of the line that differ from what the surface shows and returns
    /// the area that changed.
    VANTRELWIDGETS_NO_EXPORT QRect drawChangedCells(const QString& line);
    VANTRELWIDGETS_NO_EXPORT std::vector<int> glyphsOf(const QString& line) const;
    VANTRELWIDGETS_NO_EXPORT int cellsToDraw(const std::vector<int>& glyphs,
                                             std::size_t shift) const;
    VANTRELWIDGETS_NO_EXPORT void moveCellsLeft();
    VANTRELWIDGETS_NO_EXPORT void drawCell(int cell, int glyph);

    std::unique_ptr<DisplayPrivate> d;
};

} // namespace marquee
