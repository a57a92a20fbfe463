#pragma once

#include "platform/colour.h"
#include "platform/picture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

// The steps that draw a button's face, kept instead of the face's pixels: the shared state
// picture, the bevel, the button's picture and the caption are painted straight onto the
// widget whenever it paints, and composed into an image only when someone asks for one.
// Replaying the steps gives the pixels that drawing them one after another on a kept image
// gave, at every size change on the way. Positions are in twips, as the face is laid out.
namespace button {

class VANTRELWIDGETS_PRIVATE_EXPORT FaceRecipe {
public:
    // Starts afresh at the size: the background colour with the picture at its top-left
    // corner. The picture is shared, not copied.
    void restart(QSize pixels, vantrel::PicturePtr picture);
    // Keeps what is drawn in the top-left part; new pixels take the background colour.
    void setSize(QSize pixels);
    QSize size() const { return m_size; }
    const vantrel::PicturePtr& picture() const { return m_picture; }

    void setBackColour(vantrel::ColourValue colour) { m_backColour = colour; }
    void setForeColour(vantrel::ColourValue colour) { m_foreColour = colour; }
    void setFont(const QFont& font) { m_font = font; }
    // The text position (CurrentX, CurrentY) in twips.
    void setCurrentPosition(QPointF twips) { m_current = twips; }

    // A one-pixel line in the drawing colour, from one end to the other, both included.
    void line(QPointF fromTwips, QPointF toTwips);
    // Prints the text with its top-left corner at the text position, in the font and
    // drawing colour, on a transparent background, with the characters at the underlined
    // positions underlined as Qt underlines a mnemonic.
    void print(const QString& text, const QList<qsizetype>& underlined = {});
    // Copies a rectangle of the source from its top-left corner to the pixel position,
    // unscaled, leaving out every pixel of the key colour.
    void copyKeyed(const QImage& source, QSize pixels, QPoint to, QRgb key);
    // Draws a rectangle of the source from its top-left corner at the pixel position,
    // unscaled, blended by its own transparency.
    void copyBlended(const QImage& source, QSize pixels, QPoint to);

    // Paints the face at the painter's origin. On a device with more pixels than logical
    // ones the face is enlarged without blending, and the caption printed last is printed
    // at the device's resolution, so it stays sharp.
    void paint(QPainter& painter) const;
    // The face in logical pixels; null before the first start.
    QImage image() const;

private:
    struct Step {
        enum Kind { Start, Resize, Line, Keyed, Text } kind = Start;
        QSize size{};
        vantrel::PicturePtr picture{};
        QColor colour{};
        QPoint from{};
        QPoint to{};
        QImage keyed{};
        QFont font{};
        QString text{};
        QList<qsizetype> underlined{};
    };
    // Plays the steps onto a painter of the face's logical pixels; captions at or after
    // sharpFrom are left out.
    void replay(QPainter& painter, size_t sharpFrom) const;
    // The first caption that is printed after the last size change.
    size_t firstSharpCaption() const;

    std::vector<Step> m_steps;
    QSize m_size;
    vantrel::PicturePtr m_picture;
    vantrel::ColourValue m_backColour = vantrel::kButtonFace;
    vantrel::ColourValue m_foreColour = vantrel::kButtonText;
    QFont m_font;
    QPointF m_current;
};

} // namespace button
