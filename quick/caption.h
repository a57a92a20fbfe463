#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A button caption as the face shows it, the same for a SkinnedButton as for the button
// widget: an "&" marks the mnemonic and is left out, "&&" shows one ampersand, and every
// character after a single "&" is underlined, as Qt Quick Controls underline it.
namespace quick {

class Caption : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The caption without its mnemonic marks.
    Q_INVOKABLE static QString shown(const QString& caption);
    // The positions in the shown caption of the characters to underline.
    Q_INVOKABLE static QList<int> mnemonics(const QString& caption);
};

} // namespace quick
