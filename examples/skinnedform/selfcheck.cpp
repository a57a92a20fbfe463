/*
 * Checks the example window without a user: shows it, flushes pending events and compares each
 * button's shown top rows with its normal picture. It then sends a synthetic click to the first
 * button, checks the press count, prints three yes/no lines and returns 0 only when all three
 * hold.
 */
#include "selfcheck.h"

#include "window.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <VantrelWidgets/ctlbutton.h>
#include <cstdio>

namespace {

// The button's top rows on screen are the top rows of its normal-state picture: the
// caption is drawn lower down, over the middle of the skin.
bool showsItsNormalPicture(ctlButton& button)
{
    const auto& picture = button.PicState1();
    // A missing or empty picture counts as not shown.
    if (!picture || picture->isEmpty())
        return false;
    // Both images go to RGB32, so their pixels compare regardless of their source formats.
    const QImage skin = picture->image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != skin.size())
        return false;
    // Every pixel of the three rows must match; a single difference fails.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < skin.width(); ++x)
            if (shown.pixel(x, y) != skin.pixel(x, y))
                return false;
    return true;
}

void click(QWidget& widget)
{
    const QPointF centre = QRectF(widget.rect()).center();
    // Sends a press and then a release at the centre, holding the left button only during the
    // press; both are delivered synchronously.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, centre, widget.mapToGlobal(centre), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }
}

} // namespace

int selfCheck(const QString& themeFile)
{
    Window window(themeFile);
    window.show();
    QCoreApplication::processEvents();
    const bool styled = showsItsNormalPicture(window.styledButton());
    click(window.styledButton());
    const bool clicked = window.presses() == 1;
    ctlButton& quit = window.quitButton();
    const bool themed = window.themed() && quit.width() >= quit.minimumSizeHint().width() &&
                        showsItsNormalPicture(quit);
    std::printf("styled face shown: %s\nclick reached the slot: %s\n"
                "theme style shown at the layout's size: %s\n",
                styled ? "yes" : "no", clicked ? "yes" : "no", themed ? "yes" : "no");
    return styled && clicked && themed ? 0 : 1;
}
