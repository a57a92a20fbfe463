// What Qt's own buttons show besides the face: the focus and default-button frames and the
// mnemonic's underline drawn by the widget's style, flat buttons, and the icon.
#include "button/ctlbutton_p.h"
#include "buttontesting.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The cues a test can give: focus by Tab, focus by the mouse, and becoming the default button.
enum class Cue { FocusByTab, FocusByMouse, DefaultButton };

// inADialog picks a QDialog or a plain QWidget as the window; shows is whether giving the cue must
// change the button's pixels.
struct CueCase {
    const char* what;
    const char* style;
    Cue cue;
    bool inADialog;
    bool shows;
};

// A window with a line edit that has the focus and the button under test below it, not
// the default button.
struct CueWindow {
    // The layout gives the window ownership of the edit and the button. The style goes on the
    // button only, and its fixed size lets a ctlButton and a QPushButton compare alike.
    // setDefault(false) after activation makes every case start from a button that is not the
    // default.
    CueWindow(QAbstractButton* tested, QStyle* style, bool dialog)
        : window(dialog ? new QDialog : new QWidget)
        , button(tested)
    {
        auto* layout = new QVBoxLayout(window.get());
        auto* edit = new QLineEdit(window.get());
        layout->addWidget(edit);
        layout->addWidget(button);
        edit->setFocus();
        button->setStyle(style);
        button->setFixedSize(100, 30);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        qobject_cast<QPushButton*>(button)->setDefault(false);
    }

