<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Tente &quot;%1 --help&quot; para mais informações.</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>argumentos demais</translation>
    </message>
</context>
<context>
    <name>FinderCommandLine</name>
    <message>
        <source>Print the keypad IC marking of MODEL and, on the next line, every model that uses the same IC, separated by &quot;/&quot;. MODEL is compared exactly, as in the window&apos;s model box.</source>
        <translation>Mostra a marcação do CI de teclado de MODELO e, na linha seguinte, todos os modelos que usam o mesmo CI, separados por &quot;/&quot;. MODELO é comparado exatamente, como na caixa de modelo da janela.</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>The value of --lookup in the help, a handset model number such as 6230i.</extracomment>
        <translation>MODELO</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model number the finder knows</source>
        <translation>&quot;%1&quot; não é um número de modelo conhecido</translation>
    </message>
    <message>
        <source>Finds the keypad interface IC (an EMI filter) of a Nokia handset model.
Without options, opens the finder&apos;s window.</source>
        <translation>Encontra o CI de interface de teclado (um filtro EMI) de um modelo de celular Nokia.
Sem opções, abre a janela do localizador.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GSM and CDMA forum</source>
        <translation>Fórum de GSM e CDMA</translation>
    </message>
    <message>
        <source>Web site home page</source>
        <translation>Página inicial do site</translation>
    </message>
    <message>
        <source>Click here to Select Model Number</source>
        <extracomment>The model box&apos;s text at start, an invitation to pick or type a model number.</extracomment>
        <translation>Clique aqui para escolher o modelo</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the credits card; keep it short, the button is small.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Select Brand</source>
        <extracomment>A tab-like title above the model box: choosing the handset&apos;s maker.</extracomment>
        <translation>Escolher marca</translation>
    </message>
    <message>
        <source>Select Model</source>
        <extracomment>A tab-like title above the model box: choosing the handset model.</extracomment>
        <translation>Escolher modelo</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>The close button over the painted close glyph: keep a single X.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Vantrel Chat – Conversation</source>
        <extracomment>The title bar of the chat program the window is drawn as; &quot;Vantrel Chat&quot; is that program&apos;s name.</extracomment>
        <translation>Vantrel Chat – Conversa</translation>
    </message>
    <message>
        <source>Keypad IC Finder %1 • drawn for handset repair benches</source>
        <extracomment>The line under the title bar; %1 is the version.</extracomment>
        <translation>Busca CI de teclado %1 • feito para bancadas de reparo</translation>
    </message>
    <message>
        <source>Handset Bench</source>
        <extracomment>The name of the chat room beside the logo: a workbench where handsets are repaired.</extracomment>
        <translation>Bancada de celulares</translation>
    </message>
    <message numerus="yes">
        <source>Online – %n models on file</source>
        <extracomment>The chat room&apos;s status under its name; %n is the number of handset models the finder knows.</extracomment>
        <translation>
            <numerusform>Online – %n modelo cadastrado</numerusform>
            <numerusform>Online – %n modelos cadastrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a model number to see its keypad IC</source>
        <extracomment>Under the status: what the user does with the model box.</extracomment>
        <translation>Digite um modelo para ver seu CI de teclado</translation>
    </message>
    <message>
        <source>Keypad IC Finder</source>
        <extracomment>The program&apos;s title on the pale panel, under &quot;NOKIA&quot;.</extracomment>
        <translation>Busca CI de teclado</translation>
    </message>
    <message>
        <source>GSM &amp; CDMA Forum</source>
        <extracomment>The headline of the forum banner.</extracomment>
        <translation>Fórum de GSM e CDMA</translation>
    </message>
    <message>
        <source>Repair tips, schematics and help</source>
        <extracomment>The forum banner&apos;s second line: what the forum offers.</extracomment>
        <translation>Dicas de reparo, esquemas e ajuda</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The status bar at the bottom of the window: the program is idle.</extracomment>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>StylesTool</name>
    <message>
        <source>Shows the theme files of a folder, previews their styles and installs a pressed style on three sample buttons.</source>
        <translation>Mostra os arquivos de tema de uma pasta, pré-visualiza seus estilos e aplica o estilo clicado a três botões de exemplo.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The argument&apos;s name in the help: a folder that holds .xbn theme files.</extracomment>
        <translation>PASTA</translation>
    </message>
    <message>
        <source>Folder of theme files to type into the path box.</source>
        <translation>Pasta de arquivos de tema a digitar na caixa de caminho.</translation>
    </message>
</context>
<context>
    <name>app::about</name>
    <message>
        <source>Keypad IC Finder %1</source>
        <extracomment>The product title on the credits card; %1 is the version.</extracomment>
        <translation>Busca CI de teclado %1</translation>
    </message>
    <message>
        <source>Written by the Vantrel team</source>
        <translation>Escrito pela equipe do Vantrel</translation>
    </message>
    <message>
        <source>Built with Qt 6 on Debian 12</source>
        <translation>Feito com Qt 6 no Debian 12</translation>
    </message>
    <message>
        <source>Model data: the team’s notes</source>
        <translation>Dados dos modelos: notas da equipe</translation>
    </message>
    <message>
        <source>Thanks to the Qt developers and Debian</source>
        <translation>Obrigado aos autores do Qt e ao Debian</translation>
    </message>
