// The page's creation, its first tick, the file list and the typed path.
#include "pagefixture.h"

#include "platform/widgetscatalogue_p.h"

#include <QFont>
#include <QLabel>
#include <QTranslator>

using namespace pickertest;

namespace {

// The names under which the page stores its themes folder, the same ones the fixture's openOn
// writes.
const QString kPlexora = QStringLiteral("Plexora");
const QString kButtonThemes = QStringLiteral("Button Themes");
const QString kPath = QStringLiteral("Path");

class PageCreation : public PageTest {};

// An element's object name and its expected geometry, in pixels relative to its parent.
struct ElementPlace {
    const char* name;
    QRect pixels;
};

TEST_F(PageCreation, ElementsSitAtTheirDesignPlacesWithTheirTexts)
{
    shtStyles& shown = open();
    // The page opens at its design size, the same size its sizeHint reports.
    EXPECT_EQ(shown.size(), QSize(468, 372));
    const ElementPlace places[] = {
        {"Label2", {8, 0, 329, 17}},      {"Text1", {8, 16, 449, 19}},
        {"Label1", {8, 40, 313, 17}},     {"File1", {8, 56, 449, 67}},
        {"Picture3", {9, 152, 448, 209}}, {"Picture2", {0, 0, 425, 205}},
        {"VScroll1", {427, 0, 17, 202}},  {"Picture1", {128, 128, 49, 17}},
    };
    // SCOPED_TRACE names the failing element; ASSERT_NE ends the test on a missing element before
    // its geometry is read.
    for (const ElementPlace& place : places) {
        SCOPED_TRACE(place.name);
        const auto* element = shown.findChild<QWidget*>(QLatin1String(place.name));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->geometry(), place.pixels);
    }
    // Picture1 has its place but stays hidden at creation.
    EXPECT_FALSE(shown.findChild<QWidget*>(QStringLiteral("Picture1"))->isVisible());
    EXPECT_EQ(shown.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              QStringLiteral("Styles Path : (Loads *.Xbn Styles)"));
    EXPECT_EQ(shown.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Select Theme Type :"));
    EXPECT_EQ(shown.findChild<QLabel*>(QStringLiteral("Label6"))->text(),
              QStringLiteral("Buttons Preview / Test :"));
    // The font is checked as requested, by family name and fractional point size.
    EXPECT_EQ(shown.font().family(), QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(shown.font().pointSizeF(), 8.25);
    EXPECT_EQ(pageCaption(shown), QStringLiteral("Vantrel - Select Button Style!"));
    // Opening reported exactly one caption to the host, the one the page shows.
    EXPECT_EQ(host.captions, QStringList{pageCaption(shown)});
    const auto* timer = shown.findChild<platform::Timer*>(QStringLiteral("Timer1"));
    // The timer is running from creation; firstTick fires its tick at once instead of waiting.
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isEnabled());
}

TEST_F(PageCreation, HintsAtItsOwnSize)
{
    EXPECT_EQ(open().sizeHint(), QSize(468, 372));
}

// The controls' catalogue of one language, installed for the application while this lives.
class InstalledCatalogue {
public:
    // settle runs the queued events, so the page has taken up the new texts before the test reads
    // them.
    explicit InstalledCatalogue(const QString& language)
        : m_translator(platform::installWidgetsCatalogue({language}))
    {
        EXPECT_NE(m_translator, nullptr);
        settle();
    }
    ~InstalledCatalogue()
    {
        // Deleting the translator removes it from the application; settling again delivers the
        // change that brings the English texts back.
        delete m_translator;
        settle();
    }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

