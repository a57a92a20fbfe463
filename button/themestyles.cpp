/*
 * Looks up one style of a theme file and hands back its three pictures and slice text, or an error
 * number and translated description instead of throwing. ReadThemes keeps up to four theme files
 * that loaded, keyed by absolute path, size and change time, so repeated lookups of an unchanged
 * file share one loaded outcome and its pictures. themeStyle takes the outcome from the single
 * process-wide cache and passes on the loader's error if loading failed. Otherwise it takes the
 * style's pictures at positions 3·style+1 to 3·style+3 and asks styleSkinCords for their slice
 * text.
 */
#include "button/skincords_p.h"
#include "button/themestyles_p.h"
#include "platform/runtimeerror.h"
#include "skin/themeloader_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <memory>
#include <new>

namespace button {
namespace {

// A file whose size or time of change differs from when it was read is read again; one
// that failed to read is not kept.
class ReadThemes {
public:
    std::shared_ptr<const basGeneral::ThemeLoadOutcome> theme(const QString& path)
    {
        const QFileInfo file(path);
        // Size and change time are part of the key, so an edited file misses the cache and is read
        // again, while its old entry stays until it is pushed out.
        const Key key{file.absoluteFilePath(), file.size(), file.lastModified()};
        for (const Entry& entry : m_entries)
            if (entry.key == key)
                return entry.theme;
        auto read =
            std::make_shared<const basGeneral::ThemeLoadOutcome>(basGeneral::readThemeFile(path));
        if (!read->loaded())
            return read;
        // A hit is not moved to the front, so the entry dropped is the one read longest ago, not
        // the one used longest ago.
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

ThemeStyle themeStyle(const QString& themeFile, int style)
{
    // The button's words, which the catalogues translate under its name.
    std::shared_ptr<const basGeneral::ThemeLoadOutcome> read;
    // Reading the file and make_shared both allocate; running out of memory becomes an error
    // result rather than an exception leaving the function.
    try {
        read = readThemes().theme(themeFile);
    } catch (const std::bad_alloc&) {
        return {{},
                {},
                vantrel::kErrOutOfMemory,
                QCoreApplication::translate("ctlButton", "Out of memory loading the theme file %1")
                    .arg(themeFile)};
    }
    if (!read->loaded())
        return {{}, {}, read->error, read->description};
    const std::vector<vantrel::PicturePtr>& pictures = read->theme.pictures;
    // Position 0 is never taken; style 0 uses pictures 1 to 3 and style 2 uses 7 to 9, so style 2
    // needs at least 10 pictures.
    const qsizetype first = qsizetype(style) * 3 + 1;
    if (style < 0 || first + 2 >= qsizetype(pictures.size()) ||
        !usable(pictures[std::size_t(first)]) || !usable(pictures[std::size_t(first + 1)]) ||
        !usable(pictures[std::size_t(first + 2)]))
        return {{},
                {},
                vantrel::kErrSubscriptOutOfRange,
                QCoreApplication::translate("ctlButton", "The theme file %1 holds no style %2")
                    .arg(themeFile)
                    .arg(style)};
    const auto at = [&](qsizetype i) { return pictures[std::size_t(i)]; };
    return {{at(first), at(first + 1), at(first + 2)},
            styleSkinCords(read->theme, std::size_t(first)),
            0,
            {}};
}

} // namespace button
