// The page itself: its elements, creation, the first tick, the file list, the typed path
// and installing a style on the selected buttons.
#include "themepicker/shtstyles.h"

#include "button/ctlbutton.h"
#include "button/skincords_p.h"
#include "platform/application_p.h"
#include "platform/colour.h"
#include "platform/eventpump_p.h"
#include "platform/fontsubstitutes_p.h"
#include "platform/propertypagehost.h"
#include "platform/runtimeerror.h"
#include "platform/settingsstore_p.h"
#include "platform/timer_p.h"
#include "platform/twipsplacement_p.h"
#include "platform/units_p.h"
#include "skin/themeloader_p.h"
#include "themepicker/filelistbox_p.h"
#include "themepicker/picturebox_p.h"
#include "themepicker/previewgeometry_p.h"
#include "themepicker/shtstyles_p.h"
#include "themepicker/styleaccessible_p.h"
#include "themepicker/styleface_p.h"
#include "themepicker/themefolders_p.h"

#ifdef Q_OS_WIN
#include "platform/registrysettingsstore_p.h"
#endif

namespace {

// Where the page keeps the user's theme folder unless its host gives a store of its own:
// where the desktop keeps a user's settings.
vantrel::SettingsStore& userSettings()
{
#ifdef Q_OS_WIN
    return platform::RegistrySettingsStore::user();
#else
    return platform::IniSettingsStore::user();
#endif
}

} // namespace

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

using namespace themepicker;

namespace {

// The page's design size, in twips.
constexpr int kPageWidth = 7020;
constexpr int kPageHeight = 5580;
// Interval for Timer1's only tick, which shows the first selected button's style once the page
// exists.
constexpr int kFirstTickInterval = 100;
constexpr double kFontPoints = 8.25;

// Two stored folders take part. One sits under this fixed application name; it is read last and
// written whenever the typed path lists theme files. The other sits under the running
// application's title and is read first.
const QString kThemeSettingsApplication = QStringLiteral("Plexora");
const QString kThemeSettingsSection = QStringLiteral("Button Themes");
const QString kThemeSettingsKey = QStringLiteral("Path");
const QString kTitleSettingsSection = QStringLiteral("Settings");
const QString kTitleSettingsKey = QStringLiteral("ThemePath");

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The labels' texts in the language of the translators installed now.
void showLabelTexts(shtStylesPrivate& d)
{
    d.Label2->setText(shtStyles::tr("Styles Path : (Loads *.Xbn Styles)"));
    d.Label1->setText(shtStyles::tr("Select Theme Type :"));
    d.Label6->setText(shtStyles::tr("Buttons Preview / Test :"));
    // Sized to its text, which the substitute font may draw wider than the designed one.
    d.Label6->adjustSize();
}

} // namespace

// Delegates with a default environment, so the settings store, program folder and installed themes
// folder all fall back to their defaults.
shtStyles::shtStyles(vantrel::PropertyPageHost& host, QWidget* parent)
    : shtStyles(host, shtStylesEnvironment{}, parent)
{
}

shtStyles::shtStyles(vantrel::PropertyPageHost& host, const shtStylesEnvironment& environment,
                     QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<shtStylesPrivate>(
          *this, host, environment.settings ? *environment.settings : userSettings()))
{
    // An empty folder in the environment means the default one is used.
    d->programFolder = environment.programFolder.isEmpty() ? platform::applicationFolder()
                                                           : environment.programFolder;
    d->installedThemesFolder = environment.installedThemesFolder.isEmpty()
                                   ? themepicker::installedThemesFolder()
                                   : environment.installedThemesFolder;
    // Elements must exist before the creation steps, which fill Text1, list File1 and start
    // Timer1.
    d->createElements();
    d->runCreationSteps();
}

shtStyles::~shtStyles() = default;

QString shtStyles::installedThemesFolder()
{
    return themepicker::installedThemesFolder();
}

// The design size converted to pixels, matching the fixed size that createElements sets.
QSize shtStyles::sizeHint() const
{
    return {platform::pixelsFromTwips(kPageWidth), platform::pixelsFromTwips(kPageHeight)};
}