</context>
<context>
    <name>xbn</name>
    <message>
        <source>%1 must be a whole number from 0 to %2, not &quot;%3&quot;</source>
        <translation>%1 deve ser um número inteiro de 0 a %2, não &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 must read WxH, not &quot;%2&quot;</source>
        <translation>%1 deve ter a forma WxH, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>Names a value in an error, as in &quot;corner width must be a whole number ...&quot;.</extracomment>
        <translation>%1 (largura)</translation>
    </message>
    <message>
        <source>%1 height</source>
        <translation>%1 (altura)</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The corner size of a skin image, named in an error about its value.</extracomment>
        <translation>canto</translation>
    </message>
    <message>
        <source>a colour must read RRGGBB, not &quot;%1&quot;</source>
        <translation>uma cor deve ter a forma RRGGBB, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>extract needs THEME and DIR</source>
        <translation>extract precisa de THEME e DIR</translation>
    </message>
    <message>
        <source>%1: cannot make the folder</source>
        <translation>%1: não é possível criar a pasta</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: arquivo inexistente</translation>
    </message>
    <message>
        <source>%1: not an image that can be read</source>
        <translation>%1: não é uma imagem legível</translation>
    </message>
    <message>
        <source>%1: will not write over an input</source>
        <translation>%1: um arquivo de entrada não é sobrescrito</translation>
    </message>
    <message>
        <source>list needs THEME</source>
        <translation>list precisa de THEME</translation>
    </message>
    <message>
        <source>%1: holds no images</source>
        <translation>%1: não contém imagens</translation>
    </message>
    <message>
        <source>pack, list, extract or render</source>
        <translation>pack, list, extract ou render</translation>
    </message>
    <message>
        <source>COMMAND [ARGUMENT...]</source>
        <translation>COMANDO [ARGUMENTO...]</translation>
    </message>
    <message>
        <source>--corner needs WxH</source>
        <translation>--corner precisa de WxH</translation>
    </message>
    <message>
        <source>pack needs OUT.xbn and at least one IMAGE</source>
        <translation>pack precisa de OUT.xbn e pelo menos uma IMAGE</translation>
    </message>
    <message>
        <source>a theme file holds at most %1 images</source>
        <translation>um arquivo de tema contém no máximo %1 imagens</translation>
    </message>
    <message>
        <source>cannot write a temporary file to check %1</source>
        <translation>não é possível gravar um arquivo temporário para verificar %1</translation>
    </message>
    <message>
        <source>%1: the packed images would not read back as given</source>
        <translation>%1: as imagens empacotadas não seriam lidas de volta como foram dadas</translation>
    </message>
    <message>
        <source>%1: %2 images</source>
        <translation>%1: %2 imagens</translation>
    </message>
    <message>
        <source>--background needs RRGGBB</source>
        <translation>--background precisa de RRGGBB</translation>
    </message>
    <message>
        <source>render needs THEME, STYLE, WxH and OUT.png</source>
        <translation>render precisa de THEME, STYLE, WxH e OUT.png</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>A style&apos;s number in a theme, named in an error about its value.</extracomment>
        <translation>estilo</translation>
    </message>
    <message>
        <source>face size</source>
        <extracomment>The size of the rendered button faces (pictures), named in an error about its value.</extracomment>
        <translation>tamanho da imagem</translation>
    </message>
    <message>
        <source>a face must be at least 1x1 pixels</source>
        <translation>uma imagem deve ter pelo menos 1x1 pixel</translation>
    </message>
    <message>
        <source>%1 holds %2 images; style %3 needs images %4 to %5</source>
        <translation>%1 contém %2 imagens; o estilo %3 precisa das imagens %4 a %5</translation>
    </message>
    <message>
        <source>%1: style %2, %3x%4 faces</source>
        <translation>%1: estilo %2, imagens de %3x%4</translation>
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
        <translation>Empacota imagens em arquivos de tema .xbn, lista, extrai e renderiza.

Comandos:
  xbn pack OUT.xbn [--corner WxH] [--keep-depth] IMAGE[@WxH]...
  xbn list THEME
  xbn extract THEME DIR
  xbn render THEME STYLE WxH OUT.png [--background RRGGBB]

O estilo k de um tema são suas imagens 3k+1 (normal), 3k+2 (hover) e 3k+3 (pressionado).
Os tamanhos de canto são em pixels (padrão 5x5; altura de 1 a 255, largura de 0 a 255).
pack grava cada imagem como bitmap de 24 bits; --keep-depth mantém os arquivos bitmap como estão.</translation>
    </message>
    <message>
        <source>no command given; try &quot;xbn --help&quot;</source>
        <translation>nenhum comando informado; tente &quot;xbn --help&quot;</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; try &quot;xbn --help&quot;</source>
        <translation>comando desconhecido &quot;%1&quot;; tente &quot;xbn --help&quot;</translation>
    </message>
</context>
</TS>
