// vantrel_pseudolocale: writes the pseudo-locale en_XA's catalogue from a catalogue's
// source texts. Every letter is accented and every text is bracketed and padded to 140 %
// of its length, so that a text that bypasses the catalogues stays plain English and a
// layout that has no room for longer texts shows it.
//   vantrel_pseudolocale IN.ts OUT.ts
#include "pseudotext.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A text with plural forms gets the pseudo text in each form the catalogue it is written
// from has, so that lrelease finds them all.
void writePseudoTranslation(QXmlStreamReader& in, QXmlStreamWriter& out, const QString& text)
{
    int pluralForms = 0;
    while (in.readNextStartElement()) {
        if (in.name() == QLatin1String("numerusform"))
            ++pluralForms;
        in.skipCurrentElement();
    }
    out.writeStartElement(QStringLiteral("translation"));
    if (pluralForms == 0)
        out.writeCharacters(text);
    for (int form = 0; form < pluralForms; ++form)
        out.writeTextElement(QStringLiteral("numerusform"), text);
    out.writeEndElement();
}

bool writePseudoCatalogue(QXmlStreamReader& in, QXmlStreamWriter& out)
{
    QString source;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && in.name() == QLatin1String("TS")) {
            out.writeStartElement(QStringLiteral("TS"));
            out.writeAttribute(QStringLiteral("version"),
                               in.attributes().value(QLatin1String("version")).toString());
            out.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
            out.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
        } else if (in.isStartElement() && in.name() == QLatin1String("source")) {
            source = in.readElementText();
            out.writeTextElement(QStringLiteral("source"), source);
        } else if (in.isStartElement() && in.name() == QLatin1String("translation")) {
            writePseudoTranslation(in, out, pseudolocale::pseudoText(source));
        } else if (in.isStartDocument()) {
            out.writeStartDocument();
            out.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
        } else if (in.isStartElement()) {
            out.writeStartElement(in.name().toString());
            out.writeAttributes(in.attributes());
        } else if (in.isEndElement()) {
            out.writeEndElement();
        } else if (in.isCharacters() && !in.isWhitespace()) {
            out.writeCharacters(in.text().toString());
        }
    }
    out.writeEndDocument();
    return !in.hasError();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "usage: vantrel_pseudolocale IN.ts OUT.ts\n";
        return 2;
    }
    QFile input(arguments[1]);
    QSaveFile output(arguments[2]);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        err << "vantrel_pseudolocale: cannot open " << arguments[1] << " or " << arguments[2]
            << '\n';
        return 1;
    }
    QXmlStreamReader in(&input);
    QXmlStreamWriter out(&output);
    out.setAutoFormatting(true);
    if (!writePseudoCatalogue(in, out) || !output.commit()) {
        err << "vantrel_pseudolocale: " << arguments[1] << ": " << in.errorString() << '\n';
        return 1;
    }
    return 0;
}
