/*
 * Checks the drawn artwork against the catalogue and against itself. The IC pictures must list
 * each group's members and fit their frame, and the supplied files must equal what the painters
 * draw. The background's strips, painted parts and text rooms must line up without overlapping,
 * and the about card and hand cursor must keep their sizes and marked pixels. The ArtworkForRatios
 * tests repeat these checks for pictures drawn at higher device-pixel ratios. They compare sizes,
 * lettering detail, the cursor's hot spot and the card's see-through pixels with the ratio-1
 * versions.
 */
#include "catalogue/catalogue.h"
#include "resources/aboutcard.h"
#include "resources/artwork.h"
#include "resources/background.h"
#include "resources/backgroundtexts.h"
#include "resources/handcursor.h"
#include "resources/icpicture.h"
#include "support/devicepixels.h"

#include <QFontMetrics>
#include <QtMath>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// Rebuilds a group's member list as one slash-joined string, the text the member-list layout must
// reproduce when its lines are put back together; members 1110 and 1200 give "1110/1200".
QString joinedMembers(const app::IcGroup& group)
{
    QStringList models;
    for (const std::string_view model : group.members)
        models << QString::fromLatin1(model.data(), static_cast<qsizetype>(model.size()));
    return models.join(QLatin1Char('/'));
}

TEST(IcPicture, ListsExactlyItsGroupsMembersAndFits)
{
    const QRect picture(0, 0, artwork::kIcPictureWidth, artwork::kIcPictureHeight);
    for (const app::IcGroup& group : app::icGroups()) {
        SCOPED_TRACE(group.number);
        const artwork::MemberListLayout layout = artwork::layoutMemberList(group);
        // Joining the lines with nothing between them must give back the slash-joined list, so the
        // layout may only split the text, never drop, reorder or add characters.
        EXPECT_EQ(layout.lines.join(QString()), joinedMembers(group));
        // Every line but the last ends in a slash, so breaks fall only after a separator and no
        // model name is split across two lines.
        for (qsizetype i = 0; i + 1 < layout.lines.size(); ++i)
            EXPECT_TRUE(layout.lines[i].endsWith(QLatin1Char('/'))) << "broken inside a model";
        // The drawn text stays inside the layout's area, and that area keeps a 4-pixel margin on
        // every side of the picture.
        EXPECT_TRUE(layout.area.contains(layout.usedRect()));
        EXPECT_TRUE(picture.adjusted(4, 4, -4, -4).contains(layout.area));
        // A line height of 9 pixels is the floor, however long the member list is.
        EXPECT_GE(QFontMetrics(layout.font).height(), 9) << "too small to read";
    }
}

TEST(IcPicture, IsA24BitPictureOnTheGreenGreyGroundInsideADarkerFrame)
{
    // Index 1 is the second group; any group's picture shares the same ground and frame.
    const QImage image = artwork::drawIcPicture(app::icGroups()[1]);
    EXPECT_EQ(image.size(), QSize(416, 154));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    // Near the bottom-right corner the ground colour shows, while the left edge at mid-height is
    // darker than that ground, which is the frame.
    EXPECT_EQ(image.pixel(400, 140), qRgb(200, 228, 220));
    EXPECT_LT(qGray(image.pixel(0, 77)), qGray(qRgb(200, 228, 220)));
}

TEST(SuppliedArtwork, MatchesWhatThePaintersDrawAndHasTheDescribedSizes)
{
    for (const app::IcGroup& group : app::icGroups()) {
        const QImage supplied = artwork::image(artwork::icPictureFile(group.number));
        // Supplied files may be stored in another format, so they are converted to RGB888 before
        // the pixel-for-pixel comparison with the painter's output.
        EXPECT_EQ(supplied.convertToFormat(QImage::Format_RGB888), artwork::drawIcPicture(group))
            << group.number;
    }
    EXPECT_EQ(artwork::image(QString::fromLatin1(artwork::kBackgroundFile)).size(),
              QSize(445, 569));
    EXPECT_EQ(artwork::image(QString::fromLatin1(artwork::kAboutCardFile)).size(), QSize(400, 281));
    for (const int size : artwork::kIconSizes)
        EXPECT_EQ(artwork::image(artwork::iconFile(size)).size(), QSize(size, size));
    // A name that is not among the resources yields a null image rather than an error.
    EXPECT_TRUE(artwork::image(QStringLiteral("missing.png")).isNull());
}

