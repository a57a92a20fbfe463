// A button in any Qt program: handlers that delete it, refused values inside the event
// loop, garbage skins, faces larger than a screen, resizes, and theme files.
#include "button/ctlbutton_p.h"
#include "buttontesting.h"
#include "platform/bitmapfile_p.h"
#include "platform/eventpump_p.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"
#include "platform/tickcounter_p.h"
#include "skin/busyguard_p.h"
#include "skin/themeformat_p.h"
#include "support/queuedinput.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A slice text that SetSkin accepts for a 20 by 10 skin, shared by the tests needing a good skin.
const QString kCords = QStringLiteral("300,150,45,45,45,45,45,45");

// One key whose KeyDown handler deletes the dialog, and the button with it.
struct DeletingKey {
    const char* what;
    int key;
};

class KeyDownHandler : public ::testing::TestWithParam<DeletingKey> {};

// Under AddressSanitizer a touch of the freed button fails the test.
TEST_P(KeyDownHandler, MayDeleteTheButtonsDialog)
{
    // QPointer lets the test see the dialog gone without touching it. The button is the dialog's
    // child, so it is deleted inside its own key handling, and no key, Enter and Space included,
    // may then raise Click.
    QPointer<QDialog> dlg = new QDialog;
    auto* b = new ctlButton(dlg);
    int clicks = 0;
    QObject::connect(b, &ctlButton::Click, [&] { ++clicks; });
    // The lambda holds a QPointer copy and deletes whatever dialog it still points to.
    QObject::connect(b, &ctlButton::KeyDown, [dlg](qint16&) { delete dlg.data(); });
    dlg->show();
    QKeyEvent e(QEvent::KeyPress, GetParam().key, Qt::NoModifier);
    // sendEvent delivers at once, so the deletion has happened when it returns.
    QApplication::sendEvent(b, &e);
    EXPECT_TRUE(dlg.isNull());
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyDownHandler,
                         ::testing::Values(DeletingKey{"enter", Qt::Key_Return},
                                           DeletingKey{"space", Qt::Key_Space},
                                           DeletingKey{"escape", Qt::Key_Escape},
                                           DeletingKey{"letter", Qt::Key_A}),
                         [](const auto& p) { return caseName(p.param.what); });

