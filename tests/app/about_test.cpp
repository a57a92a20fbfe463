#include "app/about.h"
#include "button/ctlbutton.h"
#include "finderwindow.h"
#include "desktop/urlopener.h"
#include "resources/artwork.h"
#include "support/queuedinput.h"

#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kCardAlpha = 200;

// Whether the card shows at 200/255: by the window's opacity, or, where the platform's
// windows have none, painted with that alpha on a translucent window.
void expectTranslucent(app::about& window)
{
    if (!window.testAttribute(Qt::WA_TranslucentBackground)) {
        EXPECT_NEAR(window.windowOpacity(), kCardAlpha / 255.0, 0.01);
        return;
    }
    EXPECT_EQ(window.windowOpacity(), 1.0) << "no opacity asked of a platform without it";
    const QImage painted = window.grab().toImage();
    EXPECT_NEAR(qAlpha(painted.pixel(200, 140)), kCardAlpha, 1);
}

app::about* aboutWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<app::about*>(window))
            return found;
    }
    return nullptr;
}

// Clicks About and runs the check once the about window is up; the check must close it.
// The button pumps events while it is pressed, so the check waits for the window rather
// than for the next pass of the event loop.
class AboutFromTheFinder : public FinderWindow {
protected:
    void whileOpen(const std::function<void(app::about&)>& check)
    {
        bool checked = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            app::about* window = aboutWindow();
            if (!window || !window->isVisible())
                return;
            poll.stop();
            checked = true;
            check(*window);
            if (window->isVisible())
                window->close(); // never leave the test stuck in the modal loop
        });
        poll.start();
        click("ctlButton2");
        poll.stop();
        EXPECT_TRUE(checked);
    }
};

TEST_F(AboutFromTheFinder, IsModalAndClosesOnAClick)
{
    std::vector<QUrl> opened;
    const desktop::UrlOpener previous =
        desktop::setUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    whileOpen([&](app::about& window) {
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
        click("Label1");
        click("ctlButton1");
        typeIntoWindow(QStringLiteral("6220"));
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(shownPictures(), kNoPicture);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(390, 270));
        EXPECT_FALSE(window.isVisible());
    });
    desktop::setUrlOpener(previous);
    EXPECT_FALSE(aboutWindow()->isVisible());
    typeIntoModelBox(QStringLiteral("6220"));
    EXPECT_EQ(shownPictures(), kPicture3) << "the main window takes input again";
}

TEST_F(AboutFromTheFinder, KeysDoNothingAndTheSameWindowComesBack)
{
    app::about* first = nullptr;
    whileOpen([&](app::about& window) {
        first = &window;
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_F4})
            QTest::keyClick(window.windowHandle(), key);
        EXPECT_TRUE(window.isVisible());
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(200, 140));
        EXPECT_FALSE(window.isVisible());
    });
    whileOpen([&](app::about& window) {
        EXPECT_EQ(&window, first);
        expectTranslucent(window);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(window.isVisible());
    });
}

// A double click on About: the first click opens the card. The second click's press
// either reaches the main window before the card is up (and is blocked there, as the card
// is modal), or lands on the card, which the desktop may have put under the pointer by
// then; either way the card opens once and stays until a click on it.
class DoubleClickOnAbout : public AboutFromTheFinder, public ::testing::WithParamInterface<bool> {};