TEST(HandCursor, PointsWithTheFingerTipAtTheHotSpot)
{
    const QImage cursor = artwork::drawHandCursor();
    EXPECT_EQ(cursor.size(), QSize(32, 32));
    const QPoint tip = artwork::kHandCursorHotSpot;
    // With the hot spot at (12,1), the pixel above it is in row 0; the tip is opaque and that
    // pixel is transparent, so the tip is the top of the hand in its column.
    EXPECT_EQ(tip, QPoint(12, 1));
    EXPECT_EQ(qAlpha(cursor.pixel(tip)), 255);
    EXPECT_EQ(qAlpha(cursor.pixel(tip.x(), 0)), 0) << "nothing above the tip";
    // The bottom-left corner is transparent, so the hand does not fill the whole 32 by 32 square.
    EXPECT_EQ(qAlpha(cursor.pixel(0, 31)), 0);
}

TEST(Background, StripsRunTopToBottomInTheDescribedOrder)
{
    const std::vector<std::string> order{"title",       "credits",     "logo panel", "tabs",
                                         "input bar",   "title panel", "button bar", "forum banner",
                                         "marquee bar", "bottom"};
    const auto& strips = artwork::backgroundStrips();
    ASSERT_EQ(strips.size(), order.size());
    // Each strip must begin where the previous one ended, starting at 0, so the strips tile the
    // background with no gap or overlap and the last bottom equals the background height.
    int top = 0;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        EXPECT_EQ(strips[i].name, order[i]);
        EXPECT_EQ(strips[i].top, top);
        EXPECT_LT(strips[i].top, strips[i].bottom);
        top = strips[i].bottom;
    }
    EXPECT_EQ(top, artwork::kBackgroundHeight);
}

TEST(Background, EveryPaintedPartLiesInsideItsStrip)
{
    using namespace artwork::painted;
    const std::vector<std::pair<std::string, QRect>> parts{{"title", kMinimiseGlyph},
                                                           {"title", kMaximiseGlyph},
                                                           {"title", kCloseGlyph},
                                                           {"logo panel", kLogo},
                                                           {"tabs", kLeftTab},
                                                           {"tabs", kRightTab},
                                                           {"input bar", kInputField},
                                                           {"title panel", kTitlePanel},
                                                           {"button bar", kSendField},
                                                           {"button bar", kDropDown},
                                                           {"forum banner", kForumBanner},
                                                           {"marquee bar", kMarqueeWell}};
    for (const auto& [stripName, part] : parts) {
        SCOPED_TRACE(stripName);
        // A part tied to a strip name that does not exist would otherwise pass unchecked, so a
        // match is recorded and required after the loop.
        bool found = false;
        for (const artwork::BackgroundStrip& strip : artwork::backgroundStrips()) {
            if (strip.name != stripName)
                continue;
            found = true;
            EXPECT_GE(part.top(), strip.top);
            // Strip bottoms are exclusive, as the tiling test shows, and QRect::bottom() is the
            // last row inside the part. A strip from 0 to 20 therefore accepts a part whose last
            // row is 19.
            EXPECT_LT(part.bottom(), strip.bottom);
        }
        EXPECT_TRUE(found);
        // Parts must also fit the 443 by 568 window rectangle, which is smaller than the 445 by
        // 569 background.
        EXPECT_TRUE(QRect(0, 0, 443, 568).contains(part)) << "outside the window";
    }
}