    QString translated(const char* source) const
    {
        // With no catalogue installed this yields an empty string, so the comparisons against it
        // fail instead of crashing.
        return m_translator ? m_translator->translate("shtStyles", source) : QString();
    }

private:
    QTranslator* m_translator;
};

// The result is not checked for null; each name the tests pass is a label the page has.
QString labelText(const shtStyles& page, const char* name)
{
    return page.findChild<QLabel*>(QLatin1String(name))->text();
}

// A catalogue installed while the page is open changes its labels and its caption, the
// file and style named in it kept; removing it brings the English texts back.
TEST_F(PageCreation, ShowsItsTextsInTheLanguageOfTheCatalogueInstalledWhileOpen)
{
    struct Label {
        const char* name;
        const char* text;
    };
    const Label labels[] = {{"Label2", "Styles Path : (Loads *.Xbn Styles)"},
                            {"Label1", "Select Theme Type :"},
                            {"Label6", "Buttons Preview / Test :"}};
    // a.xbn's 6 images make two styles, and the first button names file 0, style 1, so the caption
    // after the tick names both.
    addTheme(folders.themes, QStringLiteral("a.xbn"), 6);
    addButton(QStringLiteral("first"), {81, 33}, 0, 1);
    settings.SaveSetting(kPlexora, kButtonThemes, kPath, folders.themes);
    shtStyles& shown = open();
    // Only the test ticks the page here, however long a loaded machine takes over each step.
    shown.findChild<platform::Timer*>(QStringLiteral("Timer1"))->setEnabled(false);
    const QString englishCaption = pageCaption(shown);

    // The same checks run on the page as created and again after the first tick loaded a.xbn, so
    // both captions are covered in German.
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "after the first tick" : "at creation");
        if (ticked)
            firstTick(shown);
        // The English caption at this stage, to compare against once the catalogue is gone.
        const QString english = pageCaption(shown);
        {
            const InstalledCatalogue german(QStringLiteral("de"));
            for (const Label& label : labels) {
                EXPECT_EQ(labelText(shown, label.name), german.translated(label.text));
                EXPECT_NE(labelText(shown, label.name), QLatin1String(label.text));
            }
            // After the tick the caption names a.xbn and style 1; before it, only the program name
            // is filled in.
            const QString caption =
                ticked
                    ? german.translated("%1 - Theme File Selected : %2 , Style Selected : %3")
                          .arg(QStringLiteral("Vantrel"), QStringLiteral("a.xbn"))
                          .arg(1)
                    : german.translated("%1 - Select Button Style!").arg(QStringLiteral("Vantrel"));
            EXPECT_EQ(pageCaption(shown), caption);
            // Shows that the catalogue really translates this caption, so the equality above is
            // not met by the English text.
            EXPECT_NE(caption, english);
            // The host received the translated caption as well as the page showing it.
            EXPECT_EQ(host.captions.back(), caption);
            // Label6 is at least as wide as its translated text needs.
            EXPECT_GE(shown.findChild<QLabel*>(QStringLiteral("Label6"))->width(),
                      shown.findChild<QLabel*>(QStringLiteral("Label6"))->sizeHint().width());
        }
        // The catalogue was destroyed at the end of the block, so the English texts must be back.
        for (const Label& label : labels)
            EXPECT_EQ(labelText(shown, label.name), QLatin1String(label.text));
        EXPECT_EQ(pageCaption(shown), english);
    }
    EXPECT_EQ(englishCaption, QStringLiteral("Vantrel - Select Button Style!"));
}

// Which folders hold theme files or are stored, and the folder the page starts in.
struct FolderCase {
    const char* what;
    // Whether the stored folder exists on disk, and whether its path is saved in the settings.
    bool storedPathExists;
    bool storedPathIsSet;
    // Whether the program's themes folder, the program folder and the installed folder each get a
    // theme file.
    bool programThemes;
    bool program;
    bool installed;
    // Whether the title's ThemePath setting is saved; its folder is never created.
    bool titlePath;
    const char* expected; // stored, programThemes, program, installed, title
};

class FolderPrecedence : public PageTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderPrecedence, LaterStepsWin)
{
    const FolderCase& c = GetParam();
    // Neither folder exists unless the case creates it: stored only when storedPathExists is set,
    // and title never.
    const QString stored = folders.root.filePath(QStringLiteral("stored"));
    const QString title = folders.root.filePath(QStringLiteral("title"));
    if (c.storedPathExists)
        QDir().mkpath(stored);
    if (c.storedPathIsSet)
        settings.SaveSetting(kPlexora, kButtonThemes, kPath, stored);
    if (c.titlePath)
        settings.SaveSetting(QStringLiteral("Vantrel"), QStringLiteral("Settings"),
                             QStringLiteral("ThemePath"), title);
    if (c.programThemes)
        addTheme(folders.programThemes, QStringLiteral("a.xbn"), 3);
    if (c.program)
        addTheme(folders.program, QStringLiteral("a.xbn"), 3);
    if (c.installed)
        addTheme(folders.installed, QStringLiteral("a.xbn"), 3);

    shtStyles& shown = open();

    const std::map<std::string, QString> named = {
        {"stored", stored},
        {"programThemes", folders.programThemes},
        {"program", folders.program},
        {"installed", folders.installed},
        {"title", title},
    };
    EXPECT_EQ(Text1(shown).text(), named.at(c.expected));
    // The page saves nothing at creation: the count is just the settings the test itself saved.
    EXPECT_EQ(settings.saveCount(), int(c.storedPathIsSet) + int(c.titlePath));
}

