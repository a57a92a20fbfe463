#include "resources/backgroundtexts.h"

#include "resources/artworkfont.h"

namespace artwork {
namespace {

QFont sans(int pixels, bool bold = false)
{
    return artworkFont(QString::fromLatin1(kSans), pixels, bold);
}

QFont rounded(int pixels)
{
    return artworkFont(QString::fromLatin1(kRounded), pixels, true);
}

constexpr Qt::Alignment kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;

// Laid out in the room itself.
TextPlace aligned(QRect room, Qt::Alignment alignment, QFont font, QColor colour)
{
    return {room, room, alignment, std::nullopt, std::move(font), colour};
}

TextPlace alignedInBox(QRect room, QRect box, Qt::Alignment alignment, QFont font, QColor colour)
{
    return {room, box, alignment, std::nullopt, std::move(font), colour};
}

TextPlace onBaseline(QRect room, QPoint origin, QFont font, QColor colour)
{
    return {room, {}, Qt::AlignLeft, origin, std::move(font), colour};
}

// The lines beside the logo start a little right of it and may run up to the window's
// right edge, two pixels clear of it; a glyph's ink may reach a pixel or two left of where
// its line starts.
constexpr int kBesideLogoLeft = 150;
constexpr int kBesideLogoRoomLeft = 144;
constexpr int kBesideLogoRoomWidth = 443 - 2 - kBesideLogoRoomLeft;

// The forum banner's lines are centred on the banner, and stay between the two phones
// drawn at its ends and inside its frame.
constexpr int kBetweenPhonesLeft = 58;
constexpr int kBetweenPhonesWidth = 325;
constexpr int kBannerLeft = 16;
constexpr int kBannerWidth = 409;

} // namespace

// The fonts are made on each call: a font needs the application's font database.
std::vector<PlacedText> placedTexts(const BackgroundTexts& texts)
{
    const QColor yellow(255, 214, 40);
    const QColor grey(150, 150, 156);
    const auto besideLogo = [](int top, int height) {
        return QRect(kBesideLogoRoomLeft, top, kBesideLogoRoomWidth, height);
    };
    const auto betweenPhones = [](int top, int height) {
        return QRect(kBetweenPhonesLeft, top, kBetweenPhonesWidth, height);
    };
    return {
        // Left of the painted window buttons.
        {texts.windowTitle,
         aligned({32, 0, 316, 32}, kLeftMiddle, sans(12, true), QColor(200, 200, 204))},
        {texts.creditLine, aligned({12, 32, 421, 20}, kLeftMiddle, sans(11, true), yellow)},
        {texts.benchName,
         onBaseline(besideLogo(64, 34), {kBesideLogoLeft, 92}, rounded(20), QColor(235, 235, 235))},
        {texts.onlineStatus,
         onBaseline(besideLogo(100, 16), {kBesideLogoLeft, 112}, sans(11), QColor(120, 200, 120))},
        {texts.invitation, onBaseline(besideLogo(118, 16), {kBesideLogoLeft, 130}, sans(11), grey)},
        // Under the maker's name on the title panel.
        {texts.finderTitle,
         aligned({14, 302, 421, 44}, Qt::AlignCenter, sans(30, true), QColor(40, 104, 200))},
        {texts.forumName, alignedInBox(betweenPhones(432, 32), {kBannerLeft, 434, kBannerWidth, 30},
                                       Qt::AlignCenter, rounded(22), QColor(255, 255, 255))},
        {texts.forumTagline,
         alignedInBox(betweenPhones(464, 20), {kBannerLeft, 464, kBannerWidth, 20}, Qt::AlignCenter,
                      sans(11, true), yellow)},
        // Left of the resize grip.
        {texts.statusBar, aligned({12, 544, 410, 24}, kLeftMiddle, sans(10), grey)},
    };
}

void drawBackgroundText(QPainter& painter, const PlacedText& placed)
{
    const TextPlace& place = placed.place;
    painter.setFont(place.font);
    painter.setPen(place.colour);
    if (place.origin)
        painter.drawText(*place.origin, placed.text);
    else
        painter.drawText(place.box, int(place.alignment), placed.text);
}

void drawBackgroundTexts(QPainter& painter, const BackgroundTexts& texts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PlacedText& placed : placedTexts(texts))
        drawBackgroundText(painter, placed);
    painter.restore();
}

} // namespace artwork