// The rooms of the painted words keep clear of each other and of the painted faces under
// the buttons, the logo, the tabs, the fields and the marquee, inside the window and each
// inside one strip. The title panel and the forum banner hold words of their own.
TEST(BackgroundTexts, RoomsLieApartInsideTheWindowAndOneStripEach)
{
    using namespace artwork::painted;
    std::vector<QRect> taken{kMinimiseGlyph, kMaximiseGlyph, kCloseGlyph, kLogo,     kLeftTab,
                             kRightTab,      kInputField,    kSendField,  kDropDown, kMarqueeWell};
    // Each placed text's room is checked in the order placedTexts returns them.
    const std::vector<artwork::PlacedText> placed = artwork::placedTexts({});
    for (const artwork::PlacedText& text : placed) {
        const QRect room = text.place.room;
        SCOPED_TRACE(std::to_string(room.x()) + "," + std::to_string(room.y()));
        EXPECT_TRUE(QRect(0, 0, 443, 568).contains(room)) << "outside the window";
        for (const QRect& other : taken)
            EXPECT_FALSE(room.intersects(other));
        // Each checked room joins the taken list, so every later room is also tested against all
        // earlier ones.
        taken.push_back(room);
        const auto strips = artwork::backgroundStrips();
        // Each strip is widened to the full 445-pixel width, so the count is how many strips the
        // room's rows reach. A count of exactly one means the room does not straddle a strip
        // boundary.
        EXPECT_EQ(std::count_if(strips.begin(), strips.end(),
                                [&](const artwork::BackgroundStrip& strip) {
                                    return room.intersects(
                                        QRect(0, strip.top, 445, strip.bottom - strip.top));
                                }),
                  1);
    }
}

TEST(AboutCard, HasOnlyAHandfulOfPureBlackPixelsAllInsideThePhone)
{
    const QImage card = artwork::drawAboutCard();
    EXPECT_EQ(card.size(), QSize(400, 281));
    EXPECT_EQ(card.format(), QImage::Format_RGB888);
    // Pure black pixels are counted over the whole card. Between 1 and 16 may occur, and each must
    // lie left of column 130.
    int black = 0;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            if (card.pixel(x, y) != qRgb(0, 0, 0))
                continue;
            ++black;
            EXPECT_LT(x, 130) << "a hole outside the phone at " << x << "," << y;
        }
    }
    EXPECT_GT(black, 0);
    EXPECT_LE(black, 16);
}

// The pictures drawn for screens of more device pixels, each with where its type lies.
struct DrawnPicture {
    // Resource name handed to artwork::image.
    const char* file;
    // Size in logical pixels; the picture drawn for ratio r is this size times r, rounded up.
    QSize logical;
    // Logical rectangle holding the picture's lettering, scaled by the ratio to find the same
    // lettering in device pixels.
    QRect text;
};
const DrawnPicture kDrawnPictures[] = {
    {artwork::kBackgroundFile, {445, 569}, artwork::painted::kTitlePanel},
    {artwork::kAboutCardFile, {400, 281}, {140, 62, 240, 52}},
    {"ic1.png", {416, 154}, {0, 6, 416, 32}},
    {"ic4.png", {416, 154}, {0, 6, 416, 32}},
};

TEST(ArtworkForRatios, IsSuppliedAtEachRatioWithTheSameLogicalSize)
{
    for (const DrawnPicture& picture : kDrawnPictures) {
        for (const qreal ratio : artwork::kDrawnRatios) {
            SCOPED_TRACE(std::string(picture.file) + " at " + std::to_string(ratio));
            const QImage drawn = artwork::image(QString::fromLatin1(picture.file), ratio);
            // Sizes round up: at ratio 1.5 the 445 by 569 background gives 667.5 by 853.5, which
            // becomes 668 by 854.
            EXPECT_EQ(drawn.size(), QSize(qCeil(picture.logical.width() * ratio),
                                          qCeil(picture.logical.height() * ratio)));
            EXPECT_EQ(drawn.devicePixelRatio(), ratio);
        }
    }
}

