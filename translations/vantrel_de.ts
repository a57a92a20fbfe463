<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Mehr Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>zu viele Argumente</translation>
    </message>
</context>
<context>
    <name>FinderCommandLine</name>
    <message>
        <source>Print the keypad IC marking of MODEL and, on the next line, every model that uses the same IC, separated by &quot;/&quot;. MODEL is compared exactly, as in the window&apos;s model box.</source>
        <translation>Die Markierung des Tastatur-ICs von MODELL ausgeben und in der nächsten Zeile jedes Modell, das denselben IC verwendet, getrennt durch „/“. MODELL wird genau verglichen, wie im Modellfeld des Fensters.</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>The value of --lookup in the help, a handset model number such as 6230i.</extracomment>
        <translation>MODELL</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model number the finder knows</source>
        <translation>„%1“ ist keine bekannte Modellnummer</translation>
    </message>
    <message>
        <source>Finds the keypad interface IC (an EMI filter) of a Nokia handset model.
Without options, opens the finder&apos;s window.</source>
        <translation>Findet den Tastatur-Interface-IC (einen EMI-Filter) eines Nokia-Handymodells.
Ohne Optionen öffnet sich das Fenster.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GSM and CDMA forum</source>
        <translation>GSM- und CDMA-Forum</translation>
    </message>
    <message>
        <source>Web site home page</source>
        <translation>Startseite der Website</translation>
    </message>
    <message>
        <source>Click here to Select Model Number</source>
        <extracomment>The model box&apos;s text at start, an invitation to pick or type a model number.</extracomment>
        <translation>Hier klicken: Modellnummer wählen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the credits card; keep it short, the button is small.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Select Brand</source>
        <extracomment>A tab-like title above the model box: choosing the handset&apos;s maker.</extracomment>
        <translation>Marke wählen</translation>
    </message>
    <message>
        <source>Select Model</source>
        <extracomment>A tab-like title above the model box: choosing the handset model.</extracomment>
        <translation>Modell wählen</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>The close button over the painted close glyph: keep a single X.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Vantrel Chat – Conversation</source>
        <extracomment>The title bar of the chat program the window is drawn as; &quot;Vantrel Chat&quot; is that program&apos;s name.</extracomment>
        <translation>Vantrel Chat – Unterhaltung</translation>
    </message>
    <message>
        <source>Keypad IC Finder %1 • drawn for handset repair benches</source>
        <extracomment>The line under the title bar; %1 is the version.</extracomment>
        <translation>Tastatur-IC-Finder %1 • für Handy-Reparaturplätze</translation>
    </message>
    <message>
        <source>Handset Bench</source>
        <extracomment>The name of the chat room beside the logo: a workbench where handsets are repaired.</extracomment>
        <translation>Handy-Werkbank</translation>
    </message>
    <message numerus="yes">
        <source>Online – %n models on file</source>
        <extracomment>The chat room&apos;s status under its name; %n is the number of handset models the finder knows.</extracomment>
        <translation>
            <numerusform>Online – %n Modell erfasst</numerusform>
            <numerusform>Online – %n Modelle erfasst</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a model number to see its keypad IC</source>
        <extracomment>Under the status: what the user does with the model box.</extracomment>
        <translation>Modellnummer eingeben und Tastatur-IC sehen</translation>
    </message>
    <message>
        <source>Keypad IC Finder</source>
        <extracomment>The program&apos;s title on the pale panel, under &quot;NOKIA&quot;.</extracomment>
        <translation>Tastatur-IC-Finder</translation>
    </message>
    <message>
        <source>GSM &amp; CDMA Forum</source>
        <extracomment>The headline of the forum banner.</extracomment>
        <translation>GSM- und CDMA-Forum</translation>
    </message>
    <message>
        <source>Repair tips, schematics and help</source>
        <extracomment>The forum banner&apos;s second line: what the forum offers.</extracomment>
        <translation>Reparaturtipps, Schaltpläne und Hilfe</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The status bar at the bottom of the window: the program is idle.</extracomment>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>StylesTool</name>
    <message>
        <source>Shows the theme files of a folder, previews their styles and installs a pressed style on three sample buttons.</source>
        <translation>Zeigt die Theme-Dateien eines Ordners mit einer Vorschau ihrer Stile und setzt einen angeklickten Stil auf drei Beispiel-Schaltflächen.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The argument&apos;s name in the help: a folder that holds .xbn theme files.</extracomment>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Folder of theme files to type into the path box.</source>
        <translation>Ordner mit Theme-Dateien, der ins Pfadfeld getippt wird.</translation>
    </message>
</context>
<context>
    <name>app::about</name>
    <message>
        <source>Keypad IC Finder %1</source>
        <extracomment>The product title on the credits card; %1 is the version.</extracomment>
        <translation>Tastatur-IC-Finder %1</translation>
    </message>
    <message>
        <source>Written by the Vantrel team</source>
        <translation>Geschrieben vom Vantrel-Team</translation>
    </message>
    <message>
        <source>Built with Qt 6 on Debian 12</source>
        <translation>Erstellt mit Qt 6 unter Debian 12</translation>
    </message>
    <message>
        <source>Model data: the team’s notes</source>
        <translation>Modelldaten: Notizen des Teams</translation>
    </message>
    <message>
        <source>Thanks to the Qt developers and Debian</source>
        <translation>Dank an die Qt-Entwickler und Debian</translation>
    </message>