    // Converted to RGB32 so two grabs compare by pixel values whatever format the grab returns.
    QImage shown() { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Tab moves focus from the focused edit onto the button, and the mouse reason is set directly.
    // processEvents then lets the repaint happen before the next grab.
    void give(Cue cue)
    {
        switch (cue) {
        case Cue::FocusByTab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
        case Cue::FocusByMouse: button->setFocus(Qt::MouseFocusReason); break;
        case Cue::DefaultButton:
            if (auto* push = qobject_cast<QPushButton*>(button))
                push->setDefault(true);
            break;
        }
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    QAbstractButton* button;
};

// Whether giving the cue changes what the button shows.
bool changesTheButton(QAbstractButton* button, const CueCase& c)
{
    // The style is declared before the window, so the window and the button it owns are destroyed
    // first. The button's style is also reset before return.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(c.style)));
    // The window takes the button into its layout and deletes it when this function ends.
    CueWindow window(button, style.get(), c.inADialog);
    const QImage before = window.shown();
    window.give(c.cue);
    // Only the focus cues must leave the button focused; the default-button cue does not move
    // focus.
    if (c.cue != Cue::DefaultButton) {
        EXPECT_TRUE(button->hasFocus());
    }
    const bool changed = window.shown() != before;
    button->setStyle(nullptr);
    return changed;
}

class QtCues : public ::testing::TestWithParam<CueCase> {};

// Drawn over the face where, and only where, the style shows them on a QPushButton.
TEST_P(QtCues, ShowWhereQPushButtonShowsThem)
{
    const CueCase& c = GetParam();
    EXPECT_EQ(changesTheButton(new ctlButton(QStringLiteral("Save")), c), c.shows);
    EXPECT_EQ(changesTheButton(new QPushButton(QStringLiteral("Save")), c), c.shows)
        << "QPushButton";
}

// Fusion shows a focus frame after Tab but not after mouse focus. Windows shows the default-button
// frame only inside a dialog.
INSTANTIATE_TEST_SUITE_P(
    Table, QtCues,
    ::testing::Values(
        CueCase{"fusion focus by Tab", "Fusion", Cue::FocusByTab, false, true},
        CueCase{"fusion focus by the mouse", "Fusion", Cue::FocusByMouse, false, false},
        CueCase{"windows focus by Tab", "Windows", Cue::FocusByTab, false, true},
        CueCase{"windows default button of a dialog", "Windows", Cue::DefaultButton, true, true},
        CueCase{"windows default button outside a dialog", "Windows", Cue::DefaultButton, false,
                false}),
    [](const auto& p) { return caseName(p.param.what); });

// A style that underlines shortcuts or not, whatever its base says.
class ShortcutStyle : public QProxyStyle {
public:
    // The proxy takes the Fusion style it is built on and forwards every hint except the shortcut
    // underline.
    explicit ShortcutStyle(bool underline)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        , m_underline(underline)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // Answering 1 or 0 here ignores the platform's own setting, so the test can force either
        // answer.
        if (hint == SH_UnderlineShortcut)
            return m_underline ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    bool m_underline;
};

// Grabs a fresh fixture button's face with the given caption and style, so faces compare across
// buttons that differ only in caption.
QImage faceWithCaption(const QString& caption, QStyle& style)
{
    ButtonFixture f;
    f.button.setStyle(&style);
    f.button.setCaption(caption);
    return f.button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class MnemonicUnderline : public ::testing::TestWithParam<bool> {};

// "&Save" underlines the S that "Save" shows plain, as the style underlines shortcuts.
TEST_P(MnemonicUnderline, FollowsTheStylesHint)
{
    ShortcutStyle style(GetParam());
    const QImage marked = faceWithCaption(QStringLiteral("&Save"), style);
    const QImage plain = faceWithCaption(QStringLiteral("Save"), style);
    EXPECT_EQ(marked != plain, GetParam());
    if (GetParam()) {
        const QImage wholeWordMarked = faceWithCaption(QStringLiteral("Sa&ve"), style);
        EXPECT_NE(wholeWordMarked, marked) << "the underline is under the marked letter";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MnemonicUnderline, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "underlined" : "hidden"; });

// A flat button, as a flat QPushButton, shows its skin only while pressed.
TEST(FlatButton, ShowsItsSkinOnlyWhilePressed)
{
    // A skin is applied and must show at rest before the button turns flat. While flat, neither
    // the rest state nor Draw(false, 1) shows the skin fill, but Draw(true, 2) does.
    ButtonFixture f;
    f.button.SetSkin(makeSkin({100, 30}), makeSkin({100, 30}), makeSkin({100, 30}),
                     QStringLiteral("1500,450,45,45,45,45,45,45"), 0, 0, true);
    const auto skinShows = [&] { return hasPixel(f.button.grab().toImage(), kSkinFill); };
    ASSERT_TRUE(skinShows());
    f.button.setFlat(true);
    EXPECT_FALSE(skinShows()) << "at rest";
    f.button.Draw(false, 1);
    EXPECT_FALSE(skinShows()) << "hovered";
    f.button.Draw(true, 2);
    EXPECT_TRUE(skinShows()) << "pressed";
    f.button.setFlat(false);
    EXPECT_TRUE(skinShows()) << "no longer flat";
}

// A solid pixmap, so the icon's pixels can be found and counted by colour.
QIcon filledIcon(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

struct IconCase {
    const char* what;
    QSize iconSize;
    const char* caption;
};

class Icon : public ::testing::TestWithParam<IconCase> {};

// The icon takes the picture's place on the face and in the size the button asks for.
TEST_P(Icon, IsDrawnAsThePictureAndCountedInTheSizeHint)
{
    const IconCase& c = GetParam();
    constexpr QRgb kIconColour = qRgb(0, 160, 0);
    // The 160 by 60 fixture leaves room for the largest icon beside the caption.
    ButtonFixture f({160, 60});
    f.button.setCaption(QString::fromLatin1(c.caption));
    const QSize withoutIcon = f.button.sizeHint();
    // The colour must be absent before the icon, so every pixel of it afterwards comes from the
    // icon.
    ASSERT_FALSE(hasPixel(f.button.grab().toImage(), kIconColour));
    // The 64 by 64 pixmap is drawn at iconSize. Exactly width times height pixels must carry the
    // colour: for example, 16 by 16 gives 256.
    f.button.setIcon(filledIcon({64, 64}, QColor(kIconColour)));
    f.button.setIconSize(c.iconSize);
    const QImage shown = f.button.grab().toImage();
    EXPECT_TRUE(hasPixel(shown, kIconColour));
    int iconPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            iconPixels += (shown.pixel(x, y) & RGB_MASK) == (kIconColour & RGB_MASK);
    EXPECT_EQ(iconPixels, c.iconSize.width() * c.iconSize.height());
    const QSize withIcon = f.button.sizeHint();
    // The hint must widen by at least the icon's width and be at least the icon's height.
    EXPECT_GE(withIcon.width(), withoutIcon.width() + c.iconSize.width());
    EXPECT_GE(withIcon.height(), c.iconSize.height());
}

INSTANTIATE_TEST_SUITE_P(Table, Icon,
                         ::testing::Values(IconCase{"small beside the caption", {16, 16}, "Save"},
                                           IconCase{"large beside the caption", {40, 40}, "Save"},
                                           IconCase{"alone", {24, 24}, ""}),
                         [](const auto& p) { return caseName(p.param.what); });

} // namespace
