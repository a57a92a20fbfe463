#pragma once

/// \file
/// The LED marquee control marquee::Display.

#include <QColor>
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
/// at most 136) and 330 twips (22 pixels) high, whatever size it is given: in a layout it
/// takes the whole cells that fit the width it gets and leaves the rest of it empty.
///
/// A host window restores it from its stored set (ReadProperties) or initialises a newly
/// placed one (InitProperties), then sets the caption, the scroll rate and scrolling at run
/// time: only the cell count and the colour are stored. propertyChanged tells a form editor
/// what a setter was given; the NOTIFY signals (captionChanged, ...) come once for each
/// value that really changed, whatever changed it.
///
/// No setter raises: a value the display refuses leaves it unchanged, emits errorRaised
/// with the error's number (see platform/runtimeerror.h) and writes a warning
/// "marquee::Display: error <number>: <description>".
///
/// \code
/// auto* marquee = new marquee::Display;
/// marquee->setLedColor(Qt::yellow);
/// marquee->setCaption(tr("Keypad IC finder"));
/// marquee->setScrollRate(150);
/// marquee->setScroll(true);
/// layout->addWidget(marquee);
/// \endcode
///
/// For form editors such as Qt Designer the display has the Qt properties Caption,
/// Characters, Color, ledColor, ScrollRate, Scroll and StoredSet; only StoredSet is saved
/// with a form.
class VANTRELWIDGETS_EXPORT Display : public QWidget {
    Q_OBJECT
    // What a form editor shows and edits. Only the whole stored set is saved with a form:
    // restoring it is the display's own reading, so the single properties are not stored.
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY captionChanged STORED false)
    Q_PROPERTY(QString Characters READ Characters WRITE setCharacters NOTIFY charactersChanged
                   STORED false)
    Q_PROPERTY(int Color READ Color WRITE setColor NOTIFY colorChanged STORED false)
    Q_PROPERTY(
        QColor ledColor READ ledColor WRITE setLedColor NOTIFY ledColorChanged STORED false)
    Q_PROPERTY(int ScrollRate READ ScrollRate WRITE setScrollRate NOTIFY scrollRateChanged
                   STORED false)
    Q_PROPERTY(bool Scroll READ Scroll WRITE setScroll NOTIFY scrollChanged STORED false)
    Q_PROPERTY(QByteArray StoredSet READ StoredSet WRITE setStoredSet)

