<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Pruebe &quot;%1 --help&quot; para más información.</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>demasiados argumentos</translation>
    </message>
</context>
<context>
    <name>FinderCommandLine</name>
    <message>
        <source>Print the keypad IC marking of MODEL and, on the next line, every model that uses the same IC, separated by &quot;/&quot;. MODEL is compared exactly, as in the window&apos;s model box.</source>
        <translation>Imprime el marcado del IC de teclado de MODELO y, en la línea siguiente, todos los modelos que usan el mismo IC, separados por &quot;/&quot;. MODELO se compara de forma exacta, como en el cuadro de modelo de la ventana.</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>The value of --lookup in the help, a handset model number such as 6230i.</extracomment>
        <translation>MODELO</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model number the finder knows</source>
        <translation>&quot;%1&quot; no es un número de modelo conocido</translation>
    </message>
    <message>
        <source>Finds the keypad interface IC (an EMI filter) of a Nokia handset model.
Without options, opens the finder&apos;s window.</source>
        <translation>Encuentra el IC de interfaz de teclado (un filtro EMI) de un modelo de teléfono Nokia.
Sin opciones, abre la ventana del buscador.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GSM and CDMA forum</source>
        <translation>Foro de GSM y CDMA</translation>
    </message>
    <message>
        <source>Web site home page</source>
        <translation>Página de inicio del sitio web</translation>
    </message>
    <message>
        <source>Click here to Select Model Number</source>
        <extracomment>The model box&apos;s text at start, an invitation to pick or type a model number.</extracomment>
        <translation>Clic aquí para elegir el modelo</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the credits card; keep it short, the button is small.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Select Brand</source>
        <extracomment>A tab-like title above the model box: choosing the handset&apos;s maker.</extracomment>
        <translation>Elegir marca</translation>
    </message>
    <message>
        <source>Select Model</source>
        <extracomment>A tab-like title above the model box: choosing the handset model.</extracomment>
        <translation>Elegir modelo</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>The close button over the painted close glyph: keep a single X.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Vantrel Chat – Conversation</source>
        <extracomment>The title bar of the chat program the window is drawn as; &quot;Vantrel Chat&quot; is that program&apos;s name.</extracomment>
        <translation>Vantrel Chat – Conversación</translation>
    </message>
    <message>
        <source>Keypad IC Finder %1 • drawn for handset repair benches</source>
        <extracomment>The line under the title bar; %1 is the version.</extracomment>
        <translation>Busca IC de teclado %1 • hecho para talleres de reparación</translation>
    </message>
    <message>
        <source>Handset Bench</source>
        <extracomment>The name of the chat room beside the logo: a workbench where handsets are repaired.</extracomment>
        <translation>Banco de reparación</translation>
    </message>
    <message numerus="yes">
        <source>Online – %n models on file</source>
        <extracomment>The chat room&apos;s status under its name; %n is the number of handset models the finder knows.</extracomment>
        <translation>
            <numerusform>En línea – %n modelo registrado</numerusform>
            <numerusform>En línea – %n modelos registrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a model number to see its keypad IC</source>
        <extracomment>Under the status: what the user does with the model box.</extracomment>
        <translation>Escriba un modelo para ver su IC de teclado</translation>
    </message>
    <message>
        <source>Keypad IC Finder</source>
        <extracomment>The program&apos;s title on the pale panel, under &quot;NOKIA&quot;.</extracomment>
        <translation>Busca IC de teclado</translation>
    </message>
    <message>
        <source>GSM &amp; CDMA Forum</source>
        <extracomment>The headline of the forum banner.</extracomment>
        <translation>Foro de GSM y CDMA</translation>
    </message>
    <message>
        <source>Repair tips, schematics and help</source>
        <extracomment>The forum banner&apos;s second line: what the forum offers.</extracomment>
        <translation>Consejos de reparación, esquemas y ayuda</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The status bar at the bottom of the window: the program is idle.</extracomment>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>StylesTool</name>
    <message>
        <source>Shows the theme files of a folder, previews their styles and installs a pressed style on three sample buttons.</source>
        <translation>Muestra los archivos de tema de una carpeta, previsualiza sus estilos y aplica el estilo pulsado a tres botones de muestra.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The argument&apos;s name in the help: a folder that holds .xbn theme files.</extracomment>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>Folder of theme files to type into the path box.</source>
        <translation>Carpeta de archivos de tema que se escribe en el cuadro de ruta.</translation>
    </message>
</context>
<context>
    <name>app::about</name>
    <message>
        <source>Keypad IC Finder %1</source>
        <extracomment>The product title on the credits card; %1 is the version.</extracomment>
        <translation>Busca IC de teclado %1</translation>
    </message>
    <message>
        <source>Written by the Vantrel team</source>
        <translation>Escrito por el equipo de Vantrel</translation>
    </message>
    <message>
        <source>Built with Qt 6 on Debian 12</source>
        <translation>Hecho con Qt 6 en Debian 12</translation>
    </message>
    <message>
        <source>Model data: the team’s notes</source>
        <translation>Datos de modelos: notas del equipo</translation>
    </message>
    <message>
        <source>Thanks to the Qt developers and Debian</source>
        <translation>Gracias a los autores de Qt y a Debian</translation>
    </message>
