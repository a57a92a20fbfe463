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
    <message>
        <source>Out of memory</source>
        <translation>Zu wenig Speicher</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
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
    <name>basGeneral</name>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>button</name>
    <message>
        <source>Skin_Cords &quot;%1&quot; is not eight numbers</source>
        <translation>Skin_Cords „%1“ sind nicht acht Zahlen</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; holds &quot;%2&quot;, which is no number of twips</source>
        <translation>Skin_Cords „%1“ enthält „%2“, keine Anzahl Twips</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; asks for a face larger than %2 × %3 pixels</source>
        <translation>Skin_Cords „%1“ verlangt eine Fläche größer als %2 × %3 Pixel</translation>
    </message>
    <message>
        <source>The picture of state %1 is empty</source>
        <translation>Das Bild für Zustand %1 ist leer</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; has corners larger than the picture of state %2</source>
        <translation>Skin_Cords „%1“ hat Ecken, die größer sind als das Bild für Zustand %2</translation>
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
    <message>
        <source>The stored set is left as it was: %1</source>
        <translation>Die gespeicherten Eigenschaften bleiben unverändert: %1</translation>
    </message>
    <message>
        <source>A face of %1 × %2 pixels is larger than the largest a button builds, %3 × %4</source>
        <translation>Eine Fläche von %1 × %2 Pixeln ist größer als die größte, die eine Schaltfläche erstellt (%3 × %4)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1: %2</translation>
    </message>
    <message>
        <source>Out of memory loading the theme file %1</source>
        <translation>Zu wenig Speicher beim Laden der Themendatei %1</translation>
    </message>
    <message>
        <source>The theme file %1 holds no style %2</source>
        <translation>Die Themendatei %1 enthält keinen Stil %2</translation>
    </message>
</context>
<context>
    <name>marquee::Display</name>
    <message>
        <source>An invalid colour lights no LED</source>
        <translation>Eine ungültige Farbe lässt keine LED leuchten</translation>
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