// Pictures of the theme that File1_Click last assigned. They are kept even when that load reported
// an error.
const std::vector<vantrel::PicturePtr>& shtStyles::ThemePictures() const
{
    return d->theme.pictures;
}

// Name of the file whose previews were last built. File1_Click compares against it to skip
// reloading the same file.
const QString& shtStyles::LoadedThemeFile() const
{
    return d->loadedThemeFile;
}

int shtStyles::HoverStyle() const
{
    return d->hoverStyle;
}

std::int32_t shtStyles::PreviewWidth() const
{
    return d->previewWidth;
}

std::int32_t shtStyles::PreviewHeight() const
{
    return d->previewHeight;
}

void shtStylesPrivate::createElements()
{
    q.setObjectName(QStringLiteral("shtStyles"));
    platform::installFontSubstitutes();
    themepicker::installStyleAccessibility();
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(kFontPoints);
    q.setFont(tahoma);
    // The page is fixed at its design size and filled with the button-face colour.
    q.setFixedSize(platform::pixelsFromTwips(kPageWidth), platform::pixelsFromTwips(kPageHeight));
    QPalette shades = q.palette();
    shades.setColor(QPalette::Window, vantrel::resolveColour(vantrel::kButtonFace));
    q.setPalette(shades);
    q.setAutoFillBackground(true);

    Label2 = makeLabel(&q, "Label2");
    platform::place(*Label2, {120, 0, 4935, 255});
    // The typed path starts as the installed themes folder; runCreationSteps may replace it.
    Text1 = new QLineEdit(installedThemesFolder, &q);
    Text1->setObjectName(QStringLiteral("Text1"));
    platform::place(*Text1, {120, 240, 6735, 285});
    // The page filters Text1's events, so each key release re-lists the typed folder through
    // Text1_KeyUp.
    Text1->installEventFilter(&q);
    Label1 = makeLabel(&q, "Label1");
    platform::place(*Label1, {120, 600, 4695, 255});
    File1 = new FileListBox(&q);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(themepicker::kThemeFilePattern);
    platform::place(*File1, {120, 840, 6735, 1005});
    // Click reaches File1_Click both when the user picks a file (through the event loop) and at
    // once when setListIndex selects one.
    QObject::connect(File1, &FileListBox::Click, &q, [this] { File1_Click(); });
    Label6 = makeLabel(&q, "Label6");
    platform::place(*Label6, {120, 2040, 1740, 195});
    showLabelTexts(*this);

    Picture3 = new PictureBox(&q);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setBackColour(vantrel::kButtonFace);
    Picture3->setTwipsGeometry(135, 2280, kViewportWidth, kViewportHeight);
    Picture2 = new PictureBox(Picture3);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBackColour(vantrel::kButtonFace);
    Picture2->setTwipsGeometry(0, 0, kStripWidth, kStripDesignHeight);
    VScroll1 = new QScrollBar(Qt::Vertical, Picture3);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // Its values are twips: a single step is one row of 350 (a 300 face plus a 50 gap), and a page
    // step is the 3135 viewport height. The range starts empty at 0 to 0.
    platform::place(*VScroll1, {6405, 0, 255, 3030});
    VScroll1->setRange(0, 0);
    VScroll1->setSingleStep(kRowStep);
    VScroll1->setPageStep(kViewportHeight);
    QObject::connect(VScroll1, &QScrollBar::valueChanged, &q,
                     [this](int value) { onScroll(value); });

    // Style 0's three faces give every preview its size and the first one its place; they start
    // hidden.
    faces.push_back(createStyle(0));
    for (StyleFace* face : {faces[0].normal, faces[0].hover, faces[0].pressed}) {
        face->setTwipsGeometry(kFirstLeft, kFirstTop, kFaceWidth, kFaceHeight);
        face->hide();
    }

    Picture1 = new PictureBox(&q);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColour(vantrel::kButtonFace);
    Picture1->setTwipsGeometry(1920, 1920, 735, 255);
    Picture1->hide();

    Timer1 = new platform::Timer(&q);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer is enabled only at the end of runCreationSteps.
    Timer1->setInterval(kFirstTickInterval);
    QObject::connect(Timer1, &platform::Timer::tick, &q, [this] { Timer1_Timer(); });
}