</context>
<context>
    <name>xbn</name>
    <message>
        <source>%1 must be a whole number from 0 to %2, not &quot;%3&quot;</source>
        <translation>%1 debe ser un número entero de 0 a %2, no &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 must read WxH, not &quot;%2&quot;</source>
        <translation>%1 debe tener la forma WxH, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>Names a value in an error, as in &quot;corner width must be a whole number ...&quot;.</extracomment>
        <translation>%1 (ancho)</translation>
    </message>
    <message>
        <source>%1 height</source>
        <translation>%1 (alto)</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The corner size of a skin image, named in an error about its value.</extracomment>
        <translation>esquina</translation>
    </message>
    <message>
        <source>a colour must read RRGGBB, not &quot;%1&quot;</source>
        <translation>un color debe tener la forma RRGGBB, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>extract needs THEME and DIR</source>
        <translation>extract necesita THEME y DIR</translation>
    </message>
    <message>
        <source>%1: cannot make the folder</source>
        <translation>%1: no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe el archivo</translation>
    </message>
    <message>
        <source>%1: not an image that can be read</source>
        <translation>%1: no es una imagen legible</translation>
    </message>
    <message>
        <source>%1: will not write over an input</source>
        <translation>%1: no se sobrescribe un archivo de entrada</translation>
    </message>
    <message>
        <source>list needs THEME</source>
        <translation>list necesita THEME</translation>
    </message>
    <message>
        <source>%1: holds no images</source>
        <translation>%1: no contiene imágenes</translation>
    </message>
    <message>
        <source>pack, list, extract or render</source>
        <translation>pack, list, extract o render</translation>
    </message>
    <message>
        <source>COMMAND [ARGUMENT...]</source>
        <translation>COMANDO [ARGUMENTO...]</translation>
    </message>
    <message>
        <source>--corner needs WxH</source>
        <translation>--corner necesita WxH</translation>
    </message>
    <message>
        <source>pack needs OUT.xbn and at least one IMAGE</source>
        <translation>pack necesita OUT.xbn y al menos una IMAGE</translation>
    </message>
    <message>
        <source>a theme file holds at most %1 images</source>
        <translation>un archivo de tema contiene como máximo %1 imágenes</translation>
    </message>
    <message>
        <source>cannot write a temporary file to check %1</source>
        <translation>no se puede escribir un archivo temporal para comprobar %1</translation>
    </message>
    <message>
        <source>%1: the packed images would not read back as given</source>
        <translation>%1: las imágenes empaquetadas no se leerían tal como se dieron</translation>
    </message>
    <message>
        <source>%1: %2 images</source>
        <translation>%1: %2 imágenes</translation>
    </message>
    <message>
        <source>--background needs RRGGBB</source>
        <translation>--background necesita RRGGBB</translation>
    </message>
    <message>
        <source>render needs THEME, STYLE, WxH and OUT.png</source>
        <translation>render necesita THEME, STYLE, WxH y OUT.png</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>A style&apos;s number in a theme, named in an error about its value.</extracomment>
        <translation>estilo</translation>
    </message>
    <message>
        <source>face size</source>
        <extracomment>The size of the rendered button faces (pictures), named in an error about its value.</extracomment>
        <translation>tamaño de imagen</translation>
    </message>
    <message>
        <source>a face must be at least 1x1 pixels</source>
        <translation>una imagen debe medir al menos 1x1 píxeles</translation>
    </message>
    <message>
        <source>%1 holds %2 images; style %3 needs images %4 to %5</source>
        <translation>%1 contiene %2 imágenes; el estilo %3 necesita las imágenes %4 a %5</translation>
    </message>
    <message>
        <source>%1: style %2, %3x%4 faces</source>
        <translation>%1: estilo %2, imágenes de %3x%4</translation>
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
        <translation>Empaqueta imágenes en archivos de tema .xbn, los lista, extrae y renderiza.

Comandos:
  xbn pack OUT.xbn [--corner WxH] [--keep-depth] IMAGE[@WxH]...
  xbn list THEME
  xbn extract THEME DIR
  xbn render THEME STYLE WxH OUT.png [--background RRGGBB]

El estilo k de un tema son sus imágenes 3k+1 (normal), 3k+2 (hover) y 3k+3 (pulsado).
Los tamaños de esquina son en píxeles (por defecto 5x5; alto de 1 a 255, ancho de 0 a 255).
pack guarda cada imagen como mapa de bits de 24 bits; --keep-depth conserva los mapas de bits tal cual.</translation>
    </message>
    <message>
        <source>no command given; try &quot;xbn --help&quot;</source>
        <translation>no se indicó ningún comando; pruebe &quot;xbn --help&quot;</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; try &quot;xbn --help&quot;</source>
        <translation>comando desconocido &quot;%1&quot;; pruebe &quot;xbn --help&quot;</translation>
    </message>
</context>
</TS>
