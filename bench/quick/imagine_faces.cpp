// Writes a theme style's normal, hover and pressed faces as the nine-patch images that Qt
// Quick Controls' Imagine style reads for a Button (button-background.9.png and its
// -hovered and -pressed forms), so that an Imagine Button wears the same skin a
// SkinnedButton does:
//
//   imagine_faces THEME-FILE STYLE FOLDER
//
// Each face keeps its corners at their size and stretches its edges and middle, as the
// theme's corner sizes for that picture say; the skin's key colour becomes transparent.
#include "keycolour.h"
#include "skin/themeloader_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>

namespace {

constexpr std::array kFaceFiles{"button-background.9.png", "button-background-hovered.9.png",
                                "button-background-pressed.9.png"};

// The face inside a one-pixel frame whose black marks name the stretched columns (top) and
// rows (left) and the content's room (bottom and right): everything between the corners.
QImage ninePatch(const QImage& face, themefile::Corners corners)
{
    const int w = face.width();
    const int h = face.height();
    const int cw = std::clamp(int(corners.width), 0, (w - 1) / 2);
    const int ch = std::clamp(int(corners.height), 0, (h - 1) / 2);
    QImage patch(w + 2, h + 2, QImage::Format_ARGB32);
    patch.fill(Qt::transparent);
    QPainter painter(&patch);
    painter.drawImage(1, 1, benchsupport::withKeyColourTransparent(face));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const int y : {0, h + 1})
        painter.drawRect(1 + cw, y, w - 2 * cw, 1);
    for (const int x : {0, w + 1})
        painter.drawRect(x, 1 + ch, 1, h - 2 * ch);
    return patch;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: imagine_faces THEME-FILE STYLE FOLDER\n");
        return 2;
    }
    const basGeneral::ThemeLoadOutcome outcome = basGeneral::readThemeFile(arguments[1]);
    if (!outcome.loaded()) {
        std::fprintf(stderr, "imagine_faces: cannot read %s: %s\n", qPrintable(arguments[1]),
                     qPrintable(outcome.description));
        return 1;
    }
    const int style = arguments[2].toInt();
    const QDir folder(arguments[3]);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "imagine_faces: cannot make %s\n", qPrintable(arguments[3]));
        return 1;
    }
    for (std::size_t state = 0; state < kFaceFiles.size(); ++state) {
        const std::size_t image = std::size_t(style) * 3 + 1 + state;
        const auto& pictures = outcome.theme.pictures;
        if (style < 0 || image >= pictures.size() || !pictures[image] ||
            pictures[image]->isEmpty()) {
            std::fprintf(stderr, "imagine_faces: %s holds no style %d\n", qPrintable(arguments[1]),
                         style);
            return 1;
        }
        const QString file = folder.filePath(QLatin1String(kFaceFiles[state]));
        if (!ninePatch(pictures[image]->image(), outcome.theme.cornersOf(image)).save(file)) {
            std::fprintf(stderr, "imagine_faces: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