void shtStylesPrivate::runCreationSteps()
{
    // The caption is kept as a function, so a language change can rebuild it with the newly
    // installed translators.
    const QString title = platform::applicationTitle();
    captionText = [title] {
        //: The page's title; %1 is the application's title.
        return shtStyles::tr("%1 - Select Button Style!").arg(title);
    };
    setCaption(captionText());
    // Each later step overrides the earlier ones, in this order: the title-keyed setting (which
    // defaults to the installed folder), then the program folder if it holds a theme file, then
    // its themes folder if that holds one, then the stored Path if it names something that exists.
    Text1->setText(
        settings.GetSetting(title, kTitleSettingsSection, kTitleSettingsKey, Text1->text()));
    if (themepicker::holdsThemeFile(programFolder))
        Text1->setText(programFolder);
    const QString programThemes =
        themepicker::programThemesFolder(programFolder, installedThemesFolder);
    if (themepicker::holdsThemeFile(programThemes))
        Text1->setText(programThemes);
    const QString stored = settings.GetSetting(kThemeSettingsApplication, kThemeSettingsSection,
                                               kThemeSettingsKey, QString());
    if (!stored.isEmpty() && QFileInfo::exists(stored))
        Text1->setText(stored);
    // If the final text names no folder, File1 stays empty.
    File1->setPath(Text1->text());
    Timer1->setEnabled(true);
}

// The first and only tick: show the file and style of the first selected button.
void shtStylesPrivate::Timer1_Timer()
{
    // The handling below pumps events; stopping first keeps a second tick out of it.
    Timer1->setEnabled(false);
    reportingFailure(q, [this] { showFirstSelectedStyle(); });
}

void shtStylesPrivate::showFirstSelectedStyle()
{
    // Each step below can run handlers or pump events that close the page. alive then becomes
    // null, and the function stops before touching members.
    const QPointer<shtStyles> alive(&q);
    if (host.selectedControlCount() <= 0) {
        // With nothing selected, the first file is picked, which loads it through Click.
        File1->setListIndex(0);
        return;
    }
    if (const auto* first = qobject_cast<ctlButton*>(host.selectedControl(0))) {
        // Selecting the button's theme file raises Click at once, so that file loads here.
        File1->setListIndex(first->theme_file_no());
        if (!alive)
            return;
    }
    // The first selected control is fetched again instead of being kept, because the handlers
    // above ran in between.
    if (const auto* first = qobject_cast<ctlButton*>(host.selectedControl(0))) {
        // The file name and style number are captured now, so a later language change retranslates
        // only the template around them.
        captionText = [file = File1->fileName(), style = first->theme_no()] {
            //: The page's title; %1 is the application's title, %2 a theme file's name and
            //: %3 the number of the style within it.
            return shtStyles::tr("%1 - Theme File Selected : %2 , Style Selected : %3")
                .arg(platform::applicationTitle(), file)
                .arg(style);
        };
        setCaption(captionText());
    }
    // Loads the selected file if it differs from the loaded one; after setListIndex above, this
    // usually returns at once.
    File1_Click();
    if (!alive)
        return;
    platform::pumpEvents();
    if (!alive)
        return;
    // Scrolls only if the first selected control is still a button once the events have run.
    if (const auto* first = qobject_cast<ctlButton*>(host.selectedControl(0)))
        q.ScrollStyleIntoView(first->theme_no());
}

void shtStylesPrivate::File1_Click()
{
    const QString name = File1->fileName();
    // Picking the file already shown does nothing, which also stops the Click raised by
    // setListIndex from loading twice.
    if (name == loadedThemeFile)
        return;
    const QPointer<shtStyles> alive(&q);
    // The loader pumps events while it waits, so the page may have been closed meanwhile.
    basGeneral::ThemeLoadOutcome outcome = basGeneral::LoadThemeFile(themePath(name));
    if (!alive)
        return;
    // The theme is replaced with whatever the outcome holds even when the load failed, and the
    // previews are built from it after the error is raised.
    theme = std::move(outcome.theme);
    if (!outcome.loaded())
        raiseError(q, outcome.error, outcome.description);
    if (!alive)
        return;
    platform::pumpEvents();
    if (!alive)
        return;
    q.BuildStylePreviews();
    // The name is recorded only after the previews are built, so an early return leaves the file
    // to be loaded again on the next pick.
    loadedThemeFile = name;
    File1->setFocus();
}

