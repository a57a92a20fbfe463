// The finder in every language of its catalogues and in the pseudo-locale en_XA: every
// caption fits its button, the invitation fits the model box and every painted word its
// room on the background, at the scale factor the test runs with (ctest runs it at 1 and
// at 2).
#include "app/about.h"
#include "app/backgroundwords.h"
#include "app/modelbox.h"
#include "button/ctlbutton_p.h"
#include "desktop/programcatalogue.h"
#include "finderwindow.h"
#include "platform/cataloguelanguage_p.h"
#include "platform/runtimeerror.h"
#include "platform/widgetscatalogue_p.h"
#include "resources/background.h"
#include "resources/canvas.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QtMath>
#include <VantrelWidgets/ctlbutton.h>
#include <algorithm>

namespace {

const char* const kLanguages[] = {"de", "es", "fr", "pt-BR", "ru", "zh-CN"};
const QString kPseudoLocale = QStringLiteral("en-XA");

// Installs the programs' and the controls' catalogues for one language and takes them
// down again, so that each test starts from English.
class Catalogues {
public:
    explicit Catalogues(const QString& language)
    {
        desktop::installProgramCatalogues({language});
        platform::installWidgetsCatalogue({language});
    }
    ~Catalogues()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>())
            delete translator;
    }
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;
};

std::vector<ctlButton*> buttons(const QWidget& form)
{
    std::vector<ctlButton*> found;
    for (int i = 1; i <= 5; ++i)
        found.push_back(form.findChild<ctlButton*>(QStringLiteral("ctlButton%1").arg(i)));
    return found;
}

QLineEdit* modelBoxText(const QWidget& form)
{
    return form.findChild<QComboBox*>(QStringLiteral("Combo1"))->lineEdit();
}

// QLineEdit keeps a margin of 2 pixels at each side of its text.
constexpr int kLineEditTextMargins = 4;

class FinderInLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        form = std::make_unique<app::Form1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    Catalogues catalogues{QString::fromLatin1(GetParam())};
    std::unique_ptr<app::Form1> form;
};

TEST_P(FinderInLanguage, EveryCaptionFitsItsButtonUncut)
{
    for (const ctlButton* button : buttons(*form)) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(ctlButtonPrivate::of(*button).shownCaption, button->Caption())
            << qPrintable(button->objectName()) << " is " << button->width() << " px wide";
    }
}

TEST_P(FinderInLanguage, InvitationFitsTheModelBox)
{
    const QLineEdit* edit = modelBoxText(*form);
    const int width = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
    EXPECT_LE(width + kLineEditTextMargins, edit->contentsRect().width())
        << qPrintable(edit->text());
}

TEST_P(FinderInLanguage, AboutCardTextsFitTheCard)
{
    const artwork::AboutCardTexts texts = app::about::cardTexts();
    EXPECT_LE(QFontMetrics(artwork::aboutTitleFont()).horizontalAdvance(texts.title),
              artwork::kAboutTitleWidth)
        << qPrintable(texts.title);
    for (const QString& line : texts.credits)
        EXPECT_LE(QFontMetrics(artwork::aboutCreditFont()).horizontalAdvance(line),
                  artwork::kAboutCreditWidth)
            << qPrintable(line);
    EXPECT_NE(texts.title, QLatin1String("Keypad IC Finder 1.0"));
}

// Whether every character of the text has a glyph in the font or its fallbacks.
bool hasGlyphsFor(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [&metrics](uint character) { return metrics.inFontUcs4(character); });
}

// A character without a glyph is drawn and measured as a box, which would make the fits
// above say nothing: every text they measure has its glyphs.
TEST_P(FinderInLanguage, EveryMeasuredTextHasItsGlyphs)
{
    for (const ctlButton* button : buttons(*form))
        EXPECT_TRUE(hasGlyphsFor(button->Font(), button->Caption()))
            << qPrintable(button->Caption());
    const QLineEdit* edit = modelBoxText(*form);
    EXPECT_TRUE(hasGlyphsFor(edit->font(), edit->text())) << qPrintable(edit->text());
    const artwork::AboutCardTexts texts = app::about::cardTexts();
    EXPECT_TRUE(hasGlyphsFor(artwork::aboutTitleFont(), texts.title)) << qPrintable(texts.title);
    for (const QString& line : texts.credits)
        EXPECT_TRUE(hasGlyphsFor(artwork::aboutCreditFont(), line)) << qPrintable(line);
}

// English captions left in another language went past the catalogue; "X" is the close
// glyph in every language.
TEST_P(FinderInLanguage, EveryVisibleTextIsTranslated)
{
    const std::vector<ctlButton*> shown = buttons(*form);
    const char* const english[] = {"Exit", "About", "Select Brand", "Select Model"};
    for (std::size_t i = 0; i < std::size(english); ++i)
        EXPECT_NE(shown[i]->Caption(), QLatin1String(english[i]));
    EXPECT_EQ(shown[4]->Caption(), QLatin1String("X"));
    EXPECT_NE(modelBoxText(*form)->text(), QLatin1String(app::ModelBox::kInitialText));
    EXPECT_NE(vantrel::describeError(vantrel::kErrOverflow), QLatin1String("Overflow"));
}

const auto kLanguageName = [](const auto& suite) {
    return QString::fromLatin1(suite.param).remove(u'-').toStdString();
};