// In the second case the stored folder is set but missing, so the program's themes folder wins
// over the program folder and the title setting; in the last, with nothing present, the installed
// folder is shown anyway.
const FolderCase kFolderCases[] = {
    {"stored path beats every other", true, true, true, true, true, true, "stored"},
    {"stored path gone is passed over", false, true, true, true, false, true, "programThemes"},
    {"themes beside the program beat the program folder", false, false, true, true, false, false,
     "programThemes"},
    {"program folder with themes", false, false, false, true, false, true, "program"},
    {"installed themes when none beside the program", false, false, false, true, true, false,
     "installed"},
    {"title setting", false, false, false, false, false, true, "title"},
    {"design text is the installed folder", false, false, false, false, false, false, "installed"},
};
INSTANTIATE_TEST_SUITE_P(Creation, FolderPrecedence, ::testing::ValuesIn(kFolderCases),
                         caseName<FolderCase>);

class FirstTick : public PageTest {};

TEST_F(FirstTick, WithoutSelectionLoadsTheFirstFileAndKeepsTheCaption)
{
    // b.xbn is written first, yet a.xbn, the first file the list shows, is the one loaded.
    addTheme(folders.themes, QStringLiteral("b.xbn"), 6);
    addTheme(folders.themes, QStringLiteral("a.xbn"), 3);
    shtStyles& shown = openOn(folders.themes);

    EXPECT_EQ(shown.LoadedThemeFile(), QStringLiteral("a.xbn"));
    EXPECT_EQ(styleCount(shown), 1);
    // No button is selected, so the caption keeps its opening text.
    EXPECT_EQ(pageCaption(shown), QStringLiteral("Vantrel - Select Button Style!"));
    // The first tick turns the timer off, so the tick's work runs once.
    EXPECT_FALSE(shown.findChild<platform::Timer*>(QStringLiteral("Timer1"))->isEnabled());

    // Even with no selection, a press on a style emits each signal once.
    QSignalSpy before(&shown, &shtStyles::aboutToApplyStyle);
    QSignalSpy after(&shown, &shtStyles::styleApplied);
    press(State1(shown, 0));
    release(State1(shown, 0));
    EXPECT_EQ(before.count(), 1);
    EXPECT_EQ(after.count(), 1);
}

TEST_F(FirstTick, FolderWithoutThemesLoadsNothingAndShowsNoPreview)
{
    shtStyles& shown = openOn(folders.themes);
    EXPECT_TRUE(shown.ThemePictures().empty());
    EXPECT_EQ(styleCount(shown), 0);
    // With no styles loaded, the first face is hidden.
    EXPECT_FALSE(State1(shown, 0)->isVisible());
}

struct SelectedStyleCase {
    const char* what;
    int styles;
    std::int16_t file;
    std::int16_t style;
    const char* expectedFile; // empty: nothing loaded
    int expectedScroll;
};

class SelectedStyle : public PageTest, public ::testing::WithParamInterface<SelectedStyleCase> {};

TEST_P(SelectedStyle, ShowsTheFirstButtonsFileAndStyle)
{
    const SelectedStyleCase& c = GetParam();
    addTheme(folders.themes, QStringLiteral("a.xbn"), 3);
    addTheme(folders.themes, QStringLiteral("B.xbn"), 6);
    // c.XBN gets three images per style, so c.styles styles; the list order a, B, c ignores case
    // and puts c.XBN at index 2.
    writeFile(folders.themes + QStringLiteral("/c.XBN"), themeBytes(3 * c.styles));
    addButton(QStringLiteral("first"), {81, 33}, c.file, c.style);
    addButton(QStringLiteral("second"), {81, 33}, 0, 1);

    shtStyles& shown = openOn(folders.themes);

    EXPECT_EQ(shown.LoadedThemeFile(), QLatin1String(c.expectedFile));
    EXPECT_EQ(pageCaption(shown), QStringLiteral("Vantrel - Theme File Selected : %1 , Style "
                                              "Selected : %2")
                                   .arg(QLatin1String(c.expectedFile))
                                   .arg(c.style));
    // Style 40 lies beyond the visible rows, so the scroll bar has moved to show it; style 5 needs
    // no scrolling.
    EXPECT_EQ(VScroll1(shown).value(), c.expectedScroll);
}

const SelectedStyleCase kSelectedStyleCases[] = {
    {"third file style 5", 6, 2, 5, "c.XBN", 0},
    {"third file style 40 scrolled into view", 44, 2, 40, "c.XBN", 800},
    {"file outside the list loads nothing", 6, 7, 5, "", 0},
};
INSTANTIATE_TEST_SUITE_P(Tick, SelectedStyle, ::testing::ValuesIn(kSelectedStyleCases),
                         caseName<SelectedStyleCase>);

TEST_F(FirstTick, ControlOfAnotherClassIsSkipped)
{
    addTheme(folders.themes, QStringLiteral("a.xbn"), 6);
    QObject stranger;
    // With a plain QObject selected first, the caption stays the unselected one even though a
    // button follows.
    host.selection.push_back(&stranger);
    ctlButton& button = addButton(QStringLiteral("button"), {81, 33});
    shtStyles& shown = openOn(folders.themes);
    EXPECT_EQ(pageCaption(shown), QStringLiteral("Vantrel - Select Button Style!"));

    // Picking a.xbn gives two styles, so the press on index 1 applies style 1 to the button behind
    // the stranger.
    File1(shown).setListIndex(0);
    settle();
    press(State1(shown, 1));
    EXPECT_EQ(button.theme_no(), 1);
}