bool shtStyles::eventFilter(QObject* watched, QEvent* event)
{
    // Only key releases in Text1 are acted on; the base class still decides whether any event is
    // consumed.
    if (watched == d->Text1 && event->type() == QEvent::KeyRelease)
        d->Text1_KeyUp();
    return QWidget::eventFilter(watched, event);
}

void shtStyles::changeEvent(QEvent* event)
{
    // Labels and caption are rebuilt from their templates whenever the installed translators
    // change.
    if (event->type() == QEvent::LanguageChange) {
        showLabelTexts(*d);
        d->setCaption(d->captionText());
    }
    QWidget::changeEvent(event);
}

void shtStylesPrivate::Text1_KeyUp()
{
    // Each key release re-lists the typed folder. A path that names no folder leaves the list as
    // it was, and the folder is saved only when it lists at least one theme file.
    const QString folder = Text1->text();
    if (File1->setPath(folder) && File1->listCount() > 0)
        reportingFailure(q, [&] {
            settings.SaveSetting(kThemeSettingsApplication, kThemeSettingsSection,
                                 kThemeSettingsKey, folder);
        });
}

void shtStyles::ApplyStyle(int k)
{
    // k picks a style's normal face, whose tag is the index h of its first picture. The style
    // needs pictures h, h+1 and h+2; for example, tag 3 needs pictures 3, 4 and 5. Otherwise
    // nothing is applied and no signal fires.
    const StyleFace* normal = d->State1(k);
    if (!normal)
        return;
    const int h = normal->tag().toInt();
    if (!d->hasUsableImage(h) || !d->hasUsableImage(h + 1) || !d->hasUsableImage(h + 2))
        return;
    // The pictures and corner text are taken before any signal fires, so a handler that reloads
    // the theme cannot change what is applied.
    const vantrel::PicturePtr normalPicture = d->theme.pictures[h];
    const vantrel::PicturePtr hoverPicture = d->theme.pictures[h + 1];
    const vantrel::PicturePtr pressedPicture = d->theme.pictures[h + 2];
    const QString cords = d->styleCords(h);
    // The file position and style number are narrowed to 16 bits for SetSkin.
    const auto file = static_cast<std::int16_t>(d->File1->listIndex());
    const auto selection = static_cast<std::int16_t>(k);

    // aboutToApplyStyle and each SetSkin can close the page; when that happens, the loop stops and
    // styleApplied never fires.
    const QPointer<shtStyles> alive(this);
    Q_EMIT aboutToApplyStyle(k);
    if (!alive)
        return;
    // The count is read once; each control is fetched by position, and any control that is not a
    // button is skipped.
    const int count = d->host.selectedControlCount();
    for (int i = 0; i < count; ++i) {
        auto* button = qobject_cast<ctlButton*>(d->host.selectedControl(i));
        if (!button)
            continue;
        reportingFailure(*this, [&] {
            button->SetSkin(normalPicture, hoverPicture, pressedPicture, cords, file, selection,
                            false);
        });
        if (!alive)
            return;
    }
    Q_EMIT styleApplied(k);
}

QString shtStylesPrivate::styleCords(int h) const
{
    return button::styleSkinCords(theme, std::size_t(h));
}

QString shtStylesPrivate::themePath(const QString& name) const
{
    // Joins with a forward slash, which Qt's file classes accept on every platform.
    return File1->path() + QLatin1Char('/') + name;
}

void shtStylesPrivate::setCaption(const QString& text)
{
    // Keeps the text and passes it to the host as the page's caption.
    caption = text;
    host.setPageCaption(text);
}
