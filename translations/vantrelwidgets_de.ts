<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LoadThemeFile</name>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1</translation>
    </message>
    <message>
        <source>Error Loading this Theme File!</source>
        <translation>Fehler beim Laden dieser Theme-Datei!</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Zu wenig Speicher</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Ungültiges Bild: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1: %2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>The descriptions of the numbered errors the controls raise to their caller.</extracomment>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Object variable not set</source>
        <translation>Objektvariable nicht gesetzt</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
<context>
    <name>StyleInstallationRecorder</name>
    <message>
        <source>Select Button Style</source>
        <translation>Schaltflächenstil wählen</translation>
    </message>
</context>
<context>
    <name>ctlButton</name>
    <message>
        <source>Error</source>
        <extracomment>The title of the message box that rejects a button picture.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Invalid Picture or Invalid Picture Size! Supports only Maximum 128x128 Pictures!</source>
        <translation>Ungültiges Bild oder ungültige Bildgröße! Bilder dürfen höchstens 128x128 groß sein!</translation>
    </message>
</context>
<context>
    <name>shtStyles</name>
    <message>
        <source>Styles Path : (Loads *.Xbn Styles)</source>
        <translation>Stilpfad: (lädt *.Xbn-Stile)</translation>
    </message>
    <message>
        <source>Select Theme Type :</source>
        <translation>Theme-Typ wählen:</translation>
    </message>
    <message>
        <source>Buttons Preview / Test :</source>
        <translation>Vorschau / Test der Schaltflächen:</translation>
    </message>
    <message>
        <source>%1 - Select Button Style!</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title.</extracomment>
        <translation>%1 - Schaltflächenstil wählen!</translation>
    </message>
    <message>
        <source>%1 - Theme File Selected : %2 , Style Selected : %3</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title, %2 a theme file&apos;s name and %3 the number of the style within it.</extracomment>
        <translation>%1 - Theme-Datei gewählt: %2, Stil gewählt: %3</translation>
    </message>
    <message>
        <source>Style %1</source>
        <extracomment>A style preview&apos;s name for screen readers; %1 is the style&apos;s number.</extracomment>
        <translation>Stil %1</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonTaskMenu</name>
    <message>
        <source>Select Button Style…</source>
        <translation>Schaltflächenstil wählen…</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonWidgetInterface</name>
    <message>
        <source>Skinned push button</source>
        <translation>Schaltfläche mit Skin</translation>
    </message>
    <message>
        <source>A push button whose normal, hover and pressed faces come from a skin style of an .xbn theme file. Right-click it for &quot;Select Button Style…&quot;.</source>
        <translation>Eine Schaltfläche, deren Ansichten normal, Hover und gedrückt aus einem Skin-Stil einer .xbn-Theme-Datei stammen. Rechtsklick darauf für „Schaltflächenstil wählen…“.</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::DisplayWidgetInterface</name>
    <message>
        <source>LED marquee</source>
        <translation>LED-Laufschrift</translation>
    </message>
    <message>
        <source>A one-line LED dot-matrix display that shows its caption in any colour and scrolls it from right to left.</source>
        <translation>Eine einzeilige LED-Punktmatrixanzeige, die ihre Beschriftung in jeder Farbe zeigt und von rechts nach links laufen lässt.</translation>
    </message>
</context>
</TS>