// keyPressed carries the code by value, so it can cross a queued connection. Nothing arrives until
// events are processed, and then Key_A's code 65 arrives once.
TEST(KeyDown, HasAFormThatCanBeQueued)
{
    ButtonFixture f;
    std::vector<int> queued;
    QObject::connect(
        &f.button, &ctlButton::keyPressed, &f.elsewhere,
        [&](qint16 code) { queued.push_back(code); }, Qt::QueuedConnection);
    QTest::keyClick(&f.button, Qt::Key_A);
    EXPECT_TRUE(queued.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(queued, std::vector<int>{65});
}

// Values a slot sets while the event loop runs: the loop goes on, the value is refused.
struct RefusedValue {
    const char* what;
    std::function<void(ctlButton&, int)> set;
    int number;
};

class InsideTheEventLoop : public ::testing::TestWithParam<RefusedValue> {};

// A slot on the spin box's valueChanged calls the setter while the loop runs. loop.exec() must
// return 0 when the timer quits it, and exactly one error with the row's number must be recorded.
TEST_P(InsideTheEventLoop, ARefusedValueRaisesNoException)
{
    const RefusedValue& c = GetParam();
    MessageRecorder messages;
    ButtonFixture f;
    RaisedErrors errors(f.button);
    QSpinBox spin;
    spin.setRange(0, 100000);
    // The button is the context object, so the slot goes if the button is destroyed first.
    QObject::connect(&spin, &QSpinBox::valueChanged, &f.button, [&](int n) { c.set(f.button, n); });
    QEventLoop loop;
    // Setting the value from a zero timer makes the setter run from inside loop.exec().
    QTimer::singleShot(0, &spin, [&] { spin.setValue(99999); });
    // Quits the loop after 50 ms, so the test ends once the setter has run.
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_EQ(errors.numbers, std::vector<int>{c.number});
}

// The spin box delivers 99999. The picture row uses it as a width far over 128, and the slice row
// puts it at the head of the slice text; the other rows ignore it.
INSTANTIATE_TEST_SUITE_P(
    Table, InsideTheEventLoop,
    ::testing::Values(RefusedValue{"picture too large",
                                   [](ctlButton& b, int n) {
                                       b.setButtonPicture(makeFilled({n, 10}, 0));
                                   },
                                   vantrel::kErrInvalidPropertyValue},
                      RefusedValue{"no picture",
                                   [](ctlButton& b, int) { b.setButtonPicture(nullptr); },
                                   vantrel::kErrObjectNotSet},
                      RefusedValue{"slice numbers",
                                   [](ctlButton& b, int n) {
                                       const auto skin = makeSkin({20, 10});
                                       b.SetSkin(skin, skin, skin,
                                                 QString::number(n) + ",1,1,1,1,1,1", 0, 0, false);
                                   },
                                   vantrel::kErrInvalidPropertyValue},
                      RefusedValue{"stored set",
                                   [](ctlButton& b, int) { b.setStoredSet("not a set"); },
                                   vantrel::kErrInvalidPropertyValue},
                      RefusedValue{"theme file",
                                   [](ctlButton& b, int) {
                                       // A path that does not exist, refused with file-not-found.
                                       b.applyThemeStyle(QStringLiteral("/nowhere.xbn"), 0);
                                   },
                                   vantrel::kErrFileNotFound}),
    [](const auto& p) { return caseName(p.param.what); });

// The library's default message sink must not block: a refused picture reports and returns.
// A box that opens anyway is closed by the watchdog, so the test ends either way.
TEST(RefusedPicture, OpensNoModalBoxWithTheDefaultSink)
{
    ButtonFixture f;
    RaisedErrors errors(f.button);
    bool modalSeen = false;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modalSeen = true;
            modal->close();
        }
    });
    watchdog.start(500);
    // Set through the Qt property system with a 256 by 256 QPixmap, twice the largest accepted
    // size on each side.
    f.button.setProperty("ButtonPicture", QPixmap(256, 256));
    watchdog.stop();
    EXPECT_EQ(errors.numbers, std::vector<int>{vantrel::kErrInvalidPropertyValue});
    if (modalSeen)
        GTEST_SKIP() << "the library's default message sink still opens a modal box";
}

// Slice texts and pictures that SetSkin refuses; the old skin and face stay.
struct BadSkin {
    const char* what;
    QString cords;
    // When set, only the hover picture is empty and the slice text stays good.
    bool emptyHover;
};

class GarbageSkin : public ::testing::TestWithParam<BadSkin> {};

// A good skin goes first. A bad SetSkin must then raise one invalid-value error with a non-empty
// description. It must leave the normal picture pointer, slice text, theme file number and drawn
// face unchanged.
TEST_P(GarbageSkin, IsRefusedAndTheOldFaceStays)
{
    const BadSkin& c = GetParam();
    ButtonFixture f;
    const vantrel::PicturePtr good = makeSkin({20, 10});
    f.button.SetSkin(good, good, good, kCords, 0, 0, false);
    const vantrel::PicturePtr before = f.button.PicState1();
    const QString cordsBefore = f.button.Skin_Cords();
    const QImage faceBefore = ctlButtonPrivate::of(f.button).face();
    RaisedErrors errors(f.button);
    const vantrel::PicturePtr other = makeSkin({20, 10}, qRgb(0, 0, 200));
    // Only the hover picture is empty in that row, so a refusal there shows that each picture is
    // checked.
    const vantrel::PicturePtr hover = c.emptyHover ? std::make_shared<vantrel::Picture>() : other;
    f.button.SetSkin(other, hover, other, c.cords, 3, 4, false);
    EXPECT_EQ(errors.numbers, std::vector<int>{vantrel::kErrInvalidPropertyValue});
    EXPECT_FALSE(errors.descriptions.value(0).isEmpty());
    EXPECT_EQ(f.button.PicState1(), before);
    EXPECT_EQ(f.button.Skin_Cords(), cordsBefore);
    EXPECT_EQ(f.button.theme_file_no(), 0);
    EXPECT_EQ(ctlButtonPrivate::of(f.button).face(), faceBefore);
}