class FileList : public PageTest {};

TEST_F(FileList, PickingTheLoadedFileAgainNeitherReloadsNorRebuilds)
{
    addTheme(folders.themes, QStringLiteral("a.xbn"), 6);
    shtStyles& shown = openOn(folders.themes);
    // Kept to show that the faces were not rebuilt.
    const themepicker::StyleFace* before = State1(shown, 1);
    // a.xbn now has 12 images; a reload would give more pictures than the 7 counted for the
    // 6-image file.
    writeFile(folders.themes + QStringLiteral("/a.xbn"), themeBytes(12));

    File1(shown).setListIndex(0);
    settle();

    EXPECT_EQ(shown.ThemePictures().size(), 7u);
    EXPECT_EQ(State1(shown, 1), before);
}

TEST_F(FileList, TypingAFolderFollowsItAndStoresItWhenItHoldsThemes)
{
    // t holds x.xbn and its subfolder u holds y.xbn, so the typed path passes through two folders
    // that hold themes.
    const QString outer = folders.root.filePath(QStringLiteral("t"));
    const QString inner = outer + QStringLiteral("/u");
    QDir().mkpath(inner);
    addTheme(outer, QStringLiteral("x.xbn"), 3);
    addTheme(inner, QStringLiteral("y.xbn"), 3);
    addTheme(folders.themes, QStringLiteral("a.xbn"), 6);
    shtStyles& shown = openOn(folders.themes);
    // Clears the stored path, so each step's stored value comes from the typing alone.
    settings.SaveSetting(kPlexora, kButtonThemes, kPath, QString());

    QLineEdit& path = Text1(shown);
    path.setFocus();
    path.setText(folders.root.path() + QLatin1Char('/'));
    struct Step {
        QChar typed;
        QString listed;
        QString stored;
    };
    // The last step types t/uv, which does not exist, so the list and the stored path stay on u.
    const Step steps[] = {
        {QLatin1Char('t'), outer, outer},
        {QLatin1Char('/'), outer + QLatin1Char('/'), outer + QLatin1Char('/')},
        {QLatin1Char('u'), inner, inner},
        {QLatin1Char('v'), inner, inner},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(path.text().toStdString());
        // insert adds the character as typing would; the key release sent next is what makes the
        // page act on the text.
        path.insert(QString(step.typed));
        QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(step.typed));
        QCoreApplication::sendEvent(&path, &up);
        EXPECT_EQ(File1(shown).path(), step.listed);
        EXPECT_EQ(settings.GetSetting(kPlexora, kButtonThemes, kPath, {}), step.stored);
    }
    // Following the folder leaves no file of the new list picked.
    EXPECT_EQ(File1(shown).item(0)->text(), QStringLiteral("y.xbn"));
    EXPECT_EQ(File1(shown).listIndex(), -1);
    // The loaded file stays until a file of the new list is picked.
    EXPECT_EQ(shown.LoadedThemeFile(), QStringLiteral("a.xbn"));
    // a.xbn's 6 images still give 2 styles.
    EXPECT_EQ(styleCount(shown), 2);
}

TEST_F(FileList, AfterTheFolderChangedAPressAppliesWithNoFile)
{
    addTheme(folders.themes, QStringLiteral("a.xbn"), 6);
    ctlButton& button = addButton(QStringLiteral("button"), {81, 33});
    shtStyles& shown = openOn(folders.themes);
    // The program folder exists but holds no theme file; once the list follows it, no file is
    // picked.
    Text1(shown).setText(folders.program);
    // The page acts on the key release and reads the whole text set just before it.
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(&Text1(shown), &up);

    press(State1(shown, 1));

    // With no file picked, the press applies style 1 under file number -1.
    EXPECT_EQ(button.theme_file_no(), -1);
    EXPECT_EQ(button.theme_no(), 1);
}

TEST_F(FileList, FolderThatDoesNotExistKeepsTheListAndStoresNothing)
{
    addTheme(folders.themes, QStringLiteral("a.xbn"), 3);
    shtStyles& shown = openOn(folders.themes);
    const int savesBefore = settings.saveCount();
    // missing is never created, so the list, its count and the saves stay as they were.
    Text1(shown).setText(folders.root.filePath(QStringLiteral("missing")));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(&Text1(shown), &up);

    EXPECT_EQ(File1(shown).path(), folders.themes);
    EXPECT_EQ(File1(shown).listCount(), 1);
    EXPECT_EQ(settings.saveCount(), savesBefore);
}

} // namespace
