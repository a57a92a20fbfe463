/*
 * Opens addresses through a replaceable opener kept in one static function object, and falls back
 * to the desktop services when that object is empty.
 */
#include "desktop/urlopener.h"

#include <QDesktopServices>

namespace desktop {
namespace {

UrlOpener& currentOpener()
{
    static UrlOpener opener;
    return opener;
}

} // namespace

void openUrl(const QUrl& url)
{
    if (const UrlOpener& opener = currentOpener())
        opener(url);
    else
        QDesktopServices::openUrl(url);
}

UrlOpener setUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(currentOpener());
    currentOpener() = std::move(opener);
    return previous;
}

} // namespace desktop
