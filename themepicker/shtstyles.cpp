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
platform::SettingsStore& userSettings()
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
constexpr int kFirstTickInterval = 100;
constexpr double kFontPoints = 8.25;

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

shtStyles::shtStyles(vantrel::PropertyPageHost& host, QWidget* parent)
    : shtStyles(host, shtStylesEnvironment{}, parent)
{
}

shtStyles::shtStyles(vantrel::PropertyPageHost& host, const shtStylesEnvironment& environment,
                     QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<shtStylesPrivate>(
          host, environment.settings ? *environment.settings : userSettings()))
{
    d->programFolder = environment.programFolder.isEmpty() ? platform::applicationFolder()
                                                           : environment.programFolder;
    d->installedThemesFolder = environment.installedThemesFolder.isEmpty()
                                   ? themepicker::installedThemesFolder()
                                   : environment.installedThemesFolder;
    createElements();
    runCreationSteps();
}

shtStyles::~shtStyles() = default;

QString shtStyles::installedThemesFolder()
{
    return themepicker::installedThemesFolder();
}

QSize shtStyles::sizeHint() const
{
    return {platform::pixelsFromTwips(kPageWidth), platform::pixelsFromTwips(kPageHeight)};
}

const std::vector<vantrel::PicturePtr>& shtStyles::ThemePictures() const
{
    return d->theme.pictures;
}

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

void shtStyles::createElements()
{
    setObjectName(QStringLiteral("shtStyles"));
    platform::installFontSubstitutes();
    themepicker::installStyleAccessibility();
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(kFontPoints);
    setFont(tahoma);
    setFixedSize(platform::pixelsFromTwips(kPageWidth), platform::pixelsFromTwips(kPageHeight));
    QPalette shades = palette();
    shades.setColor(QPalette::Window, vantrel::resolveColour(vantrel::kButtonFace));
    setPalette(shades);
    setAutoFillBackground(true);

    d->Label2 = makeLabel(this, "Label2");
    platform::place(*d->Label2, {120, 0, 4935, 255});
    d->Text1 = new QLineEdit(d->installedThemesFolder, this);
    d->Text1->setObjectName(QStringLiteral("Text1"));
    platform::place(*d->Text1, {120, 240, 6735, 285});
    d->Text1->installEventFilter(this);
    d->Label1 = makeLabel(this, "Label1");
    platform::place(*d->Label1, {120, 600, 4695, 255});
    d->File1 = new FileListBox(this);
    d->File1->setObjectName(QStringLiteral("File1"));
    d->File1->setPattern(themepicker::kThemeFilePattern);
    platform::place(*d->File1, {120, 840, 6735, 1005});
    connect(d->File1, &FileListBox::Click, this, &shtStyles::File1_Click);
    d->Label6 = makeLabel(this, "Label6");
    platform::place(*d->Label6, {120, 2040, 1740, 195});
    showLabelTexts(*d);

    d->Picture3 = new PictureBox(this);
    d->Picture3->setObjectName(QStringLiteral("Picture3"));
    d->Picture3->setBackColour(vantrel::kButtonFace);
    d->Picture3->setTwipsGeometry(135, 2280, kViewportWidth, kViewportHeight);
    d->Picture2 = new PictureBox(d->Picture3);
    d->Picture2->setObjectName(QStringLiteral("Picture2"));
    d->Picture2->setBackColour(vantrel::kButtonFace);
    d->Picture2->setTwipsGeometry(0, 0, kStripWidth, kStripDesignHeight);
    d->VScroll1 = new QScrollBar(Qt::Vertical, d->Picture3);
    d->VScroll1->setObjectName(QStringLiteral("VScroll1"));
    platform::place(*d->VScroll1, {6405, 0, 255, 3030});
    d->VScroll1->setRange(0, 0);
    d->VScroll1->setSingleStep(kRowStep);
    d->VScroll1->setPageStep(kViewportHeight);
    connect(d->VScroll1, &QScrollBar::valueChanged, this, &shtStyles::onScroll);

    d->faces.push_back(createStyle(0));
    for (StyleFace* face : {d->faces[0].normal, d->faces[0].hover, d->faces[0].pressed}) {
        face->setTwipsGeometry(kFirstLeft, kFirstTop, kFaceWidth, kFaceHeight);
        face->hide();
    }

    d->Picture1 = new PictureBox(this);
    d->Picture1->setObjectName(QStringLiteral("Picture1"));
    d->Picture1->setBackColour(vantrel::kButtonFace);
    d->Picture1->setTwipsGeometry(1920, 1920, 735, 255);
    d->Picture1->hide();

    d->Timer1 = new platform::Timer(this);
    d->Timer1->setObjectName(QStringLiteral("Timer1"));
    d->Timer1->setInterval(kFirstTickInterval);
    connect(d->Timer1, &platform::Timer::tick, this, &shtStyles::Timer1_Timer);
}

