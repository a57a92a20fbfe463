// Every style of every theme file the program ships, installed through the page and
// through ctlButton::applyThemeStyle: the Skin_Cords and the stored set each install leaves
// must stay as recorded in shippedstyles.txt. Setting VANTREL_RECORD_SHIPPED_STYLES to a
// file writes the lines of that record afresh instead of comparing, for a change of the
// shipped artwork.
#include "pagefixture.h"

#include <QCryptographicHash>
#include <QTextStream>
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

// The recorded lines by theme name.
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

    QStringList installsThroughApplyThemeStyle(int styles)
    {
        QStringList lines;
        const QString file = kShippedThemes + QLatin1Char('/') + theme() + QStringLiteral(".xbn");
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

    if (const QByteArray record = qgetenv("VANTREL_RECORD_SHIPPED_STYLES"); !record.isEmpty()) {
        QFile file(QString::fromLocal8Bit(record));
        ASSERT_TRUE(file.open(QIODevice::Append | QIODevice::Text));
        file.write((lines.join(u'\n') + u'\n').toUtf8());
        return;
    }
    EXPECT_EQ(lines, recordedInstalls()[theme()]);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedThemes,
                         ::testing::Values("Classic", "Glass", "Retro", "Spectrum"));

} // namespace