TEST_P(DoubleClickOnAbout, OpensTheCardOnceAndAClickOnTheCardClosesIt)
{
    const bool secondClickOnTheCard = GetParam();
    // Qt 6.11 no longer makes a double click of two clicks on two windows: the card takes
    // the second click as a click of its own and closes at once.
    if (secondClickOnTheCard && QT_VERSION >= QT_VERSION_CHECK(6, 11, 0))
        GTEST_SKIP() << "on Qt 6.11 the second click closes the card (a known fault)";
    const ulong first = ulong{1} << 30; // ms; the second click follows 100 ms later
    const QWidget* aboutButton = control("ctlButton2");
    const QPoint onAbout = aboutButton->mapTo(form.get(), aboutButton->rect().center());
    int aboutClicks = 0;
    QObject::connect(control<ctlButton>("ctlButton2"), &ctlButton::Click, [&] { ++aboutClicks; });

    int opened = 0;
    bool wasOpen = false;
    bool closedByACardClick = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        app::about* window = aboutWindow();
        const bool open = window && window->isVisible();
        if (open && !wasOpen) {
            ++opened;
            if (secondClickOnTheCard)
                queuedinput::click(window->windowHandle(),
                                   window->mapFromGlobal(form->mapToGlobal(onAbout)), first + 100);
        } else if (open && !closedByACardClick && queuedinput::allHandled()) {
            // Still open after the double click was handled: a click of its own closes it.
            closedByACardClick = true;
            queuedinput::click(window->windowHandle(), QPoint(20, 20), first + 2000);
        }
        wasOpen = open;
    });
    poll.start();
    queuedinput::click(form->windowHandle(), onAbout, first);
    if (!secondClickOnTheCard)
        queuedinput::click(form->windowHandle(), onAbout, first + 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened > 0 && !wasOpen; }, 5000));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    poll.stop();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(aboutClicks, 1);
    EXPECT_TRUE(closedByACardClick) << "the double click closed the card";
    ASSERT_NE(aboutWindow(), nullptr);
    EXPECT_FALSE(aboutWindow()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(SecondClick, DoubleClickOnAbout, ::testing::Values(false, true),
                         [](const auto& p) {
                             return std::string(p.param ? "OnTheCard" : "OnTheBlockedWindow");
                         });

class TranslucentAbout : public ::testing::TestWithParam<desktop::Translucency> {};

TEST_P(TranslucentAbout, IsABorderlessCentredCardSeeThroughAtItsBlackPixels)
{
    app::about window(GetParam());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(400, 280));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Form2"));
    EXPECT_EQ(window.frameGeometry().center(), window.screen()->geometry().center());
    EXPECT_EQ(window.testAttribute(Qt::WA_TranslucentBackground),
              GetParam() == desktop::Translucency::PaintedAlpha);
    expectTranslucent(window);

    const QImage card = artwork::image(QString::fromLatin1(artwork::kAboutCardFile));
    const QRegion mask = window.mask();
    int holes = 0;
    int wrong = 0;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            const bool black = card.pixel(x, y) == qRgb(0, 0, 0);
            holes += black ? 1 : 0;
            wrong += mask.contains(QPoint(x, y)) == black ? 1 : 0;
        }
    }
    EXPECT_GT(holes, 0);
    EXPECT_EQ(wrong, 0) << "pixels where the mask disagrees with the card's black pixels";
}

INSTANTIATE_TEST_SUITE_P(Platforms, TranslucentAbout,
                         ::testing::Values(desktop::Translucency::WindowOpacity,
                                           desktop::Translucency::PaintedAlpha),
                         [](const auto& p) {
                             return std::string(p.param == desktop::Translucency::WindowOpacity
                                                    ? "WindowOpacity"
                                                    : "PaintedAlpha");
                         });

// The window is translucent and shaped before it is first shown: its native window has the
// opacity from the moment it is made, before any compositor can see it mapped.
TEST(About, IsLayeredBeforeItsNativeWindowExists)
{
    app::about window(desktop::Translucency::WindowOpacity);
    EXPECT_FALSE(window.testAttribute(Qt::WA_WState_Created));
    EXPECT_NEAR(window.windowOpacity(), kCardAlpha / 255.0, 0.01);
    EXPECT_FALSE(window.mask().isEmpty());

    window.winId();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_NEAR(window.windowHandle()->opacity(), kCardAlpha / 255.0, 0.01);
    EXPECT_FALSE(window.isVisible());
}

// Painted with alpha, every pixel of the card but the key colour is the card's colour at
// 200/255, ready for the desktop to lay over what lies beneath.
TEST(About, PaintsTheWholeCardAtItsAlphaWhereWindowsHaveNoOpacity)
{
    app::about window(desktop::Translucency::PaintedAlpha);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage painted =
        window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage card =
        app::about::withTexts(artwork::image(QString::fromLatin1(artwork::kAboutCardFile)));
    int wrong = 0;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            const QRgb expected = card.pixel(x, y);
            if (expected == qRgb(0, 0, 0))
                continue;
            const QRgb shown = painted.pixel(x, y);
            const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
            wrong += near(qAlpha(shown), kCardAlpha) &&
                             near(qRed(shown), qRed(expected) * kCardAlpha / 255) &&
                             near(qGreen(shown), qGreen(expected) * kCardAlpha / 255) &&
                             near(qBlue(shown), qBlue(expected) * kCardAlpha / 255)
                         ? 0
                         : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(About, TranslucencyFollowsWhatThePlatformsWindowsCanDo)
{
    struct Case {
        const char16_t* platform;
        desktop::Translucency translucency;
    };
    for (const Case c : {Case{u"xcb", desktop::Translucency::WindowOpacity},
                         {u"windows", desktop::Translucency::WindowOpacity},
                         {u"cocoa", desktop::Translucency::WindowOpacity},
                         {u"wayland", desktop::Translucency::PaintedAlpha},
                         {u"wayland-egl", desktop::Translucency::PaintedAlpha}}) {
        EXPECT_EQ(desktop::translucencyOf(c.platform), c.translucency)
            << QString::fromUtf16(c.platform).toStdString();
    }
}

} // namespace
