/*
 * Tests the finder window app::Form1 through the FinderWindow fixture, whose form, combo(),
 * control(), click(), typeIntoModelBox() and shownPictures() helpers each test drives. The tests
 * check the start state, the model list, the fixed layout and tab order, and which picture each
 * typed or picked model number shows. They also check how the model box takes the focus and
 * selects its text, and that the link labels go to a recording opener and message sink instead of
 * the desktop's. Button tests run inside QCoreApplication::exec() so that a button that ends the
 * event loop can be told apart from one that does nothing.
 */
#include "app/creditsline.h"
#include "button/ctlbutton.h"
#include "catalogue/catalogue.h"
#include "finderwindow.h"
#include "marquee/display.h"
#include "marquee/display_p.h"
#include "platform/fontsubstitutes_p.h"
#include "platform/messagebox.h"
#include "desktop/urlopener.h"
#include "resources/artwork.h"
#include "resources/background.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QLineEdit>
#include <QTimer>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST_F(FinderWindow, StartsWithNoPictureTheInvitationAndTheFocusInTheModelBox)
{
    EXPECT_EQ(shownPictures(), kNoPicture);
    EXPECT_EQ(combo()->currentText(), QStringLiteral("Click here to Select Model Number"));
    EXPECT_TRUE(combo()->hasFocus());
    EXPECT_TRUE(combo()->isEditable());
}

TEST_F(FinderWindow, ModelBoxListsEveryModelUnsortedInCatalogueOrder)
{
    const auto models = app::modelList();
    // The list must match app::modelList() entry for entry, so any sorting of the combo fails
    // here; every entry carries the item data 0.
    ASSERT_EQ(combo()->count(), 128);
    for (int i = 0; i < combo()->count(); ++i) {
        EXPECT_EQ(combo()->itemText(i).toStdString(), models[static_cast<std::size_t>(i)]);
        EXPECT_EQ(combo()->itemData(i), QVariant(0));
    }
}

TEST_F(FinderWindow, ModelBoxIsGreyWithWhiteBoldType)
{
    EXPECT_EQ(combo()->palette().color(QPalette::Base), QColor(128, 128, 128));
    EXPECT_EQ(combo()->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_TRUE(combo()->font().bold());
    EXPECT_EQ(combo()->font().pixelSize(), 13); // 9.75 points at 96 dots per inch
}

TEST_F(FinderWindow, IsABorderless443By568WindowWithAnIcon)
{
    EXPECT_EQ(form->size(), QSize(443, 568));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form->windowTitle().isEmpty());
    // The icon must supply a pixmap at each small size it is asked for.
    for (const int size : {16, 20, 24})
        EXPECT_EQ(form->windowIcon().pixmap(size, size).size(), QSize(size, size));
}

