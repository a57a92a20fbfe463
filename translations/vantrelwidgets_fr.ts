<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LoadThemeFile</name>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erreur d’accès au chemin/fichier : %1</translation>
    </message>
    <message>
        <source>Error Loading this Theme File!</source>
        <translation>Erreur de chargement de ce fichier de thème !</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Image non valide : %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>Erreur d’accès au chemin/fichier : %1 : %2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>The descriptions of the numbered errors the controls raise to their caller.</extracomment>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Object variable not set</source>
        <translation>Variable objet non définie</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image non valide</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Types incompatibles</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
</context>
<context>
    <name>StyleInstallationRecorder</name>
    <message>
        <source>Select Button Style</source>
        <translation>Choisir le style du bouton</translation>
    </message>
</context>
<context>
    <name>basGeneral</name>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
</context>
<context>
    <name>button</name>
    <message>
        <source>Skin_Cords &quot;%1&quot; is not eight numbers</source>
        <translation>Skin_Cords « %1 » ne contient pas huit nombres</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; holds &quot;%2&quot;, which is no number of twips</source>
        <translation>Skin_Cords « %1 » contient « %2 », qui n’est pas un nombre de twips</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; asks for a face larger than %2 × %3 pixels</source>
        <translation>Skin_Cords « %1 » demande une face plus grande que %2 × %3 pixels</translation>
    </message>
    <message>
        <source>The picture of state %1 is empty</source>
        <translation>L’image de l’état %1 est vide</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; has corners larger than the picture of state %2</source>
        <translation>Skin_Cords « %1 » a des coins plus grands que l’image de l’état %2</translation>
    </message>
</context>
<context>
    <name>ctlButton</name>
    <message>
        <source>Error</source>
        <extracomment>The title of the message box that rejects a button picture.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Invalid Picture or Invalid Picture Size! Supports only Maximum 128x128 Pictures!</source>
        <translation>Image non valide ou taille d’image non valide ! Seules les images de 128x128 au plus sont acceptées !</translation>
    </message>
    <message>
        <source>The stored set is left as it was: %1</source>
        <translation>Les propriétés enregistrées restent inchangées : %1</translation>
    </message>
    <message>
        <source>A face of %1 × %2 pixels is larger than the largest a button builds, %3 × %4</source>
        <translation>Une face de %1 × %2 pixels dépasse la plus grande qu’un bouton construit, %3 × %4</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>Erreur d’accès au chemin/fichier : %1 : %2</translation>
    </message>
    <message>
        <source>Out of memory loading the theme file %1</source>
        <translation>Mémoire insuffisante au chargement du fichier de thème %1</translation>
    </message>
    <message>
        <source>The theme file %1 holds no style %2</source>
        <translation>Le fichier de thème %1 ne contient pas de style %2</translation>
    </message>
</context>
<context>
    <name>marquee::Display</name>
    <message>
        <source>An invalid colour lights no LED</source>
        <translation>Une couleur non valide n’allume aucune LED</translation>
    </message>
</context>
<context>
    <name>shtStyles</name>
    <message>
        <source>Styles Path : (Loads *.Xbn Styles)</source>
        <translation>Chemin des styles : (charge les *.Xbn)</translation>
    </message>
    <message>
        <source>Select Theme Type :</source>
        <translation>Choisir le type de thème :</translation>
    </message>
    <message>
        <source>Buttons Preview / Test :</source>
        <translation>Aperçu / essai des boutons :</translation>
    </message>
    <message>
        <source>%1 - Select Button Style!</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title.</extracomment>
        <translation>%1 - Choisissez le style du bouton !</translation>
    </message>
    <message>
        <source>%1 - Theme File Selected : %2 , Style Selected : %3</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title, %2 a theme file&apos;s name and %3 the number of the style within it.</extracomment>
        <translation>%1 - Fichier de thème choisi : %2, style choisi : %3</translation>
    </message>
    <message>
        <source>Style %1</source>
        <extracomment>A style preview&apos;s name for screen readers; %1 is the style&apos;s number.</extracomment>
        <translation>Style %1</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonTaskMenu</name>
    <message>
        <source>Select Button Style…</source>
        <translation>Choisir le style du bouton…</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonWidgetInterface</name>
    <message>
        <source>Skinned push button</source>
        <translation>Bouton à skin</translation>
    </message>
    <message>
        <source>A push button whose normal, hover and pressed faces come from a skin style of an .xbn theme file. Right-click it for &quot;Select Button Style…&quot;.</source>
        <translation>Un bouton dont les faces normale, survolée et enfoncée viennent d’un style de skin d’un fichier de thème .xbn. Clic droit dessus pour « Choisir le style du bouton… ».</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::DisplayWidgetInterface</name>
    <message>
        <source>LED marquee</source>
        <translation>Afficheur LED défilant</translation>
    </message>
    <message>
        <source>A one-line LED dot-matrix display that shows its caption in any colour and scrolls it from right to left.</source>
        <translation>Un afficheur LED à matrice de points sur une ligne, qui montre son texte dans n’importe quelle couleur et le fait défiler de droite à gauche.</translation>
    </message>
</context>
</TS>
