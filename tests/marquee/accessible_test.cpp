/*
 * Checks through Qt's accessibility interface that a marquee display reports itself as static
 * text, named by its full caption. The name must hold whatever slice the cells show, whether
 * stepped by hand or scrolled by the timer. Each test queries the interface once and reads the
 * name again after later changes, so the name must follow the current caption, not one taken at
 * query time.
 */
#include "marquee/display.h"
#include "marquee/display_p.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Whatever part of the caption the cells show, the display is named by all of it.
TEST(AccessibleDisplay, IsStaticTextNamedByItsWholeCaption)
{
    marquee::Display display;
    display.setCharacters(QStringLiteral("5"));
    display.setCaption(QStringLiteral("Keypad IC finder"));
    display.setScroll(true);
    // Eight steps move the scroll to position 9, which puts the caption's first character at cell
    // 5 − 8 = −3. The five cells then show characters 3 to 7, "pad I", not "Keypa".
    for (int step = 0; step < 8; ++step)
        marquee::scrollStep(display);
    ASSERT_NE(marquee::shownText(display), display.Caption().left(5));

    QAccessible::setActive(true);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&display);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->role(), QAccessible::StaticText);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Keypad IC finder"));

    display.setCaption(QStringLiteral("X"));
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("X"));
}

// While the scroll timer moves the caption through the cells, the name stays the whole
// caption.
TEST(AccessibleDisplay, KeepsItsWholeNameWhileTheTimerScrolls)
{
    QAccessible::setActive(true);
    marquee::Display display;
    display.setCharacters(QStringLiteral("4"));
    display.setCaption(QStringLiteral("Credits line"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&display);
    ASSERT_NE(text, nullptr);

    display.setScrollRate(1);
    display.setScroll(true);
    QElapsedTimer waited;
    waited.start();
    // The loop ends at position 6 or after 5000 ms, whichever comes first, and the name is checked
    // after every event pass in between.
    while (marquee::scrollPosition(display) < 6 && waited.elapsed() < 5000) {
        QCoreApplication::processEvents();
        EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Credits line"));
    }
    display.setScroll(false);
    EXPECT_GE(marquee::scrollPosition(display), 6) << "the timer scrolled";
}

} // namespace