TEST_F(FinderWindow, ControlsSitWhereTheyGoInTabOrder)
{
    struct Expected {
        const char* name;
        QRect geometry;
    };
    const std::vector<Expected> tabOrder{
        {"Combo1", {16, 184, 345, 24}},     {"ctlButton1", {344, 379, 81, 33}},
        {"ctlButton2", {256, 379, 81, 33}}, {"ctlButton3", {144, 152, 129, 25}},
        {"ctlButton4", {16, 152, 129, 25}}, {"Picture1", {16, 216, 417, 153}},
        {"Picture2", {16, 216, 417, 153}},  {"Picture3", {16, 216, 417, 153}},
        {"Picture4", {16, 216, 417, 153}},  {"ctlButton5", {408, 8, 25, 17}},
        {"Display1", {16, 512, 416, 22}},   {"Label1", {16, 432, 409, 57}},
        {"Label2", {48, 64, 81, 65}},
    };
    // The window's own controls in the order the focus chain visits them.
    std::vector<QString> chain;
    QWidget* widget = form.get();
    // Walks the whole focus chain from the form back round to it, keeping only direct children, so
    // inner widgets such as the combo's own line edit are left out.
    do {
        if (widget->parentWidget() == form.get())
            chain.push_back(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != form.get());
    // Stops the test before the loop would index past the end of the shorter list.
    ASSERT_EQ(chain.size(), tabOrder.size());
    for (std::size_t i = 0; i < tabOrder.size(); ++i) {
        EXPECT_EQ(chain[i], QString::fromLatin1(tabOrder[i].name));
        EXPECT_EQ(control(tabOrder[i].name)->geometry(), tabOrder[i].geometry) << tabOrder[i].name;
    }
    // The labels still appear in the chain above, because it lists every widget, but with NoFocus
    // the Tab key passes them by.
    EXPECT_EQ(control("Label1")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(control("Label2")->focusPolicy(), Qt::NoFocus);

    const std::vector<const char*> captions{"Exit", "About", "Select Brand", "Select Model", "X"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Builds ctlButton1 to ctlButton5 from i + 1, so captions[0], "Exit", belongs to
        // ctlButton1.
        const QString name = QStringLiteral("ctlButton%1").arg(i + 1);
        EXPECT_EQ(control<ctlButton>(qPrintable(name))->Caption(),
                  QString::fromLatin1(captions[i]));
    }
}

TEST_F(FinderWindow, ControlsLieOverTheirPaintedParts)
{
    using namespace artwork::painted;
    EXPECT_EQ(control("ctlButton5")->geometry(), kCloseGlyph);
    EXPECT_EQ(control("ctlButton4")->geometry(), kLeftTab);
    EXPECT_EQ(control("ctlButton3")->geometry(), kRightTab);
    EXPECT_EQ(control("Combo1")->geometry(), kInputField);
    EXPECT_EQ(control("Picture1")->geometry(), kTitlePanel);
    EXPECT_EQ(control("ctlButton2")->geometry(), kSendField);
    EXPECT_EQ(control("ctlButton1")->geometry(), kDropDown);
    // Label1 only has to lie inside the banner rather than match it exactly, unlike the other
    // controls.
    EXPECT_TRUE(kForumBanner.contains(control("Label1")->geometry()));
    EXPECT_EQ(control("Label2")->geometry(), kLogo);
    EXPECT_EQ(control("Display1")->geometry(), kMarqueeWell);
}

TEST_F(FinderWindow, LoadStartsTheMarqueeOnTheCreditsLine)
{
    auto* display = control<marquee::Display>("Display1");
    EXPECT_EQ(display->Caption(), app::creditsLine());
    // The credits line is 180 characters long, and the marquee scrolls it at a rate of 150.
    EXPECT_EQ(display->Caption().size(), 180);
    EXPECT_TRUE(display->Scroll());
    EXPECT_EQ(display->ScrollRate(), 150);
}

// The first thing a technician does is type a model number; whichever way the focus came
// to the model box, what is typed replaces the text rather than joining it.
class ModelBoxFocus;

// Pairs a description, which also becomes the test name, with the steps that bring the focus back
// to the model box.
struct FocusCase {
    const char* what;
    std::function<void(ModelBoxFocus&)> bringFocus;
};

// Declared before FocusCase because its std::function takes a ModelBoxFocus&; the using
// declarations make the helpers public so that the lambdas in the instantiation, which are not
// members, can call them.
class ModelBoxFocus : public FinderWindow, public ::testing::WithParamInterface<FocusCase> {
public:
    void tab(Qt::KeyboardModifiers modifiers = {}) const
    {
        // Sends the key to the window, so it reaches whichever widget holds the focus, as a real
        // keystroke would.
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab, modifiers);
    }
    void activateAnotherWindowAndBack() const
    {
        // A fatal assertion here only returns from this helper, so the test body still goes on to
        // check where the focus ended up.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    using FinderWindow::click;
    using FinderWindow::typeIntoModelBox;
};

TEST_P(ModelBoxFocus, SelectsTheWholeTextSoTypingReplacesIt)
{
    // If the whole text was selected, typing "6230i" replaces it completely and shows picture 4;
    // any leftover text would name no model.
    GetParam().bringFocus(*this);
    ASSERT_TRUE(combo()->hasFocus());
    typeIntoWindow(QStringLiteral("6230i"));
    EXPECT_EQ(combo()->currentText(), QStringLiteral("6230i"));
    EXPECT_EQ(shownPictures(), kPicture4);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ModelBoxFocus,
    ::testing::Values(FocusCase{"at start-up", [](ModelBoxFocus&) {}},
                      FocusCase{"back by Shift+Tab after an edit",
                                [](ModelBoxFocus& f) {
                                    // Edits the text, tabs away and comes back with Shift+Tab, so
                                    // the box has to select its text again on return.
                                    f.typeIntoModelBox(QStringLiteral("6220"));
                                    f.tab();
                                    f.tab(Qt::ShiftModifier);
                                }},
                      FocusCase{"when the window becomes active again after an edit",
                                [](ModelBoxFocus& f) {
                                    f.typeIntoModelBox(QStringLiteral("6220"));
                                    f.activateAnotherWindowAndBack();
                                }},
                      FocusCase{"by a click into the initial text",
                                [](ModelBoxFocus& f) {
                                    // Moves the focus away first, so the click has to bring it
                                    // back into the box.
                                    f.tab();
                                    f.click("Combo1");
                                }},
                      FocusCase{"by a click into the initial text while the box has the focus",
                                [](ModelBoxFocus& f) { f.click("Combo1"); }}),
    [](const auto& p) {
        // Turns the description into a test name by replacing every character that is not a letter
        // or digit, so "at start-up" becomes "at_start_up".
        std::string name = p.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// A desktop that gives a new window no activation (focus follows the pointer, or no
// window manager) still hands it the keys typed over it.
TEST(FinderWindowNeverActivated, TheFirstKeystrokesReplaceTheInvitation)
{
    app::Form1 form;
    // winId() creates the native window without showing or activating it; the next assertion
    // confirms it really is not the focus window.
    form.winId();
    ASSERT_NE(QGuiApplication::focusWindow(), form.windowHandle());
    for (const char character : std::string_view("6230i"))
        QTest::keyClick(form.windowHandle(), character);
    EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(),
              QStringLiteral("6230i"));
}

TEST_F(FinderWindow, AClickIntoAModelNumberPlacesTheCursorForEditing)
{
    typeIntoModelBox(QStringLiteral("6220"));
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    const QWidget* box = control("Combo1");
    // Right of the text, where the cursor goes to the end.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      box->mapTo(form.get(), QPoint(box->width() / 2, box->height() / 2)));
    ASSERT_TRUE(combo()->hasFocus());
    // A click to the right of the text puts the cursor at the end without a selection, so "c" is
    // added and "6220" becomes "6220c", which shows picture 2.
    EXPECT_FALSE(combo()->lineEdit()->hasSelectedText());
    typeIntoWindow(QStringLiteral("c"));
    EXPECT_EQ(combo()->currentText(), QStringLiteral("6220c"));
    EXPECT_EQ(shownPictures(), kPicture2);
}

TEST_F(FinderWindow, TypingShowsThePictureOfTheNamedModelOnly)
{
    typeIntoModelBox(QStringLiteral("6220c"));
    EXPECT_EQ(shownPictures(), kPicture2);
    EXPECT_EQ(
        control<QLabel>("Picture2")->pixmap().toImage().convertToFormat(QImage::Format_RGB888),
        artwork::image(artwork::icPictureFile(2)).convertToFormat(QImage::Format_RGB888));
    // Backspace takes "6220c" back to "6220", which names another model and so shows picture 3.
    QTest::keyClick(combo(), Qt::Key_Backspace);
    EXPECT_EQ(combo()->currentText(), QStringLiteral("6220"));
    EXPECT_EQ(shownPictures(), kPicture3);
}

TEST_F(FinderWindow, TypingDoesNotCompleteAPartialModelNumber)
{
    // "623" is only part of a name, so nothing is completed and no picture shows; "6230" then
    // shows picture 1 and "6230i" shows picture 4.
    typeIntoModelBox(QStringLiteral("623"));
    EXPECT_EQ(combo()->currentText(), QStringLiteral("623"));
    EXPECT_EQ(shownPictures(), kNoPicture);
    QTest::keyClick(combo(), Qt::Key_0);
    EXPECT_EQ(shownPictures(), kPicture1);
    QTest::keyClick(combo(), Qt::Key_I);
    EXPECT_EQ(shownPictures(), kPicture4);
}

TEST_F(FinderWindow, PickingAListEntryShowsItsPicture)
{
    const std::vector<std::pair<QString, std::array<bool, 4>>> picks{
        {QStringLiteral("6220c"), kPicture2},
        {QStringLiteral("E70"), kPicture1},
        {QStringLiteral("N95-8GB"), kPicture4},
        {QStringLiteral("8910i"), kPicture3}};
    for (const auto& [model, expected] : picks) {
        combo()->showPopup();
        QAbstractItemView* list = combo()->view();
        // findText gives the row of the model, and scrollTo brings it into view so that its
        // visualRect can be clicked.
        const QModelIndex entry = list->model()->index(combo()->findText(model), 0);
        list->scrollTo(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        EXPECT_EQ(combo()->currentText(), model);
        EXPECT_EQ(shownPictures(), expected) << model.toStdString();
    }
    // Typing after a pick from the list still picks its picture by the typed name.
    typeIntoModelBox(QStringLiteral("6220"));
    EXPECT_EQ(shownPictures(), kPicture3);
}

TEST_F(FinderWindow, TextsThatNameNoModelLeaveTheLastPicture)
{
    typeIntoModelBox(QStringLiteral("E70"));
    EXPECT_EQ(shownPictures(), kPicture1);
    QTest::keyClick(combo(), Qt::Key_X);
    EXPECT_EQ(shownPictures(), kPicture1);
    typeIntoModelBox(QString());
    EXPECT_TRUE(combo()->currentText().isEmpty());
    EXPECT_EQ(shownPictures(), kPicture1);
    typeIntoModelBox(QStringLiteral("n95"));
    EXPECT_EQ(shownPictures(), kPicture1);
    // An editable combo could add typed texts as new entries; the count staying at 128 shows that
    // none are added.
    EXPECT_EQ(combo()->count(), 128) << "nothing typed joins the list";
}

// The link areas, with the desktop's opener and message boxes replaced.
class FinderLinks : public FinderWindow {
protected:
    void SetUp() override
    {
        FinderWindow::SetUp();
        // Each setter returns the previous opener or sink, which TearDown puts back so later tests
        // do not record into this fixture.
        previousOpener = desktop::setUrlOpener([this](const QUrl& url) { opened.push_back(url); });
        previousSink = vantrel::setMessageSink([this](const vantrel::Message&) { ++messages; });
    }
    void TearDown() override
    {
        desktop::setUrlOpener(previousOpener);
        vantrel::setMessageSink(previousSink);
    }

    std::vector<QUrl> opened;
    int messages = 0;
    desktop::UrlOpener previousOpener;
    vantrel::MessageSink previousSink;
};

TEST_F(FinderLinks, OpenTheForumAndTheSite)
{
    click("Label1");
    click("Label2");
    ASSERT_EQ(opened.size(), 2u);
    // The first click, on Label1, goes to the forum path; the second, on Label2, goes to the site
    // root.
    EXPECT_EQ(opened[0].host(), QStringLiteral(VANTREL_FORUM_HOST));
    EXPECT_EQ(opened[0].path(), QStringLiteral("/vb/index.php"));
    EXPECT_EQ(opened[1].host(), QStringLiteral(VANTREL_SITE_HOST));
    EXPECT_EQ(opened[1].path(), QStringLiteral("/"));
    EXPECT_TRUE(opened[0].isValid() && opened[1].isValid());
}

TEST_F(FinderLinks, ShowTheHandPointer)
{
    for (const char* name : {"Label1", "Label2"}) {
        const QCursor pointer = control(name)->cursor();
        EXPECT_EQ(pointer.shape(), Qt::BitmapCursor) << name;
        // Both labels share the same 32 by 32 bitmap cursor with its hot spot at 12,1.
        EXPECT_EQ(pointer.hotSpot(), QPoint(12, 1)) << name;
        EXPECT_EQ(pointer.pixmap().size(), QSize(32, 32)) << name;
    }
}

// The recording opener opens nothing, as a desktop without a browser would.
TEST_F(FinderLinks, AFailedOpenChangesNothingAndSaysNothing)
{
    typeIntoModelBox(QStringLiteral("6230"));
    click("Label1");
    click("Label2");
    EXPECT_EQ(opened.size(), 2u);
    // The message counter stays at zero, so no message box came up when nothing was opened.
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(shownPictures(), kPicture1);
    EXPECT_EQ(combo()->currentText(), QStringLiteral("6230"));
}

TEST_F(FinderLinks, ARightClickOpensNothing)
{
    // Only the left button follows a link.
    click("Label1", Qt::RightButton);
    EXPECT_TRUE(opened.empty());
}

// Run inside the event loop, so that a click that ended the program would end it with 0
// before the test's own end code 7.
TEST_F(FinderWindow, TheTabLikeButtonsDoNothing)
{
    constexpr int kTestsOwnEnd = 7;
    typeIntoModelBox(QStringLiteral("6500s"));
    // The clicks run once exec() has started; 50 ms later the loop ends with 7, while a click that
    // quit the program would have ended it with 0 first.
    QTimer::singleShot(0, [this] {
        click("ctlButton3");
        click("ctlButton4");
        QTimer::singleShot(50, [] { QCoreApplication::exit(kTestsOwnEnd); });
    });
    EXPECT_EQ(QCoreApplication::exec(), kTestsOwnEnd);
    EXPECT_EQ(shownPictures(), kPicture2);
    // No other top-level window may be visible, so neither button opened a dialog.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_TRUE(window == form.get() || !window->isVisible());
}

// Exit and X end the program's event loop at once, while the marquee keeps scrolling.
class EndingButton : public FinderWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(EndingButton, EndsTheEventLoop)
{
    const char* name = GetParam();
    auto* display = control<marquee::Display>("Display1");
    std::int16_t positionAtClick = 0;
    // After 400 ms of scrolling, records the marquee position and then clicks the button under
    // test.
    QTimer::singleShot(400, [this, name, display, &positionAtClick] {
        positionAtClick = marquee::scrollPosition(*display);
        click(name);
    });
    QTimer guard;
    guard.setSingleShot(true);
    // If the button fails to end the loop, the guard ends it after 5 seconds with 99, so the test
    // fails instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_GT(positionAtClick, 1) << "the marquee was scrolling";
}

// ctlButton1 has the caption "Exit" and ctlButton5 the caption "X".
INSTANTIATE_TEST_SUITE_P(ExitAndX, EndingButton, ::testing::Values("ctlButton1", "ctlButton5"));

} // namespace

namespace {

TEST(FontSubstitutes, DesignedFamiliesResolveToShippedOnes)
{
    // The substitutes must be installed before QFontInfo resolves a family; each family named in
    // the design must then resolve to its shipped one.
    platform::installFontSubstitutes();
    const std::vector<std::pair<const char*, const char*>> families{
        {"MS Sans Serif", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"Berlin Sans FB", "Comfortaa"}};
    for (const auto& [designed, shipped] : families)
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(designed))).family(),
                  QString::fromLatin1(shipped))
            << designed;
}

} // namespace
