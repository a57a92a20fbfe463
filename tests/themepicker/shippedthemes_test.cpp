// Every style of every theme file the program ships, installed through the page and
// through ctlButton::applyThemeStyle: the Skin_Cords and the stored set each install leaves
// must stay as recorded in shippedstyles.txt. Setting VANTREL_RECORD_SHIPPED_STYLES to a
// file writes the lines of that record afresh instead of comparing, for a change of the
// shipped artwork.
//
// The artwork is drawn at build time, and another Qt may draw a gradient a shade apart;
// the stored sets, which hold the pictures, are compared only where the theme file is the
// one the record was made from. The slices come from the file's corner sizes alone and are
// always compared.
#include "pagefixture.h"

#include <QCryptographicHash>
#include <QTextStream>
#include <algorithm>
#include <map>

using namespace pickertest;

namespace {

const QString kShippedThemes = QStringLiteral(SHIPPED_THEMES_DIR);
constexpr QSize kButtonSize{81, 33};

// What one installation left on a button, as one line of the record.
QString installed(const QString& theme, int style, const char* route, ctlButton& button)
{
    const QByteArray storedSet =
        QCryptographicHash::hash(button.StoredSet(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(theme)
        .arg(style)
        .arg(QLatin1String(route), button.Skin_Cords(), QLatin1String(storedSet));
}

// The record's line that names the theme file its installs were made from.
QString themeFileLine(const QString& theme, const QString& file)
{
    QFile bytes(file);
    if (!bytes.open(QIODevice::ReadOnly))
        return {};
    return QStringLiteral("%1 file %2").arg(
        theme, QLatin1String(QCryptographicHash::hash(bytes.readAll(), QCryptographicHash::Sha256)
                                 .toHex()));
}

// An install's line without the hash of its stored set.
QString withoutStoredSet(const QString& line)
{
    return line.section(u' ', 0, 3);
}

// The recorded lines by theme name, the theme file's line first.
std::map<QString, QStringList> recordedInstalls()
{
    QFile file(QStringLiteral(SHIPPED_STYLES_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::map<QString, QStringList> lines;
    QTextStream in(&file);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine())
        if (!line.isEmpty())
            lines[line.section(u' ', 0, 0)] << line;
    return lines;
}

class ShippedThemes : public PageTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString theme() const { return QLatin1String(GetParam()); }

    // Picks the theme in the page's list, which loads it.
    void pick(shtStyles& shown)
    {
        themepicker::FileListBox& list = *shtStylesPrivate::of(shown).File1;
        for (int i = 0; i < list.listCount(); ++i) {
            list.setListIndex(i);
            if (list.fileName() == theme() + QStringLiteral(".xbn"))
                return;
        }
        FAIL() << "no " << GetParam() << ".xbn in " << qPrintable(kShippedThemes);
    }

    QStringList installsThroughThePage()
    {
        ctlButton& button = addButton(QStringLiteral("picked"), kButtonSize);
        shtStyles& shown = openOn(kShippedThemes);
        pick(shown);
        QStringList lines;
        for (int k = 0; k < styleCount(shown); ++k) {
            press(State1(shown, k));
            release(State1(shown, k));
            lines << installed(theme(), k, "page", button);
        }
        return lines;
    }

    QString themeFile() const
    {
        return kShippedThemes + QLatin1Char('/') + theme() + QStringLiteral(".xbn");
    }

    QStringList installsThroughApplyThemeStyle(int styles)
    {
        QStringList lines;
        const QString file = themeFile();
        for (int k = 0; k < styles; ++k) {
            ctlButton button;
            button.setHost(&buttonHost);
            button.resize(kButtonSize);
            button.show();
            EXPECT_TRUE(button.applyThemeStyle(file, k)) << "style " << k;
            lines << installed(theme(), k, "applyThemeStyle", button);
        }
        return lines;
    }
};

TEST_P(ShippedThemes, EveryStyleInstallsAsRecorded)
{
    QStringList lines = installsThroughThePage();
    ASSERT_GT(lines.size(), 0);
    lines << installsThroughApplyThemeStyle(int(lines.size()));
    lines.prepend(themeFileLine(theme(), themeFile()));

    if (const QByteArray record = qgetenv("VANTREL_RECORD_SHIPPED_STYLES"); !record.isEmpty()) {
        QFile file(QString::fromLocal8Bit(record));
        ASSERT_TRUE(file.open(QIODevice::Append | QIODevice::Text));
        file.write((lines.join(u'\n') + u'\n').toUtf8());
        return;
    }
    QStringList recorded = recordedInstalls()[theme()];
    ASSERT_FALSE(recorded.isEmpty()) << "nothing recorded for " << GetParam();
    if (recorded.first() != lines.first()) {
        // Artwork drawn apart from the record's: only the slices can be compared.
        std::transform(lines.begin(), lines.end(), lines.begin(), withoutStoredSet);
        std::transform(recorded.begin(), recorded.end(), recorded.begin(), withoutStoredSet);
        lines.removeFirst();
        recorded.removeFirst();
    }
    EXPECT_EQ(lines, recorded);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedThemes,
                         ::testing::Values("Classic", "Glass", "Retro", "Spectrum"));

} // namespace
