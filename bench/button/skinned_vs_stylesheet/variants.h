#pragma once

// The three kinds of push button the comparison builds side by side: the skinned ctlButton
// with a theme style, Qt's QPushButton skinned by a style sheet border-image cut from the
// same style's faces, and a plain QPushButton.

#include <QString>
#include <QTemporaryDir>
#include <array>

class QWidget;

namespace buttonbench {

enum class Variant { Skinned, BorderImage, Plain };
inline constexpr std::array kVariants{Variant::Skinned, Variant::BorderImage, Variant::Plain};

QString nameOf(Variant variant);

// One style of a theme file.
struct ThemeStyle {
    QString file;
    int style = 0;
};

// The style's normal, hover and pressed faces as PNG files, the key colour made transparent,
// and the style sheet that slices each by its own corner sizes into a QPushButton's border
// image. The files live as long as the object.
class BorderImageSheet {
public:
    // Throws std::runtime_error when the theme cannot be read or holds no such style.
    explicit BorderImageSheet(const ThemeStyle& style);
    const QString& styleSheet() const { return m_styleSheet; }

private:
    QTemporaryDir m_folder;
    QString m_styleSheet;
};

// Everything a variant needs that is made once per run, not per button.
struct VariantSetup {
    ThemeStyle theme;
    const BorderImageSheet* sheet = nullptr;
};

// Dresses the top-level window before its buttons come (the border-image variant's sheet).
void dressWindow(Variant variant, const VariantSetup& setup, QWidget& window);

// A new button of the variant with its caption and style, child of parent. Throws
// std::runtime_error when a ctlButton refuses the theme style.
QWidget* makeButton(Variant variant, const VariantSetup& setup, const QString& caption,
                    QWidget* parent);

// Whether the button's face is its hover face: the face a ctlButton last drew, or for a
// QPushButton the pointer being over it, which its style paints.
bool showsHoverFace(Variant variant, const QWidget& button);

} // namespace buttonbench
