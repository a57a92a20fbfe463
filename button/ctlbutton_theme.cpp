// Installing one style of a theme file in a single call.
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "button/skincords_p.h"
#include "skin/themeloader_p.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <memory>
#include <new>

namespace {

// The theme files read last, with their images: every button that installs a style of
// one of them shares that style's pictures, and the button keeps a skin as it was given,
// so many buttons of one style hold one skin between them. A file whose size or time of
// change differs from when it was read is read again; one that failed to read is not kept.
class ReadThemes {
public:
    std::shared_ptr<const basGeneral::ThemeLoadOutcome> theme(const QString& path)
    {
        const QFileInfo file(path);
        const Key key{file.absoluteFilePath(), file.size(), file.lastModified()};
        for (const Entry& entry : m_entries)
            if (entry.key == key)
                return entry.theme;
        auto read =
            std::make_shared<const basGeneral::ThemeLoadOutcome>(basGeneral::readThemeFile(path));
        if (!read->loaded())
            return read;
        if (m_entries.size() >= kFilesKept)
            m_entries.removeLast();
        m_entries.prepend({key, read});
        return read;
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
        std::shared_ptr<const basGeneral::ThemeLoadOutcome> theme;
    };
    QList<Entry> m_entries;
};

ReadThemes& readThemes()
{
    static ReadThemes themes;
    return themes;
}

bool usable(const vantrel::PicturePtr& picture)
{
    return picture && !picture->isEmpty();
}

} // namespace

bool ctlButton::applyThemeStyle(const QString& themeFile, int style)
{
    std::shared_ptr<const basGeneral::ThemeLoadOutcome> read;
    try {
        read = readThemes().theme(themeFile);
    } catch (const std::bad_alloc&) {
        d->raiseError(vantrel::kErrOutOfMemory,
                      tr("Out of memory loading the theme file %1").arg(themeFile));
        return false;
    }
    if (!read->loaded()) {
        d->raiseError(read->error, read->description);
        return false;
    }
    const std::vector<vantrel::PicturePtr>& pictures = read->theme.pictures;
    const qsizetype first = qsizetype(style) * 3 + 1;
    if (style < 0 || first + 2 >= qsizetype(pictures.size()) ||
        !usable(pictures[std::size_t(first)]) || !usable(pictures[std::size_t(first + 1)]) ||
        !usable(pictures[std::size_t(first + 2)])) {
        d->raiseError(vantrel::kErrSubscriptOutOfRange,
                      tr("The theme file %1 holds no style %2").arg(themeFile).arg(style));
        return false;
    }
    const auto at = [&](qsizetype i) { return pictures[std::size_t(i)]; };
    const QString cords = button::styleSkinCords(read->theme, std::size_t(first));
    bool refused = false;
    const auto connection = connect(this, &ctlButton::errorRaised, this, [&] { refused = true; });
    SetSkin(at(first), at(first + 1), at(first + 2), cords, 0, static_cast<std::int16_t>(style),
            false);
    disconnect(connection);
    return !refused;
}