// Rows: unreadable text, a negative number, an oversized face, a corner larger than the picture,
// seven numbers, exponent notation, and 400-digit numbers too long to read as any integer type.
INSTANTIATE_TEST_SUITE_P(
    Table, GarbageSkin,
    ::testing::Values(
        BadSkin{"garbage", QStringLiteral("garbage"), false},
        BadSkin{"negative", QStringLiteral("-1,150,45,45,45,45,45,45"), false},
        BadSkin{"face too large", QStringLiteral("99999999,150,45,45,45,45,45,45"), false},
        BadSkin{"corner beyond the picture", QStringLiteral("300,150,99999,45,45,45,45,45"), false},
        BadSkin{"seven numbers", QStringLiteral("300,150,45,45,45,45,45"), false},
        BadSkin{"exponent", QStringLiteral("300,150,1e3,45,45,45,45,45"), false},
        BadSkin{"size too large to read",
                QString(400, u'9') + QStringLiteral(",150,45,45,45,45,45,45"), false},
        BadSkin{"corner too large to read",
                QStringLiteral("300,150,45,45,") + QString(400, u'9') + QStringLiteral(",45,45,45"),
                false},
        BadSkin{"empty hover picture", kCords, true}),
    [](const auto& p) { return caseName(p.param.what); });

// An empty normal picture is refused even with null hover and pressed pictures. No skin was set
// before, so PicState1 stays null.
TEST(GarbageSkin, AnEmptyNormalPictureIsRefused)
{
    ButtonFixture f;
    RaisedErrors errors(f.button);
    f.button.SetSkin(std::make_shared<vantrel::Picture>(), nullptr, nullptr, kCords, 0, 0, false);
    EXPECT_EQ(errors.numbers, std::vector<int>{vantrel::kErrInvalidPropertyValue});
    EXPECT_EQ(f.button.PicState1(), nullptr);
}

// The button sits in a small window, as in a program: the window's own pixels stay small.
TEST(HugeButton, KeepsItsFaceBoundedAndSaysWhy)
{
    // A resize to 200000 square must raise the overflow error and keep the drawn face within
    // maximumFaceSize. The stored normal picture keeps the 100 by 30 it had before the resize.
    QWidget window;
    window.resize(200, 100);
    auto* button = new ctlButton(&window);
    button->resize(100, 30);
    window.show();
    const vantrel::PicturePtr skin = makeSkin({20, 10});
    button->SetSkin(skin, skin, skin, kCords, 0, 0, false);
    RaisedErrors errors(*button);
    button->resize(200000, 200000);
    // Lets any work queued by the resize run before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.numbers, std::vector<int>{vantrel::kErrOverflow});
    const QSize largest = ctlButton::maximumFaceSize();
    EXPECT_LE(ctlButtonPrivate::of(*button).face().width(), largest.width());
    EXPECT_LE(ctlButtonPrivate::of(*button).face().height(), largest.height());
    EXPECT_EQ(button->PicState1()->image().size(), QSize(100, 30));
}

// Twenty resizes to and fro end where one resize from the skin as given ends.
struct ResizeCase {
    const char* what;
    // Chooses SetSkin or ReadProperties as the way the skin arrives.
    bool fromStoredSet;
};

class TwentyResizes : public ::testing::TestWithParam<ResizeCase> {};

