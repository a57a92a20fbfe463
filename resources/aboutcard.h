#pragma once

#include <QImage>
#include <QPainter>
#include <QStringList>

// The about window's credits card: a light-grey card with a slider phone, a logo badge,
// the maker's name, the product title and its version, and the credit lines.
namespace artwork {

inline constexpr int kAboutCardWidth = 400;
inline constexpr int kAboutCardHeight = 281;

// The card; its only pure black pixels sit in the phone's camera lens, where the
// translucent window lets the desktop show through.
// Drawn for a device pixel ratio, the black pixels covering the same logical pixels.
// The card holds the maker's name; the title and the credit lines are drawn over it in the
// user's language when the window paints.
QImage drawAboutCard(qreal ratio = 1.0);

// The card's words that speak the user's language: the product title with its version
// and the credit lines, at most 240 pixels wide in the card's type.
struct AboutCardTexts {
    QString title;
    QStringList credits;
};

// The room of the texts: the title is centred in its box, the credit lines start at its
// left and end before the card's darker edge.
inline constexpr int kAboutTitleWidth = 240;
inline constexpr int kAboutCreditWidth = kAboutCardWidth - 140 - 6;
QFont aboutTitleFont();
QFont aboutCreditFont();

// Draws the title and the credit lines at their places on the card.
void drawAboutCardTexts(QPainter& painter, const AboutCardTexts& texts);

} // namespace artwork
