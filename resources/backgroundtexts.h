#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

// The main window's words: the background is drawn without them, and the window paints
// them over it in the user's language.
namespace artwork {

// The words in the order they are painted, from the title bar down to the status bar.
struct BackgroundTexts {
    QString windowTitle;  // the chat program's title bar
    QString creditLine;   // the yellow line under the title bar
    QString benchName;    // the chat's name beside the logo
    QString onlineStatus; // under the chat's name, with its green lamp
    QString invitation;   // under the status
    QString finderTitle;  // the pale title panel, under the maker's name
    QString forumName;    // the forum banner's headline
    QString forumTagline; // the forum banner's second line
    QString statusBar;    // the bottom strip
};

// Where one text is painted: laid out in its box by its alignment, or from an origin on
// its baseline. All of its ink stays inside its room.
struct TextPlace {
    QRect room;
    QRect box;
    Qt::Alignment alignment;
    std::optional<QPoint> origin;
    QFont font;
    QColor colour;
};

struct PlacedText {
    QString text;
    TextPlace place;
};

// Each text with its place, in painting order.
std::vector<PlacedText> placedTexts(const BackgroundTexts& texts);

void drawBackgroundText(QPainter& painter, const PlacedText& placed);
void drawBackgroundTexts(QPainter& painter, const BackgroundTexts& texts);

} // namespace artwork