// At ratio 2 the type ("NOKIA", the IC marking, the background's title) has detail finer
// than a logical pixel; at ratio 1 the pictures are the ones the window always had.
TEST(ArtworkForRatios, DrawsTypeAtTheDevicesResolution)
{
    for (const DrawnPicture& picture : kDrawnPictures) {
        SCOPED_TRACE(picture.file);
        const QImage drawn = artwork::image(QString::fromLatin1(picture.file), 2.0);
        // Both the corner and the size of the text rectangle are doubled to land on the same
        // lettering in device pixels.
        EXPECT_TRUE(hasDetailFinerThanBlocks(
            drawn, 2, QRect(picture.text.topLeft() * 2, picture.text.size() * 2)));
        // At ratio 1 the result must equal the lookup with no ratio given, so a ratio-1 screen
        // sees exactly the earlier pictures.
        EXPECT_EQ(artwork::image(QString::fromLatin1(picture.file), 1.0),
                  artwork::image(QString::fromLatin1(picture.file)));
    }
}

TEST(ArtworkForRatios, AScreenGetsTheNearestRatioNotBelowItsOwn)
{
    // Each pair is a screen's ratio and the ratio of the picture it gets. 1.25 rounds up to 1.5
    // and 1.75 to 2, anything at or below 1 takes 1, and 3 falls back to 2, the highest drawn.
    const std::pair<qreal, qreal> cases[] = {{0.5, 1.0}, {1.0, 1.0},  {1.25, 1.5},
                                             {1.5, 1.5}, {1.75, 2.0}, {3.0, 2.0}};
    for (const auto& [screen, drawnFor] : cases)
        EXPECT_EQ(artwork::image(artwork::icPictureFile(3), screen).devicePixelRatio(), drawnFor)
            << screen;
    EXPECT_EQ(artwork::ratioFile(QStringLiteral("background.bmp"), 2.0),
              QStringLiteral("background@2x.png"));
    EXPECT_EQ(artwork::ratioFile(QStringLiteral("ic1.png"), 1.5), QStringLiteral("ic1@1.5x.png"));
}

// The see-through pixels cover the same logical pixels at every ratio, so that the window's
// mask, made from the picture of ratio 1, fits the card that is painted.
TEST(ArtworkForRatios, TheAboutCardsBlackPixelsStayInPlace)
{
    const QImage atOne = artwork::drawAboutCard();
    const QImage atTwo = artwork::drawAboutCard(2.0);
    // Device pixel (x,y) at ratio 2 lies in logical pixel (x/2, y/2). Black must therefore fill
    // exactly the 2 by 2 blocks over black ratio-1 pixels; device pixels (10,6) to (11,7) all
    // follow logical (5,3). ASSERT stops at the first mismatch rather than reporting thousands.
    for (int y = 0; y < atTwo.height(); ++y)
        for (int x = 0; x < atTwo.width(); ++x)
            ASSERT_EQ(atTwo.pixel(x, y) == qRgb(0, 0, 0),
                      atOne.pixel(x / 2, y / 2) == qRgb(0, 0, 0))
                << x << "," << y;
}

TEST(ArtworkForRatios, TheHandPointsFromTheSameHotSpot)
{
    const QImage cursor = artwork::drawHandCursor(2.0);
    EXPECT_EQ(cursor.size(), QSize(64, 64));
    // The hot spot is kept in logical pixels, so at ratio 2 the tip is looked for at (24,2).
    const QPoint tip = artwork::kHandCursorHotSpot * 2;
    EXPECT_EQ(qAlpha(cursor.pixel(tip)), 255);
    EXPECT_EQ(qAlpha(cursor.pixel(tip.x(), 0)), 0) << "nothing above the tip";
}

} // namespace
