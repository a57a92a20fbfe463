#pragma once

#include "platform/colour.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QSize>
#include <QString>

// The button's caption label, demo_caption: the caption, its font and the button's two
// colours, and the caption's extent in that font. It is no widget: the face prints the
// caption itself, and nothing shows or lays out the label.
//
// Extents are in twips, as the face layout works in twips, and are measured as the face
// prints: on an image, whose pixels are the fixed 15 twips whatever the screen's own
// resolution. The metrics are made once per font and every extent is kept until the font
// changes, since a face is laid out on every draw and measures the same tails each time.
class VANTRELWIDGETS_PRIVATE_EXPORT CaptionLabel {
public:
    // The design values: caption "Button" in the design font, the desktop's button colours.
    CaptionLabel();

    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

    const QFont& font() const { return m_font; }
    void setFont(const QFont& font);

    // The extent the text has in the label's font, in twips.
    QSize extentTwips(const QString& text) const;

    vantrel::ColourValue backColour() const { return m_backColour; }
    void setBackColour(vantrel::ColourValue colour) { m_backColour = colour; }
    vantrel::ColourValue foreColour() const { return m_foreColour; }
    void setForeColour(vantrel::ColourValue colour) { m_foreColour = colour; }

    // The design font: Tahoma 8.25 pt regular (the desktop substitutes a font where Tahoma
    // is not installed).
    static QFont designFont();

private:
    QString m_text = QStringLiteral("Button");
    QFont m_font;
    QFontMetrics m_metrics;
    mutable QHash<QString, QSize> m_extents;
    vantrel::ColourValue m_backColour = vantrel::kButtonFace;
    vantrel::ColourValue m_foreColour = vantrel::kButtonText;
};