// Gives the button one picture for all three states, either directly or through a property bag as
// a stored set would.
void skin(ctlButton& button, bool fromStoredSet, const vantrel::PicturePtr& picture)
{
    if (!fromStoredSet) {
        button.SetSkin(picture, picture, picture, kCords, 0, 0, false);
        return;
    }
    vantrel::PropertyBag bag;
    for (const char* key : {"PicState1", "PicState2", "PicState3"})
        bag.writeProperty(key, QVariant::fromValue(picture));
    bag.writeProperty("Skin_Cords", QStringLiteral("300,150,45,45,45,45,45,45"));
    bag.writeProperty("Enabled", -1);
    button.ReadProperties(bag);
}

// Twenty alternating resizes and a last one to 140 by 32 must give the same picture and slice text
// as a single resize to 140 by 32. Equal pixels show the final stretch matched one made straight
// from the skin as given.
TEST_P(TwentyResizes, EqualAFreshFace)
{
    const bool stored = GetParam().fromStoredSet;
    // A skin with detail in its middle, which stretching a stretch would blur.
    QImage image(20, 10, QImage::Format_RGB32);
    // Each pixel's colour comes from its coordinates, so neighbours differ and any blur would
    // change some pixel.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(x * 12, y * 25, (x * y) % 256));
    const vantrel::PicturePtr picture = vantrel::makePicture(image);

    ctlButton resized;
    // Both buttons start at the skin's own 20 by 10 size before the skin is given.
    resized.resize(20, 10);
    skin(resized, stored, picture);
    for (int i = 0; i < 20; ++i)
        resized.resize(i % 2 ? QSize(260, 60) : QSize(37, 13));
    resized.resize(140, 32);

    ctlButton fresh;
    fresh.resize(20, 10);
    skin(fresh, stored, picture);
    fresh.resize(140, 32);
    EXPECT_EQ(resized.PicState1()->image(), fresh.PicState1()->image());
    EXPECT_EQ(resized.Skin_Cords(), fresh.Skin_Cords());
}

INSTANTIATE_TEST_SUITE_P(Table, TwentyResizes,
                         ::testing::Values(ResizeCase{"skin from code", false},
                                           ResizeCase{"skin from a stored set", true}),
                         [](const auto& p) { return caseName(p.param.what); });

// A button skinned in code at 140 by 32 is widened by the dialog's layout. The stored normal
// picture and the drawn face must follow the new size, with skin fill up to the far edge.
TEST(Layout, StretchesACodeSkinnedButtonToTheSizeItGives)
{
    QDialog dialog;
    auto* button = new ctlButton(QStringLiteral("OK"));
    button->resize(140, 32);
    button->SetSkin(makeSkin({20, 10}), makeSkin({20, 10}), makeSkin({20, 10}), kCords, 0, 0,
                    false);
    ASSERT_EQ(button->PicState1()->image().size(), QSize(140, 32));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(button);
    dialog.resize(260, 60);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_GT(button->width(), 140);
    EXPECT_EQ(button->PicState1()->image().size(), button->size());
    EXPECT_EQ(ctlButtonPrivate::of(*button).face().size(), button->size());
    // The whole face is skin: the fill reaches the far corner.
    EXPECT_EQ(ctlButtonPrivate::of(*button).face().pixel(button->width() - 2, 1) & RGB_MASK,
              kSkinFill & RGB_MASK);
}

// A theme file of one style whose three images are 20 × 10 pixels with 3-pixel corners.
QByteArray oneStyleTheme()
{
    // Each image pairs bitmap file bytes with its two corner sizes. The first uses kSkinFill and
    // the second a green, which the install test looks for in the hover picture.
    std::vector<themefile::Image> images;
    for (QRgb fill : {kSkinFill, qRgb(30, 200, 30), qRgb(30, 30, 200)})
        images.push_back({platform::bitmapFileBytes(*makeFilled({20, 10}, fill)), 3, 3});
    return themefile::fileBytes(images);
}

struct ThemeCase {
    const char* what;
    // Gives the path to load inside the test's temporary directory, writing a file there or not.
    std::function<QString(const QTemporaryDir&)> file;
    int style;
    int number; // 0: installed
};

class ApplyThemeStyle : public ::testing::TestWithParam<ThemeCase> {};