INSTANTIATE_TEST_SUITE_P(Catalogues, FinderInLanguage, ::testing::ValuesIn(kLanguages),
                         kLanguageName);

// Where a text painted alone on a clear background left its ink, in device pixels.
QRect inkOf(const artwork::PlacedText& placed, qreal ratio)
{
    QImage canvas = artwork::canvas({artwork::kBackgroundWidth, artwork::kBackgroundHeight},
                                    QImage::Format_ARGB32_Premultiplied, ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing);
        artwork::drawBackgroundText(painter, placed);
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QRect deviceRect(const QRect& logical, qreal ratio)
{
    return QRect(QPoint(qFloor(logical.left() * ratio), qFloor(logical.top() * ratio)),
                 QPoint(qCeil((logical.right() + 1) * ratio) - 1,
                        qCeil((logical.bottom() + 1) * ratio) - 1));
}

// English is in the list too: its words have fitted since the window was first drawn.
class BackgroundInLanguage : public ::testing::TestWithParam<const char*> {
protected:
    Catalogues catalogues{QString::fromLatin1(GetParam())};
};

// No word is cut by, or runs over, what lies beside it: the window buttons, the logo, the
// banner's phones, the resize grip or the next line.
TEST_P(BackgroundInLanguage, EveryPaintedWordLiesInsideItsRoom)
{
    app::Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const qreal ratio = form.devicePixelRatioF();
    for (const artwork::PlacedText& placed : artwork::placedTexts(app::backgroundTexts())) {
        SCOPED_TRACE(placed.text.toStdString());
        const QRect ink = inkOf(placed, ratio);
        EXPECT_FALSE(ink.isEmpty());
        const QRect room = deviceRect(placed.place.room, ratio);
        EXPECT_TRUE(room.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width()
                                        << "x" << ink.height() << " in room " << room.x() << ","
                                        << room.y() << " " << room.width() << "x" << room.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, BackgroundInLanguage,
                         ::testing::Values("en", "de", "es", "fr", "pt-BR", "ru", "zh-CN", "en-XA"),
                         kLanguageName);

// The pseudo-locale lengthens every text by 40 %: what is not bracketed bypassed the
// catalogues, and the window keeps its fixed size and its controls their places, with
// the captions that do not fit shortened by the button itself.
TEST(PseudoLocale, EveryTextGoesThroughTheCataloguesAndTheWindowKeepsItsShape)
{
    std::vector<QRect> englishPlaces;
    {
        app::Form1 english;
        for (const ctlButton* button : buttons(english))
            englishPlaces.push_back(button->geometry());
    }
    const Catalogues catalogues(kPseudoLocale);
    app::Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const auto pseudo = [](const QString& text) {
        return text.startsWith(u'[') && text.endsWith(u']');
    };
    const std::vector<ctlButton*> shown = buttons(form);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(pseudo(shown[i]->Caption())) << qPrintable(shown[i]->Caption());
        EXPECT_EQ(shown[i]->geometry(), englishPlaces[i]);
        EXPECT_FALSE(ctlButtonPrivate::of(*shown[i]).shownCaption.isEmpty());
    }
    EXPECT_TRUE(pseudo(modelBoxText(form)->text()));
    EXPECT_TRUE(pseudo(form.findChild<QWidget*>(QStringLiteral("Label1"))->accessibleName()));
    EXPECT_TRUE(pseudo(vantrel::describeError(vantrel::kErrOverflow)));
    for (const artwork::PlacedText& placed : artwork::placedTexts(app::backgroundTexts())) {
        // The status's lamp is a glyph of the picture.
        const QString words = placed.text.mid(placed.text.indexOf(u'['));
        EXPECT_TRUE(pseudo(words)) << qPrintable(placed.text);
    }
    EXPECT_EQ(form.size(), QSize(443, 568));
}

// Which catalogue the user's languages pick, English being the source language.
TEST(CatalogueLanguage, PicksTheFirstLanguageWithACatalogueAndStopsAtEnglish)
{
    platform::installWidgetsCatalogue({}); // makes the compiled-in catalogues available
    struct Case {
        QStringList languages;
        bool loads;
        const char* overflow; // the description of error 6 once loaded
    };
    const Case cases[] = {
        {{QStringLiteral("de-DE"), QStringLiteral("de")}, true, "Überlauf"},
        {{QStringLiteral("de-AT")}, true, "Überlauf"},
        {{QStringLiteral("pt-BR")}, true, "Estouro"},
        {{QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-CN"), QStringLiteral("zh")},
         true,
         "溢出"},
        {{QStringLiteral("ja-JP"), QStringLiteral("ru-RU")}, true, "Переполнение"},
        {{QStringLiteral("en-US"), QStringLiteral("de-DE")}, false, "Overflow"},
        {{QStringLiteral("C")}, false, "Overflow"},
        {{}, false, "Overflow"},
    };
    for (const Case& c : cases) {
        QTranslator translator;
        const bool loaded = platform::loadCatalogue(translator, QStringLiteral("vantrelwidgets"),
                                                    platform::kWidgetsCatalogueFolder, c.languages);
        EXPECT_EQ(loaded, c.loads) << qPrintable(c.languages.join(u':'));
        const QString overflow = translator.translate("RuntimeError", "Overflow");
        EXPECT_EQ(overflow.isEmpty() ? QStringLiteral("Overflow") : overflow,
                  QString::fromUtf8(c.overflow))
            << qPrintable(c.languages.join(u':'));
    }
}

} // namespace
