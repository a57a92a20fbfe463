/*
 * Gives QML the same mnemonic handling the button widget uses, through the face-layout helpers.
 */
#include "caption.h"

#include "button/facelayout_p.h"

namespace quick {

QString Caption::shown(const QString& caption)
{
    return button::withoutMnemonic(caption);
}

QList<int> Caption::mnemonics(const QString& caption)
{
    QList<int> positions;
    // The helper's qsizetype positions are narrowed to int for QML.
    for (const qsizetype at : button::shownMnemonics(caption, shown(caption)))
        positions << int(at);
    return positions;
}

} // namespace quick
