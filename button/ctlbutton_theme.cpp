// Installing one style of a theme file in a single call.
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "platform/runtimeerror.h"
#include "platform/units_p.h"
#include "skin/themeformat_p.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <memory>
#include <new>

namespace {

// The theme picker builds the same text: the size it stretches previews at, then each
// picture's corner sizes in twips.
constexpr int kStyleWidthTwips = 1000;
constexpr int kStyleHeightTwips = 300;

struct ThemeImages {
    std::vector<vantrel::PicturePtr> list;
    // On the heap: two tables of a thousand corner sizes each.
    std::unique_ptr<themefile::CornerTable> widths = std::make_unique<themefile::CornerTable>();
    std::unique_ptr<themefile::CornerTable> heights = std::make_unique<themefile::CornerTable>();
};

ThemeImages readTheme(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw vantrel::RuntimeError(vantrel::kErrFileNotFound,
                                     ctlButton::tr("File not found: %1").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw vantrel::RuntimeError(
            vantrel::kErrPathFileAccess,
            ctlButton::tr("Path/File access error: %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    ThemeImages theme;
    theme.list.assign(1, nullptr);
    if (bytes.size() >= themefile::kSmallestFile)
        themefile::readImages(QByteArrayView(bytes).sliced(themefile::kHeaderSize), theme.list,
                              {*theme.widths, *theme.heights});
    return theme;
}

// The theme files read last, with their images: every button that installs a style of
// one of them shares that style's pictures, and the button keeps a skin as it was given,
// so many buttons of one style hold one skin between them. A file whose size or time of
// change differs from when it was read is read again.
class ReadThemes {
public:
    std::shared_ptr<const ThemeImages> images(const QString& path)
    {
        const QFileInfo file(path);
        const Key key{file.absoluteFilePath(), file.size(), file.lastModified()};
        for (const Entry& entry : m_entries)
            if (entry.key == key)
                return entry.images;
        auto images = std::make_shared<const ThemeImages>(readTheme(path));
        if (m_entries.size() >= kFilesKept)
            m_entries.removeLast();
        m_entries.prepend({key, images});
        return images;
    }

private:
    static constexpr qsizetype kFilesKept = 4;
    struct Key {
        QString path;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        std::shared_ptr<const ThemeImages> images;
    };
    QList<Entry> m_entries;
};

ReadThemes& readThemes()
{
    static ReadThemes themes;
    return themes;
}

QString styleCords(const ThemeImages& theme, std::size_t first)
{
    QStringList numbers{QString::number(kStyleWidthTwips), QString::number(kStyleHeightTwips)};
    for (std::size_t i = first; i < first + 3; ++i)
        numbers << QString::number((*theme.widths)[i] * platform::kTwipsPerPixel)
                << QString::number((*theme.heights)[i] * platform::kTwipsPerPixel);
    return numbers.join(u',');
}

bool usable(const vantrel::PicturePtr& picture)
{
    return picture && !picture->isEmpty();
}

} // namespace

bool ctlButton::applyThemeStyle(const QString& themeFile, int style)
{
    std::shared_ptr<const ThemeImages> read;
    try {
        read = readThemes().images(themeFile);
    } catch (const vantrel::RuntimeError& error) {
        d->raiseError(error.number(), error.description());
        return false;
    } catch (const std::bad_alloc&) {
        d->raiseError(vantrel::kErrOutOfMemory,
                      tr("Out of memory loading the theme file %1").arg(themeFile));
        return false;
    }
    const ThemeImages& theme = *read;
    const qsizetype first = qsizetype(style) * 3 + 1;
    if (style < 0 || first + 2 >= qsizetype(theme.list.size()) ||
        !usable(theme.list[std::size_t(first)]) || !usable(theme.list[std::size_t(first + 1)]) ||
        !usable(theme.list[std::size_t(first + 2)])) {
        d->raiseError(vantrel::kErrSubscriptOutOfRange,
                      tr("The theme file %1 holds no style %2").arg(themeFile).arg(style));
        return false;
    }
    const auto at = [&](qsizetype i) { return theme.list[std::size_t(i)]; };
    const QString cords = styleCords(theme, std::size_t(first));
    bool refused = false;
    const auto connection = connect(this, &ctlButton::errorRaised, this, [&] { refused = true; });
    SetSkin(at(first), at(first + 1), at(first + 2), cords, 0, static_cast<std::int16_t>(style),
            false);
    disconnect(connection);
    return !refused;
}
