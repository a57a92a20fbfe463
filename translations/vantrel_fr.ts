<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Essayez « %1 --help » pour plus d’informations.</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>trop d’arguments</translation>
    </message>
</context>
<context>
    <name>FinderCommandLine</name>
    <message>
        <source>Print the keypad IC marking of MODEL and, on the next line, every model that uses the same IC, separated by &quot;/&quot;. MODEL is compared exactly, as in the window&apos;s model box.</source>
        <translation>Affiche le marquage de l’IC clavier de MODÈLE et, à la ligne suivante, tous les modèles qui utilisent le même IC, séparés par « / ». MODÈLE est comparé exactement, comme dans la zone de modèle de la fenêtre.</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>The value of --lookup in the help, a handset model number such as 6230i.</extracomment>
        <translation>MODÈLE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model number the finder knows</source>
        <translation>« %1 » n’est pas un numéro de modèle connu</translation>
    </message>
    <message>
        <source>Finds the keypad interface IC (an EMI filter) of a Nokia handset model.
Without options, opens the finder&apos;s window.</source>
        <translation>Trouve l’IC d’interface clavier (un filtre EMI) d’un modèle de téléphone Nokia.
Sans option, ouvre la fenêtre de recherche.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GSM and CDMA forum</source>
        <translation>Forum GSM et CDMA</translation>
    </message>
    <message>
        <source>Web site home page</source>
        <translation>Page d’accueil du site web</translation>
    </message>
    <message>
        <source>Click here to Select Model Number</source>
        <extracomment>The model box&apos;s text at start, an invitation to pick or type a model number.</extracomment>
        <translation>Cliquez pour choisir le modèle</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the credits card; keep it short, the button is small.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Select Brand</source>
        <extracomment>A tab-like title above the model box: choosing the handset&apos;s maker.</extracomment>
        <translation>Choisir la marque</translation>
    </message>
    <message>
        <source>Select Model</source>
        <extracomment>A tab-like title above the model box: choosing the handset model.</extracomment>
        <translation>Choisir le modèle</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>The close button over the painted close glyph: keep a single X.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Vantrel Chat – Conversation</source>
        <extracomment>The title bar of the chat program the window is drawn as; &quot;Vantrel Chat&quot; is that program&apos;s name.</extracomment>
        <translation>Vantrel Chat – Conversation</translation>
    </message>
    <message>
        <source>Keypad IC Finder %1 • drawn for handset repair benches</source>
        <extracomment>The line under the title bar; %1 is the version.</extracomment>
        <translation>Recherche IC clavier %1 • pour les établis de réparation</translation>
    </message>
    <message>
        <source>Handset Bench</source>
        <extracomment>The name of the chat room beside the logo: a workbench where handsets are repaired.</extracomment>
        <translation>Établi de réparation</translation>
    </message>
    <message numerus="yes">
        <source>Online – %n models on file</source>
        <extracomment>The chat room&apos;s status under its name; %n is the number of handset models the finder knows.</extracomment>
        <translation>
            <numerusform>En ligne – %n modèle enregistré</numerusform>
            <numerusform>En ligne – %n modèles enregistrés</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a model number to see its keypad IC</source>
        <extracomment>Under the status: what the user does with the model box.</extracomment>
        <translation>Tapez un modèle pour voir son IC clavier</translation>
    </message>
    <message>
        <source>Keypad IC Finder</source>
        <extracomment>The program&apos;s title on the pale panel, under &quot;NOKIA&quot;.</extracomment>
        <translation>Recherche IC clavier</translation>
    </message>
    <message>
        <source>GSM &amp; CDMA Forum</source>
        <extracomment>The headline of the forum banner.</extracomment>
        <translation>Forum GSM et CDMA</translation>
    </message>
    <message>
        <source>Repair tips, schematics and help</source>
        <extracomment>The forum banner&apos;s second line: what the forum offers.</extracomment>
        <translation>Astuces de réparation, schémas et aide</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The status bar at the bottom of the window: the program is idle.</extracomment>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>StylesTool</name>
    <message>
        <source>Shows the theme files of a folder, previews their styles and installs a pressed style on three sample buttons.</source>
        <translation>Affiche les fichiers de thème d’un dossier, prévisualise leurs styles et applique le style cliqué à trois boutons d’exemple.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The argument&apos;s name in the help: a folder that holds .xbn theme files.</extracomment>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>Folder of theme files to type into the path box.</source>
        <translation>Dossier de fichiers de thème à saisir dans la zone du chemin.</translation>
    </message>
</context>
<context>
    <name>app::about</name>
    <message>
        <source>Keypad IC Finder %1</source>
        <extracomment>The product title on the credits card; %1 is the version.</extracomment>
        <translation>Recherche IC clavier %1</translation>
    </message>
    <message>
        <source>Written by the Vantrel team</source>
        <translation>Écrit par l’équipe Vantrel</translation>
    </message>
    <message>
        <source>Built with Qt 6 on Debian 12</source>
        <translation>Réalisé avec Qt 6 sous Debian 12</translation>
    </message>
    <message>
        <source>Model data: the team’s notes</source>
        <translation>Données des modèles : notes de l’équipe</translation>
    </message>
    <message>
        <source>Thanks to the Qt developers and Debian</source>
        <translation>Merci aux auteurs de Qt et à Debian</translation>
    </message>
