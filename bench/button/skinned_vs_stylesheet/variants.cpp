/*
 * Builds the three button variants the benchmark compares and reports which face each one shows.
 * For the border-image variant, a BorderImageSheet is made once per run: it loads the theme,
 * writes each face as a PNG in its temporary folder and gathers one border-image rule per face.
 * dressWindow then sets that sheet on the top-level window, so the plain QPushButtons that
 * makeButton adds later take it up. The skinned variant applies the theme style to each ctlButton
 * instead, and every failure throws std::runtime_error.
 */
#include "variants.h"

#include "button/ctlbutton.h"
#include "keycolour.h"
#include "skin/themeloader_p.h"

#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace buttonbench {
namespace {

constexpr std::array kFaceNames{"normal", "hover", "pressed"};
// Kept in the same order as kFaceNames, so one index pairs a face file with its selector.
constexpr std::array kFaceSelectors{"QPushButton", "QPushButton:hover", "QPushButton:pressed"};

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// A rule like "border-image: url(f) 5 6 5 6 stretch stretch; border-width: 5px 6px", the
// corners kept at their size and the edges and middle stretched.
QString borderImageRule(const QString& selector, const QString& file, int cornerWidth,
                        int cornerHeight)
{
    // The corner height fills %3 and the width fills %4, so height 5 and width 6 give "url(f) 5 6
    // 5 6" and "border-width: 5px 6px".
    return QStringLiteral("%1 { border-image: url(%2) %3 %4 %3 %4 stretch stretch; "
                          "border-width: %3px %4px; padding: 0px; }\n")
        .arg(selector, file)
        .arg(cornerHeight)
        .arg(cornerWidth);
}

} // namespace

QString nameOf(Variant variant)
{
    switch (variant) {
    case Variant::Skinned: return QStringLiteral("ctlButton");
    case Variant::BorderImage: return QStringLiteral("border-image");
    case Variant::Plain: return QStringLiteral("plain");
    }
    return {};
}

BorderImageSheet::BorderImageSheet(const ThemeStyle& style)
{
    const basGeneral::ThemeLoadOutcome outcome =
        basGeneral::LoadThemeFile(style.file, [](const vantrel::Message&) {});
    const std::vector<vantrel::PicturePtr>& images = outcome.theme.pictures;
    if (!outcome.loaded())
        fail(QStringLiteral("cannot read the theme %1: %2").arg(style.file, outcome.description));
    if (!m_folder.isValid())
        fail(QStringLiteral("no temporary folder for the faces"));
    for (std::size_t state = 0; state < kFaceNames.size(); ++state) {
        // Each style takes three consecutive pictures, starting at 1. For example, style 2's hover
        // face is picture 2*3+1+1 = 8.
        const std::size_t image = std::size_t(style.style) * 3 + 1 + state;
        if (style.style < 0 || image >= images.size() || !images[image] || images[image]->isEmpty())
            fail(QStringLiteral("the theme %1 holds no style %2").arg(style.file).arg(style.style));
        const QString file =
            m_folder.filePath(QStringLiteral("%1.png").arg(QLatin1String(kFaceNames[state])));
        if (!benchsupport::withKeyColourTransparent(images[image]->image()).save(file))
            fail(QStringLiteral("cannot write %1").arg(file));
        m_styleSheet += borderImageRule(QLatin1String(kFaceSelectors[state]), file,
                                        outcome.theme.corners[image].width,
                                        outcome.theme.corners[image].height);
    }
}

void dressWindow(Variant variant, const VariantSetup& setup, QWidget& window)
{
    // Only this variant uses the sheet, so setup.sheet must be set when the variant is
    // BorderImage.
    if (variant == Variant::BorderImage)
        window.setStyleSheet(setup.sheet->styleSheet());
}

QWidget* makeButton(Variant variant, const VariantSetup& setup, const QString& caption,
                    QWidget* parent)
{
    // The border-image and plain variants build the same QPushButton and differ only in the
    // window's sheet.
    if (variant != Variant::Skinned)
        return new QPushButton(caption, parent);
    auto* button = new ctlButton(caption, parent);
    if (!button->applyThemeStyle(setup.theme.file, setup.theme.style))
        fail(QStringLiteral("ctlButton refused style %1 of %2")
                 .arg(setup.theme.style)
                 .arg(setup.theme.file));
    return button;
}

bool showsHoverFace(Variant variant, const QWidget& button)
{
    constexpr int kHoverFace = 1;
    if (variant == Variant::Skinned)
        return static_cast<const ctlButton&>(button).FaceState() == kHoverFace;
    // Both QPushButton variants count as hovered while the pointer is over them.
    return button.underMouse();
}

} // namespace buttonbench
