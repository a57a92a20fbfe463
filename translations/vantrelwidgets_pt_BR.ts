<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>LoadThemeFile</name>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erro de acesso a caminho/arquivo: %1</translation>
    </message>
    <message>
        <source>Error Loading this Theme File!</source>
        <translation>Erro ao carregar este arquivo de tema!</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Imagem inválida: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>Erro de acesso a caminho/arquivo: %1: %2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>The descriptions of the numbered errors the controls raise to their caller.</extracomment>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscrito fora do intervalo</translation>
    </message>
    <message>
        <source>Object variable not set</source>
        <translation>Variável de objeto não definida</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propriedade inválido</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erro %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erro interno</translation>
    </message>
</context>
<context>
    <name>StyleInstallationRecorder</name>
    <message>
        <source>Select Button Style</source>
        <translation>Escolher estilo do botão</translation>
    </message>
</context>
<context>
    <name>basGeneral</name>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
</context>
<context>
    <name>button</name>
    <message>
        <source>Skin_Cords &quot;%1&quot; is not eight numbers</source>
        <translation>Skin_Cords &quot;%1&quot; não são oito números</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; holds &quot;%2&quot;, which is no number of twips</source>
        <translation>Skin_Cords &quot;%1&quot; contém &quot;%2&quot;, que não é um número de twips</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; asks for a face larger than %2 × %3 pixels</source>
        <translation>Skin_Cords &quot;%1&quot; pede uma face maior que %2 × %3 pixels</translation>
    </message>
    <message>
        <source>The picture of state %1 is empty</source>
        <translation>A imagem do estado %1 está vazia</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; has corners larger than the picture of state %2</source>
        <translation>Skin_Cords &quot;%1&quot; tem cantos maiores que a imagem do estado %2</translation>
    </message>
</context>
<context>
    <name>ctlButton</name>
    <message>
        <source>Error</source>
        <extracomment>The title of the message box that rejects a button picture.</extracomment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Invalid Picture or Invalid Picture Size! Supports only Maximum 128x128 Pictures!</source>
        <translation>Imagem inválida ou tamanho de imagem inválido! Só são aceitas imagens de no máximo 128x128!</translation>
    </message>
    <message>
        <source>The stored set is left as it was: %1</source>
        <translation>As propriedades salvas ficam como estavam: %1</translation>
    </message>
    <message>
        <source>A face of %1 × %2 pixels is larger than the largest a button builds, %3 × %4</source>
        <translation>Uma face de %1 × %2 pixels é maior que a maior que um botão cria, %3 × %4</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>Erro de acesso a caminho/arquivo: %1: %2</translation>
    </message>
    <message>
        <source>Out of memory loading the theme file %1</source>
        <translation>Memória insuficiente ao carregar o arquivo de tema %1</translation>
    </message>
    <message>
        <source>The theme file %1 holds no style %2</source>
        <translation>O arquivo de tema %1 não contém o estilo %2</translation>
    </message>
</context>
<context>
    <name>marquee::Display</name>
    <message>
        <source>An invalid colour lights no LED</source>
        <translation>Uma cor inválida não acende nenhum LED</translation>
    </message>
</context>
<context>
    <name>shtStyles</name>
    <message>
        <source>Styles Path : (Loads *.Xbn Styles)</source>
        <translation>Caminho dos estilos: (carrega *.Xbn)</translation>
    </message>
    <message>
        <source>Select Theme Type :</source>
        <translation>Escolha o tipo de tema:</translation>
    </message>
    <message>
        <source>Buttons Preview / Test :</source>
        <translation>Prévia / teste dos botões:</translation>
    </message>
    <message>
        <source>%1 - Select Button Style!</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title.</extracomment>
        <translation>%1 - Escolha o estilo do botão!</translation>
    </message>
    <message>
        <source>%1 - Theme File Selected : %2 , Style Selected : %3</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title, %2 a theme file&apos;s name and %3 the number of the style within it.</extracomment>
        <translation>%1 - Arquivo de tema escolhido: %2, estilo escolhido: %3</translation>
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
        <translation>Escolher estilo do botão…</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonWidgetInterface</name>
    <message>
        <source>Skinned push button</source>
        <translation>Botão com skin</translation>
    </message>
    <message>
        <source>A push button whose normal, hover and pressed faces come from a skin style of an .xbn theme file. Right-click it for &quot;Select Button Style…&quot;.</source>
        <translation>Um botão cujas faces normal, hover e pressionada vêm de um estilo de skin de um arquivo de tema .xbn. Clique com o botão direito nele para &quot;Escolher estilo do botão…&quot;.</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::DisplayWidgetInterface</name>
    <message>
        <source>LED marquee</source>
        <translation>Letreiro LED</translation>
    </message>
    <message>
        <source>A one-line LED dot-matrix display that shows its caption in any colour and scrolls it from right to left.</source>
        <translation>Um display LED de matriz de pontos de uma linha, que mostra seu texto em qualquer cor e o rola da direita para a esquerda.</translation>
    </message>
</context>
</TS>
