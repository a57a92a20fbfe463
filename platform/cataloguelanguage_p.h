#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// Which translation catalogue a program or library loads: NAME_<language>.qm from FOLDER
// for the first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that has
// one. English is the source language and needs no catalogue, so it ends the search: a
// user who asks for "en:de" keeps the English texts. A language the locale database does
// not know, such as the pseudo-locale en_XA, is found by its file's name.
namespace platform {

inline bool loadCatalogue(QTranslator& translator, const QString& name, const QString& folder,
                          const QStringList& languages = QLocale::system().uiLanguages())
{
    for (const QString& language : languages) {
        const QString exact = name + QLatin1Char('_') + QString(language).replace(u'-', u'_');
        if (QFileInfo::exists(folder + QLatin1Char('/') + exact + QLatin1String(".qm")))
            return translator.load(exact, folder);
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            return false;
        if (translator.load(locale, name, QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

// Loads NAME's catalogue for the first of LANGUAGES that has one and installs it for the
// application, which then owns it; returns it, or null where English or nothing was found.
inline QTranslator* installCatalogue(const QString& name, const QString& folder,
                                     const QStringList& languages)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (loadCatalogue(*translator, name, folder, languages) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace platform