void shtStyles::runCreationSteps()
{
    const QString title = platform::applicationTitle();
    d->captionText = [title] {
        //: The page's title; %1 is the application's title.
        return tr("%1 - Select Button Style!").arg(title);
    };
    setCaption(d->captionText());
    d->Text1->setText(
        d->settings.GetSetting(title, kTitleSettingsSection, kTitleSettingsKey, d->Text1->text()));
    if (themepicker::holdsThemeFile(d->programFolder))
        d->Text1->setText(d->programFolder);
    const QString programThemes =
        themepicker::programThemesFolder(d->programFolder, d->installedThemesFolder);
    if (themepicker::holdsThemeFile(programThemes))
        d->Text1->setText(programThemes);
    const QString stored = d->settings.GetSetting(kThemeSettingsApplication, kThemeSettingsSection,
                                                  kThemeSettingsKey, QString());
    if (!stored.isEmpty() && QFileInfo::exists(stored))
        d->Text1->setText(stored);
    d->File1->setPath(d->Text1->text());
    d->Timer1->setEnabled(true);
}

// The first and only tick: show the file and style of the first selected button.
void shtStyles::Timer1_Timer()
{
    // The handling below pumps events; stopping first keeps a second tick out of it.
    d->Timer1->setEnabled(false);
    reportingFailure(*this, [this] { showFirstSelectedStyle(); });
}

void shtStyles::showFirstSelectedStyle()
{
    const QPointer<shtStyles> alive(this);
    if (d->host.selectedControlCount() <= 0) {
        d->File1->setListIndex(0);
        return;
    }
    if (const auto* first = qobject_cast<ctlButton*>(d->host.selectedControl(0))) {
        d->File1->setListIndex(first->theme_file_no());
        if (!alive)
            return;
    }
    if (const auto* first = qobject_cast<ctlButton*>(d->host.selectedControl(0))) {
        d->captionText = [file = d->File1->fileName(), style = first->theme_no()] {
            //: The page's title; %1 is the application's title, %2 a theme file's name and
            //: %3 the number of the style within it.
            return tr("%1 - Theme File Selected : %2 , Style Selected : %3")
                .arg(platform::applicationTitle(), file)
                .arg(style);
        };
        setCaption(d->captionText());
    }
    File1_Click();
    if (!alive)
        return;
    platform::pumpEvents();
    if (!alive)
        return;
    if (const auto* first = qobject_cast<ctlButton*>(d->host.selectedControl(0)))
        ScrollStyleIntoView(first->theme_no());
}

void shtStyles::File1_Click()
{
    const QString name = d->File1->fileName();
    if (name == d->loadedThemeFile)
        return;
    const QPointer<shtStyles> alive(this);
    // The loader pumps events while it waits, so the page may have been closed meanwhile.
    basGeneral::ThemeLoadOutcome outcome = basGeneral::LoadThemeFile(themePath(name));
    if (!alive)
        return;
    d->theme = std::move(outcome.theme);
    if (!outcome.loaded())
        raiseError(*this, outcome.error, outcome.description);
    if (!alive)
        return;
    platform::pumpEvents();
    if (!alive)
        return;
    BuildStylePreviews();
    d->loadedThemeFile = name;
    d->File1->setFocus();
}

bool shtStyles::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->Text1 && event->type() == QEvent::KeyRelease)
        Text1_KeyUp();
    return QWidget::eventFilter(watched, event);
}

void shtStyles::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        showLabelTexts(*d);
        setCaption(d->captionText());
    }
    QWidget::changeEvent(event);
}

void shtStyles::Text1_KeyUp()
{
    const QString folder = d->Text1->text();
    if (d->File1->setPath(folder) && d->File1->listCount() > 0)
        reportingFailure(*this, [&] {
            d->settings.SaveSetting(kThemeSettingsApplication, kThemeSettingsSection,
                                    kThemeSettingsKey, folder);
        });
}

void shtStyles::ApplyStyle(int k)
{
    const StyleFace* normal = d->State1(k);
    if (!normal)
        return;
    const int h = normal->tag().toInt();
    if (!hasUsableImage(h) || !hasUsableImage(h + 1) || !hasUsableImage(h + 2))
        return;
    const vantrel::PicturePtr normalPicture = d->theme.pictures[h];
    const vantrel::PicturePtr hoverPicture = d->theme.pictures[h + 1];
    const vantrel::PicturePtr pressedPicture = d->theme.pictures[h + 2];
    const QString cords = styleCords(h);
    const auto file = static_cast<std::int16_t>(d->File1->listIndex());
    const auto selection = static_cast<std::int16_t>(k);

    const QPointer<shtStyles> alive(this);
    emit aboutToApplyStyle(k);
    if (!alive)
        return;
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
    emit styleApplied(k);
}

QString shtStyles::styleCords(int h) const
{
    return button::styleSkinCords(d->theme, std::size_t(h));
}

QString shtStyles::themePath(const QString& name) const
{
    return d->File1->path() + QLatin1Char('/') + name;
}

void shtStyles::setCaption(const QString& caption)
{
    d->caption = caption;
    d->host.setPageCaption(caption);
}