public:
    /// The control's own name, its first caption and the caption it stores.
    static constexpr QLatin1String kControlName{"Display"};

    /// A new display is red, captioned with its own name, at scroll position 1, with a
    /// disabled timer of interval 0, and has the size of a newly placed control, 10 cells
    /// (160 × 22 pixels), until its host or a layout sizes it. It shows its caption lit in
    /// red at once.
    explicit Display(QWidget* parent = nullptr);
    ~Display() override;

    /// \name Properties
    ///@{

    /// The colour of the lit dots, a colour value (red 255 by default); unlit dots take
    /// each component 155 lower, 0 where that falls below 0. A desktop colour counts by its
    /// three low bytes.
    std::int32_t Color() const;
    /// Sets the colour, emits propertyChanged("Color"), recolours the glyphs and redraws.
    void setColor(std::int32_t aColor);

    /// The colour the lit dots show, the three low bytes of Color as red, green and blue.
    QColor ledColor() const;
    /// Sets Color to the colour value of the colour's red, green and blue (its alpha is
    /// not used). An invalid colour is refused with vantrel::kErrInvalidPropertyValue.
    void setLedColor(const QColor& color);

    /// The caption, the text to show (the control's name, "Display", at first). Small letters
    /// show as capitals, characters without a glyph as blanks. Assistive technology reads
    /// the whole caption, whatever part of it the cells show.
    QString Caption() const;
    /// Sets the caption and emits propertyChanged("Caption").
    /// Drawn at once; in scrolling mode from the current position, which a new caption
    /// does not reset.
    void setCaption(const QString& aCaption);

    /// The number of cells as decimal text, such as "26".
    QString Characters() const;
    /// Text holding a number of cells (a fraction goes to the nearest whole number,
    /// halves to the even one) that resizes the control to it. Refuses with
    /// vantrel::kErrTypeMismatch text that is no number, with vantrel::kErrOverflow a count
    /// beyond 16 bits or above 136 cells and with vantrel::kErrInvalidPropertyValue fewer
    /// than none. Emits propertyChanged("Characters"); nothing is redrawn.
    void setCharacters(const QString& aCharWidth);

    /// The scroll timer's interval in milliseconds. While scrolling a rate below 1 is
    /// taken as 1; while not, a negative rate is refused.
    std::int16_t ScrollRate() const;
    /// Sets the scroll timer's interval in milliseconds and emits
    /// propertyChanged("ScrollRate"); nothing is redrawn. A rate beyond 16 bits is refused
    /// with vantrel::kErrOverflow, and while not scrolling a negative rate with
    /// vantrel::kErrInvalidPropertyValue.
    void setScrollRate(int aInterval);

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
    /// skipped, and the rest of the set still is; each skipped value is reported through
    /// errorRaised, which is how a caller learns that the set was not read whole.
    void ReadProperties(const vantrel::PropertyBag& bag);
    /// Stores the cell count and colour only: caption, rate and scrolling are the host's
    /// to set at run time, so they are written as the control's name, 1 and off.
    /// The keys are "Characters" (10 is not stored), "Color" (255 is not stored), "Caption",
    /// "ScrollRate" and "Scroll".
    void WriteProperties(vantrel::PropertyBag& bag) const;
    ///@}

    /// The stored set as text (indented JSON), for hosts that keep it in a form file of
    /// their own.
    QByteArray StoredSet() const;
    /// Sizes the display from its current width, then reads the stored set from its text
    /// (see StoredSet) and draws. Text that holds no stored set is refused with
    /// vantrel::kErrInvalidPropertyValue and changes nothing.
    void setStoredSet(const QByteArray& text);

    /// The control's size in twips. A host sizes it through setWidthTwips, which applies
    /// the sizing rule: whole cells from the width, always 330 twips high.
    int widthTwips() const;
    /// The control's height in twips, always 330.
    int heightTwips() const;
    /// Sizes the control to the whole cells that fit the width in twips (6239 twips give
    /// 25 cells, 6000 twips wide) and 330 twips high. Nothing is redrawn.
    void setWidthTwips(int widthTwips);

    /// The size a layout gives the display at first: the cells its host asked for
    /// (Characters, setWidthTwips, InitProperties or the stored set), or else one cell per
    /// caption character, at least 10 and at most 136; 22 pixels high.
    QSize sizeHint() const override;
    /// One cell, 16 × 22 pixels: a layout shrinks the display no further.
    QSize minimumSizeHint() const override;

    /// picPalette, the glyphs recoloured in the display's colour, one 16-pixel cell each.
    const QImage& glyphPalette() const;

    /// \name Methods
    ///@{

    /// Rebuilds the palette in the colour's lit and unlit shades, then redraws.
    void RecolorPalette(std::int32_t aColor);
    /// Draws the cells that the caption, the mode and the position call for.
    /// Static, the caption from its start, cut or padded with blanks to the cells; scrolling,
    /// the cells' worth of the scroll text from the scroll position on.
    void RenderDisplay();
    /// Clears the surface and draws one opaque cell per character.
    void DrawCells(const QString& line);
    ///@}

Q_SIGNALS:
    /// A setter was given a value of the stored property name: "Color", "Caption",
    /// "Characters", "ScrollRate" or "Scroll"; a form editor marks the form changed. It
    /// comes for every call of the setter, whether or not the value changed.
    void propertyChanged(const QString& name);
    /// A value was refused or a step of reading a stored set skipped, with the error's
    /// number (such as vantrel::kErrOverflow) and what went wrong.
    void errorRaised(int number, const QString& description);
    /// The caption changed.
    void captionChanged(const QString& caption);
    /// The number of cells changed, by a setter, a stored set or a new width.
    void charactersChanged(const QString& characters);
    /// The colour value changed.
    void colorChanged(int color);
    /// The colour of the lit dots changed.
    void ledColorChanged(const QColor& color);
    /// The scroll timer's interval changed.
    void scrollRateChanged(int scrollRate);
    /// Scrolling was switched on or off.
    void scrollChanged(bool scroll);

protected:
    /// Paints the surface as last drawn; what lies outside it is black.
    void paintEvent(QPaintEvent* event) override;
    /// Applies the sizing rule to a size that a layout or the host set: whole cells from
    /// the width, 330 twips high. Nothing is redrawn.
    void resizeEvent(QResizeEvent* event) override;

private:
    /// What the display keeps for itself, which the library's own code reaches.
    friend class DisplayPrivate;

    std::unique_ptr<DisplayPrivate> d;
};

} // namespace marquee
