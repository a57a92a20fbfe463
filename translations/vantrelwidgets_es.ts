<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LoadThemeFile</name>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Error de acceso a ruta/archivo: %1</translation>
    </message>
    <message>
        <source>Error Loading this Theme File!</source>
        <translation>¡Error al cargar este archivo de tema!</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Imagen no válida: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>Error de acceso a ruta/archivo: %1: %2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>The descriptions of the numbered errors the controls raise to their caller.</extracomment>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Object variable not set</source>
        <translation>Variable de objeto no establecida</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
</context>
<context>
    <name>StyleInstallationRecorder</name>
    <message>
        <source>Select Button Style</source>
        <translation>Elegir estilo de botón</translation>
    </message>
</context>
<context>
    <name>basGeneral</name>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
</context>
<context>
    <name>button</name>
    <message>
        <source>Skin_Cords &quot;%1&quot; is not eight numbers</source>
        <translation>Skin_Cords &quot;%1&quot; no son ocho números</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; holds &quot;%2&quot;, which is no number of twips</source>
        <translation>Skin_Cords &quot;%1&quot; contiene &quot;%2&quot;, que no es un número de twips</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; asks for a face larger than %2 × %3 pixels</source>
        <translation>Skin_Cords &quot;%1&quot; pide una cara mayor que %2 × %3 píxeles</translation>
    </message>
    <message>
        <source>The picture of state %1 is empty</source>
        <translation>La imagen del estado %1 está vacía</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; has corners larger than the picture of state %2</source>
        <translation>Skin_Cords &quot;%1&quot; tiene esquinas mayores que la imagen del estado %2</translation>
    </message>
</context>
<context>
    <name>ctlButton</name>
    <message>
        <source>Error</source>
        <extracomment>The title of the message box that rejects a button picture.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid Picture or Invalid Picture Size! Supports only Maximum 128x128 Pictures!</source>
        <translation>¡Imagen no válida o tamaño de imagen no válido! ¡Solo se admiten imágenes de 128x128 como máximo!</translation>
    </message>
    <message>
        <source>The stored set is left as it was: %1</source>
        <translation>Las propiedades guardadas quedan como estaban: %1</translation>
    </message>
    <message>
        <source>A face of %1 × %2 pixels is larger than the largest a button builds, %3 × %4</source>
        <translation>Una cara de %1 × %2 píxeles es mayor que la más grande que crea un botón, %3 × %4</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>Error de acceso a ruta/archivo: %1: %2</translation>
    </message>
    <message>
        <source>Out of memory loading the theme file %1</source>
        <translation>Memoria insuficiente al cargar el archivo de tema %1</translation>
    </message>
    <message>
        <source>The theme file %1 holds no style %2</source>
        <translation>El archivo de tema %1 no contiene el estilo %2</translation>
    </message>
</context>
<context>
    <name>marquee::Display</name>
    <message>
        <source>An invalid colour lights no LED</source>
        <translation>Un color no válido no enciende ningún LED</translation>
    </message>
</context>
<context>
    <name>shtStyles</name>
    <message>
        <source>Styles Path : (Loads *.Xbn Styles)</source>
        <translation>Ruta de estilos: (carga estilos *.Xbn)</translation>
    </message>
    <message>
        <source>Select Theme Type :</source>
        <translation>Elija el tipo de tema:</translation>
    </message>
    <message>
        <source>Buttons Preview / Test :</source>
        <translation>Vista previa / prueba de botones:</translation>
    </message>
    <message>
        <source>%1 - Select Button Style!</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title.</extracomment>
        <translation>%1 - ¡Elija el estilo de botón!</translation>
    </message>
    <message>
        <source>%1 - Theme File Selected : %2 , Style Selected : %3</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title, %2 a theme file&apos;s name and %3 the number of the style within it.</extracomment>
        <translation>%1 - Archivo de tema elegido: %2, estilo elegido: %3</translation>
    </message>
    <message>
        <source>Style %1</source>
        <extracomment>A style preview&apos;s name for screen readers; %1 is the style&apos;s number.</extracomment>
        <translation>Estilo %1</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonTaskMenu</name>
    <message>
        <source>Select Button Style…</source>
        <translation>Elegir estilo de botón…</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonWidgetInterface</name>
    <message>
        <source>Skinned push button</source>
        <translation>Botón con skin</translation>
    </message>
    <message>
        <source>A push button whose normal, hover and pressed faces come from a skin style of an .xbn theme file. Right-click it for &quot;Select Button Style…&quot;.</source>
        <translation>Un botón cuyas caras normal, hover y pulsada provienen de un estilo de skin de un archivo de tema .xbn. Haga clic derecho sobre él para &quot;Elegir estilo de botón…&quot;.</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::DisplayWidgetInterface</name>
    <message>
        <source>LED marquee</source>
        <translation>Marquesina LED</translation>
    </message>
    <message>
        <source>A one-line LED dot-matrix display that shows its caption in any colour and scrolls it from right to left.</source>
        <translation>Una pantalla LED de matriz de puntos de una línea que muestra su texto en cualquier color y lo desplaza de derecha a izquierda.</translation>
    </message>
</context>
</TS>