</context>
<context>
    <name>xbn</name>
    <message>
        <source>%1 must be a whole number from 0 to %2, not &quot;%3&quot;</source>
        <translation>%1 doit être un nombre entier de 0 à %2, pas « %3 »</translation>
    </message>
    <message>
        <source>%1 must read WxH, not &quot;%2&quot;</source>
        <translation>%1 doit être de la forme WxH, pas « %2 »</translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>Names a value in an error, as in &quot;corner width must be a whole number ...&quot;.</extracomment>
        <translation>%1 (largeur)</translation>
    </message>
    <message>
        <source>%1 height</source>
        <translation>%1 (hauteur)</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The corner size of a skin image, named in an error about its value.</extracomment>
        <translation>coin</translation>
    </message>
    <message>
        <source>a colour must read RRGGBB, not &quot;%1&quot;</source>
        <translation>une couleur doit être de la forme RRGGBB, pas « %1 »</translation>
    </message>
    <message>
        <source>extract needs THEME and DIR</source>
        <translation>extract attend THEME et DIR</translation>
    </message>
    <message>
        <source>%1: cannot make the folder</source>
        <translation>%1 : impossible de créer le dossier</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1: not an image that can be read</source>
        <translation>%1 : image illisible</translation>
    </message>
    <message>
        <source>%1: will not write over an input</source>
        <translation>%1 : un fichier d’entrée n’est pas écrasé</translation>
    </message>
    <message>
        <source>list needs THEME</source>
        <translation>list attend THEME</translation>
    </message>
    <message>
        <source>%1: holds no images</source>
        <translation>%1 : ne contient aucune image</translation>
    </message>
    <message>
        <source>pack, list, extract or render</source>
        <translation>pack, list, extract ou render</translation>
    </message>
    <message>
        <source>COMMAND [ARGUMENT...]</source>
        <translation>COMMANDE [ARGUMENT...]</translation>
    </message>
    <message>
        <source>--corner needs WxH</source>
        <translation>--corner attend WxH</translation>
    </message>
    <message>
        <source>pack needs OUT.xbn and at least one IMAGE</source>
        <translation>pack attend OUT.xbn et au moins une IMAGE</translation>
    </message>
    <message>
        <source>a theme file holds at most %1 images</source>
        <translation>un fichier de thème contient au plus %1 images</translation>
    </message>
    <message>
        <source>cannot write a temporary file to check %1</source>
        <translation>impossible d’écrire un fichier temporaire pour vérifier %1</translation>
    </message>
    <message>
        <source>%1: the packed images would not read back as given</source>
        <translation>%1 : les images empaquetées ne se reliraient pas telles quelles</translation>
    </message>
    <message>
        <source>%1: %2 images</source>
        <translation>%1 : %2 images</translation>
    </message>
    <message>
        <source>--background needs RRGGBB</source>
        <translation>--background attend RRGGBB</translation>
    </message>
    <message>
        <source>render needs THEME, STYLE, WxH and OUT.png</source>
        <translation>render attend THEME, STYLE, WxH et OUT.png</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>A style&apos;s number in a theme, named in an error about its value.</extracomment>
        <translation>style</translation>
    </message>
    <message>
        <source>face size</source>
        <extracomment>The size of the rendered button faces (pictures), named in an error about its value.</extracomment>
        <translation>taille d’image</translation>
    </message>
    <message>
        <source>a face must be at least 1x1 pixels</source>
        <translation>une image doit mesurer au moins 1x1 pixel</translation>
    </message>
    <message>
        <source>%1 holds %2 images; style %3 needs images %4 to %5</source>
        <translation>%1 contient %2 images ; le style %3 a besoin des images %4 à %5</translation>
    </message>
    <message>
        <source>%1: style %2, %3x%4 faces</source>
        <translation>%1 : style %2, images de %3x%4</translation>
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
        <translation>Empaquette des images dans des fichiers de thème .xbn, les liste, les extrait et les rend.

Commandes:
  xbn pack OUT.xbn [--corner WxH] [--keep-depth] IMAGE[@WxH]...
  xbn list THEME
  xbn extract THEME DIR
  xbn render THEME STYLE WxH OUT.png [--background RRGGBB]

Le style k d’un thème est formé de ses images 3k+1 (normal), 3k+2 (survol) et 3k+3 (enfoncé).
Les tailles de coin sont en pixels (5x5 par défaut ; hauteur de 1 à 255, largeur de 0 à 255).
pack enregistre chaque image en bitmap 24 bits ; --keep-depth garde les fichiers bitmap tels quels.</translation>
    </message>
    <message>
        <source>no command given; try &quot;xbn --help&quot;</source>
        <translation>aucune commande donnée ; essayez « xbn --help »</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; try &quot;xbn --help&quot;</source>
        <translation>commande inconnue « %1 » ; essayez « xbn --help »</translation>
    </message>
</context>
</TS>