</context>
<context>
    <name>xbn</name>
    <message>
        <source>%1 must be a whole number from 0 to %2, not &quot;%3&quot;</source>
        <translation>%1 muss eine ganze Zahl von 0 bis %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>%1 must read WxH, not &quot;%2&quot;</source>
        <translation>%1 muss die Form WxH haben, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>Names a value in an error, as in &quot;corner width must be a whole number ...&quot;.</extracomment>
        <translation>%1 (Breite)</translation>
    </message>
    <message>
        <source>%1 height</source>
        <translation>%1 (Höhe)</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The corner size of a skin image, named in an error about its value.</extracomment>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>a colour must read RRGGBB, not &quot;%1&quot;</source>
        <translation>eine Farbe muss die Form RRGGBB haben, nicht „%1“</translation>
    </message>
    <message>
        <source>extract needs THEME and DIR</source>
        <translation>extract braucht THEME und DIR</translation>
    </message>
    <message>
        <source>%1: cannot make the folder</source>
        <translation>%1: Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1: not an image that can be read</source>
        <translation>%1: kein lesbares Bild</translation>
    </message>
    <message>
        <source>%1: will not write over an input</source>
        <translation>%1: eine Eingabedatei wird nicht überschrieben</translation>
    </message>
    <message>
        <source>list needs THEME</source>
        <translation>list braucht THEME</translation>
    </message>
    <message>
        <source>%1: holds no images</source>
        <translation>%1: enthält keine Bilder</translation>
    </message>
    <message>
        <source>pack, list, extract or render</source>
        <translation>pack, list, extract oder render</translation>
    </message>
    <message>
        <source>COMMAND [ARGUMENT...]</source>
        <translation>BEFEHL [ARGUMENT...]</translation>
    </message>
    <message>
        <source>--corner needs WxH</source>
        <translation>--corner braucht WxH</translation>
    </message>
    <message>
        <source>pack needs OUT.xbn and at least one IMAGE</source>
        <translation>pack braucht OUT.xbn und mindestens ein IMAGE</translation>
    </message>
    <message>
        <source>a theme file holds at most %1 images</source>
        <translation>eine Theme-Datei enthält höchstens %1 Bilder</translation>
    </message>
    <message>
        <source>cannot write a temporary file to check %1</source>
        <translation>zum Prüfen von %1 kann keine temporäre Datei geschrieben werden</translation>
    </message>
    <message>
        <source>%1: the packed images would not read back as given</source>
        <translation>%1: die gepackten Bilder ließen sich nicht unverändert zurücklesen</translation>
    </message>
    <message>
        <source>%1: %2 images</source>
        <translation>%1: %2 Bilder</translation>
    </message>
    <message>
        <source>--background needs RRGGBB</source>
        <translation>--background braucht RRGGBB</translation>
    </message>
    <message>
        <source>render needs THEME, STYLE, WxH and OUT.png</source>
        <translation>render braucht THEME, STYLE, WxH und OUT.png</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>A style&apos;s number in a theme, named in an error about its value.</extracomment>
        <translation>Stil</translation>
    </message>
    <message>
        <source>face size</source>
        <extracomment>The size of the rendered button faces (pictures), named in an error about its value.</extracomment>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>a face must be at least 1x1 pixels</source>
        <translation>ein Bild muss mindestens 1x1 Pixel groß sein</translation>
    </message>
    <message>
        <source>%1 holds %2 images; style %3 needs images %4 to %5</source>
        <translation>%1 enthält %2 Bilder; Stil %3 braucht die Bilder %4 bis %5</translation>
    </message>
    <message>
        <source>%1: style %2, %3x%4 faces</source>
        <translation>%1: Stil %2, Bilder %3x%4</translation>
    </message>
    <message>
        <source>Packs images into .xbn theme files, lists, extracts and renders them.

Commands:
  xbn pack OUT.xbn [--corner WxH] [--keep-depth] IMAGE[@WxH]...
  xbn list THEME
  xbn extract THEME DIR
  xbn render THEME STYLE WxH OUT.png [--background RRGGBB]

Style k of a theme is its images 3k+1 (normal), 3k+2 (hover) and 3k+3 (pressed).
Corner sizes are in pixels (default 5x5; the height 1 to 255, the width 0 to 255).
pack stores every image as a 24-bit bitmap; --keep-depth keeps bitmap files as they are.</source>
        <extracomment>xbn&apos;s help. Keep the command lines as they are: only the words around them translate.</extracomment>
        <translation>Packt Bilder in .xbn-Theme-Dateien, listet, entpackt und rendert sie.

Befehle:
  xbn pack OUT.xbn [--corner WxH] [--keep-depth] IMAGE[@WxH]...
  xbn list THEME
  xbn extract THEME DIR
  xbn render THEME STYLE WxH OUT.png [--background RRGGBB]

Stil k eines Themes besteht aus seinen Bildern 3k+1 (normal), 3k+2 (Hover) und 3k+3 (gedrückt).
Eckengrößen sind in Pixeln (Vorgabe 5x5; Höhe 1 bis 255, Breite 0 bis 255).
pack speichert jedes Bild als 24-Bit-Bitmap; --keep-depth lässt Bitmap-Dateien unverändert.</translation>
    </message>
    <message>
        <source>no command given; try &quot;xbn --help&quot;</source>
        <translation>kein Befehl angegeben; siehe „xbn --help“</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; try &quot;xbn --help&quot;</source>
        <translation>unbekannter Befehl „%1“; siehe „xbn --help“</translation>
    </message>
</context>
</TS>