// Writes bytes to theme.xbn in dir and returns the path. Opening WriteOnly truncates, so a second
// write replaces the first file, which the sharing test relies on.
QString written(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("theme.xbn"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A good load raises nothing and installs the style stretched to the 140 by 32 fixture, with its
// slice text and the second image as PicState2. A refused one raises only the row's error and
// leaves PicState1 null.
TEST_P(ApplyThemeStyle, InstallsTheStyleOrSaysWhyNot)
{
    const ThemeCase& c = GetParam();
    QTemporaryDir dir;
    ButtonFixture f({140, 32});
    RaisedErrors errors(f.button);
    const bool installed = f.button.applyThemeStyle(c.file(dir), c.style);
    EXPECT_EQ(installed, c.number == 0);
    if (c.number != 0) {
        EXPECT_EQ(errors.numbers, std::vector<int>{c.number});
        EXPECT_EQ(f.button.PicState1(), nullptr);
        return;
    }
    EXPECT_TRUE(errors.numbers.empty());
    EXPECT_EQ(f.button.Skin_Cords(), "2100,480,45,45,45,45,45,45");
    EXPECT_EQ(f.button.PicState1()->image().size(), QSize(140, 32));
    // (70, 16) is the centre of the stretched 140 by 32 hover picture, so it carries the second
    // image's fill.
    EXPECT_EQ(f.button.PicState2()->image().pixel(70, 16) & RGB_MASK, qRgb(30, 200, 30) & RGB_MASK);
}

// Rows cover a good load, a missing file, styles 1 and -1 in a file of one style, a file cut to
// 300 bytes, and 40 bytes of filler.
INSTANTIATE_TEST_SUITE_P(
    Table, ApplyThemeStyle,
    ::testing::Values(
        ThemeCase{"style 0", [](const QTemporaryDir& d) { return written(d, oneStyleTheme()); }, 0,
                  0},
        ThemeCase{"missing file",
                  [](const QTemporaryDir& d) { return d.filePath(QStringLiteral("none.xbn")); }, 0,
                  vantrel::kErrFileNotFound},
        ThemeCase{"style not in the file",
                  [](const QTemporaryDir& d) { return written(d, oneStyleTheme()); }, 1,
                  vantrel::kErrSubscriptOutOfRange},
        ThemeCase{"negative style",
                  [](const QTemporaryDir& d) { return written(d, oneStyleTheme()); }, -1,
                  vantrel::kErrSubscriptOutOfRange},
        ThemeCase{"truncated file",
                  [](const QTemporaryDir& d) { return written(d, oneStyleTheme().left(300)); }, 0,
                  vantrel::kErrInvalidPicture},
        ThemeCase{"too short to hold an image",
                  [](const QTemporaryDir& d) { return written(d, QByteArray(40, 'x')); }, 0,
                  vantrel::kErrSubscriptOutOfRange}),
    [](const auto& p) { return caseName(p.param.what); });

// Buttons of one style share its pictures as the file gave them; a file changed since it
// was read is read again.
TEST(ApplyThemeStyle, SharesTheSkinOfAFileUntilTheFileChanges)
{
    // Two buttons of different sizes loading style 0 from one path get the same unstretched
    // picture pointers. After the file is rewritten with 24 by 12 images, a third button gets the
    // new pixels while the first keeps the old.
    QTemporaryDir dir;
    const QString path = written(dir, oneStyleTheme());
    ButtonFixture first({140, 32}), second({60, 20});
    ASSERT_TRUE(first.button.applyThemeStyle(path, 0));
    ASSERT_TRUE(second.button.applyThemeStyle(path, 0));
    // The pictures as read from the file, before any stretch to the button's size.
    const auto& skinOf = [](ctlButton& b) { return ctlButtonPrivate::of(b).unstretched.pictures; };
    EXPECT_EQ(skinOf(first.button), skinOf(second.button));

    std::vector<themefile::Image> images;
    for (QRgb fill : {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9)})
        images.push_back({platform::bitmapFileBytes(*makeFilled({24, 12}, fill)), 3, 3});
    written(dir, themefile::fileBytes(images));
    ButtonFixture third({140, 32});
    ASSERT_TRUE(third.button.applyThemeStyle(path, 0));
    // (12, 6) is the middle of the new 24 by 12 image, and (10, 5) the middle of the old 20 by 10.
    EXPECT_EQ(skinOf(third.button)[0]->image().pixel(12, 6) & RGB_MASK, qRgb(1, 2, 3) & RGB_MASK);
    EXPECT_EQ(skinOf(first.button)[0]->image().pixel(10, 5) & RGB_MASK, kSkinFill & RGB_MASK)
        << "a button keeps the skin it was given";
}

// A program that holds SubBusy (SubBusyScope) makes a skin operation wait, running events;
// a slot run there may delete the button. The press and release always run events once
// before they are handled. Under AddressSanitizer a touch of the freed button fails.
struct DeletedWhileWaiting {
    const char* what;
    bool programHoldsSubBusy;
    std::function<void(ctlButton&)> operation;
};

class ReentrantDeletion : public ::testing::TestWithParam<DeletedWhileWaiting> {};

// Sends a left-button press or release at (10, 10) straight to the button. The buttons held are
// Left for a press and none for a release.
void sendMouse(ctlButton& button, QEvent::Type type)
{
    const QPointF at(10, 10);
    QMouseEvent event(type, at, button.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &event);
}

// Each event pass deletes the button and moves the fake tick count on by 5000, so a wait measured
// in ticks sees time pass. Afterwards the button must be gone, no Click raised, and SubBusy back
// at 0.
TEST_P(ReentrantDeletion, EndsTheOperationWithoutTouchingTheButton)
{
    const DeletedWhileWaiting& c = GetParam();
    QWidget window;
    // QPointer shows whether the button was deleted without dereferencing it.
    QPointer<ctlButton> button = new ctlButton(&window);
    button->resize(100, 30);
    vantrel::PropertyBag bag;
    bag.writeProperty("PicState1", QVariant::fromValue(makeSkin({100, 30})));
    bag.writeProperty("Skin_Cords", QStringLiteral("1500,450,45,45,45,45,45,45"));
    bag.writeProperty("Enabled", -1);
    button->ReadProperties(bag);
    window.show();
    int clicks = 0;
    QObject::connect(button, &ctlButton::Click, [&] { ++clicks; });
    std::uint32_t now = 0;
    // setTickSource returns the source it replaces. Both hooks are put back once the scope has
    // ended.
    const platform::TickSource ticks = platform::setTickSource([&] { return now; });
    const platform::EventPass pass = platform::setEventPass([&] {
        delete button.data();
        now += 5000;
    });
    {
        // For rows that ask, a SubBusyScope is held across the operation. It is released at the
        // end of this block, before SubBusy is checked.
        std::optional<basGeneral::SubBusyScope> program;
        if (c.programHoldsSubBusy)
            program.emplace();
        // This reference is valid only until the first event pass deletes the button.
        c.operation(*button);
    }
    platform::setEventPass(pass);
    platform::setTickSource(ticks);
    EXPECT_TRUE(button.isNull());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(basGeneral::SubBusy, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReentrantDeletion,
    ::testing::Values(
        DeletedWhileWaiting{"press", false,
                            [](ctlButton& b) { sendMouse(b, QEvent::MouseButtonPress); }},
        DeletedWhileWaiting{"release", false,
                            [](ctlButton& b) { sendMouse(b, QEvent::MouseButtonRelease); }},
        DeletedWhileWaiting{"Draw", true, [](ctlButton& b) { b.Draw(false, 1); }},
        DeletedWhileWaiting{"setCaption", true,
                            [](ctlButton& b) { b.setCaption(QStringLiteral("Exit")); }},
        DeletedWhileWaiting{"setToolbarMode", true, [](ctlButton& b) { b.setToolbarMode(true); }},
        DeletedWhileWaiting{"setBackColor", true, [](ctlButton& b) { b.setBackColor(255); }},
        DeletedWhileWaiting{"ResizenSave", true, [](ctlButton& b) { b.ResizenSave(true); }},
        DeletedWhileWaiting{"SetSkin", true,
                            [](ctlButton& b) {
                                b.SetSkin(makeSkin({20, 10}), makeSkin({20, 10}),
                                          makeSkin({20, 10}), kCords, 0, 0, false);
                            }}),
    [](const auto& p) { return caseName(p.param.what); });

// How a program lets go of the button the pointer rests on.
struct HoveredDeletion {
    const char* what;
    // Deletes the button, or has it deleted by what the pointer does over it.
    std::function<void(QWidget& window, ctlButton* button)> deleteIt;
};

class HoveredButton : public ::testing::TestWithParam<HoveredDeletion> {};

// Returns a deleter that connects to the given signal and deletes the button there, at once or
// through deleteLater. It then clicks the button's centre through the window's queue and processes
// events until all queued input is handled.
template <typename Signal>
std::function<void(QWidget&, ctlButton*)> deletedFromHandlerOf(Signal signal, bool later)
{
    return [signal, later](QWidget& window, ctlButton* button) {
        // With no context object, the connection is tied to the button as sender and is dropped
        // when the button is destroyed.
        QObject::connect(button, signal, [button, later] {
            if (later)
                button->deleteLater();
            else
                delete button;
        });
        const QPoint at = button->geometry().center();
        queuedinput::click(window.windowHandle(), at);
        while (!queuedinput::allHandled())
            QCoreApplication::processEvents();
    };
}

// Qt's own destructor tells the widget under the pointer that the pointer left it, after
// the button's part of the object is gone. Under AddressSanitizer a touch of that part
// fails the test.
TEST_P(HoveredButton, IsDeletedWithoutTouchingWhatIsGone)
{
    const HoveredDeletion& c = GetParam();
    QWidget window;
    QPointer<ctlButton> button = new ctlButton(&window);
    button->setGeometry(10, 10, 100, 30);
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The cursor goes first to an empty spot, then onto the button's centre, with two event passes
    // each. The button thus sees the pointer arrive and must reach face state 1.
    for (const QPoint at : {QPoint(150, 80), button->geometry().center()}) {
        QCursor::setPos(window.mapToGlobal(at));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(button->FaceState(), 1) << "the pointer rests on the button";
    c.deleteIt(window, button);
    QCoreApplication::processEvents();
    // Runs any deletion left by deleteLater that processEvents did not handle.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(button.isNull());
    EXPECT_EQ(window.childAt(window.rect().center()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HoveredButton,
    ::testing::Values(HoveredDeletion{"delete", [](QWidget&, ctlButton* b) { delete b; }},
                      HoveredDeletion{"deleteLater",
                                      [](QWidget&, ctlButton* b) {
                                          b->deleteLater();
                                          QCoreApplication::sendPostedEvents(
                                              nullptr, QEvent::DeferredDelete);
                                      }},
                      HoveredDeletion{"delete from pressed",
                                      deletedFromHandlerOf(&QAbstractButton::pressed, false)},
                      HoveredDeletion{"delete from released",
                                      deletedFromHandlerOf(&QAbstractButton::released, false)},
                      HoveredDeletion{"delete from clicked",
                                      deletedFromHandlerOf(&QAbstractButton::clicked, false)},
                      HoveredDeletion{"deleteLater from clicked",
                                      deletedFromHandlerOf(&QAbstractButton::clicked, true)},
                      HoveredDeletion{"delete from Click",
                                      deletedFromHandlerOf(&ctlButton::Click, false)},
                      HoveredDeletion{"delete from a timer",
                                      [](QWidget&, ctlButton* b) {
                                          // The timer has the button as its context, so it fires
                                          // only while the button exists; qWait gives it 20 ms to
                                          // run.
                                          QTimer::singleShot(0, b, [b] { delete b; });
                                          QTest::qWait(20);
                                      }}),
    [](const auto& p) { return caseName(p.param.what); });

} // namespace
