<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Подробнее: «%1 --help».</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>слишком много аргументов</translation>
    </message>
</context>
<context>
    <name>FinderCommandLine</name>
    <message>
        <source>Print the keypad IC marking of MODEL and, on the next line, every model that uses the same IC, separated by &quot;/&quot;. MODEL is compared exactly, as in the window&apos;s model box.</source>
        <translation>Вывести маркировку микросхемы клавиатуры для МОДЕЛЬ, а на следующей строке — все модели с той же микросхемой через «/». МОДЕЛЬ сравнивается точно, как в поле модели в окне.</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>The value of --lookup in the help, a handset model number such as 6230i.</extracomment>
        <translation>МОДЕЛЬ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model number the finder knows</source>
        <translation>«%1» — неизвестный номер модели</translation>
    </message>
    <message>
        <source>Finds the keypad interface IC (an EMI filter) of a Nokia handset model.
Without options, opens the finder&apos;s window.</source>
        <translation>Находит микросхему интерфейса клавиатуры (фильтр ЭМП) для модели телефона Nokia.
Без параметров открывает окно программы.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GSM and CDMA forum</source>
        <translation>Форум GSM и CDMA</translation>
    </message>
    <message>
        <source>Web site home page</source>
        <translation>Главная страница сайта</translation>
    </message>
    <message>
        <source>Click here to Select Model Number</source>
        <extracomment>The model box&apos;s text at start, an invitation to pick or type a model number.</extracomment>
        <translation>Нажмите, чтобы выбрать модель</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the credits card; keep it short, the button is small.</extracomment>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Select Brand</source>
        <extracomment>A tab-like title above the model box: choosing the handset&apos;s maker.</extracomment>
        <translation>Выбор марки</translation>
    </message>
    <message>
        <source>Select Model</source>
        <extracomment>A tab-like title above the model box: choosing the handset model.</extracomment>
        <translation>Выбор модели</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>The close button over the painted close glyph: keep a single X.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Vantrel Chat – Conversation</source>
        <extracomment>The title bar of the chat program the window is drawn as; &quot;Vantrel Chat&quot; is that program&apos;s name.</extracomment>
        <translation>Vantrel Chat – Беседа</translation>
    </message>
    <message>
        <source>Keypad IC Finder %1 • drawn for handset repair benches</source>
        <extracomment>The line under the title bar; %1 is the version.</extracomment>
        <translation>Поиск IC клавиатуры %1 • для ремонта телефонов</translation>
    </message>
    <message>
        <source>Handset Bench</source>
        <extracomment>The name of the chat room beside the logo: a workbench where handsets are repaired.</extracomment>
        <translation>Мастерская телефонов</translation>
    </message>
    <message numerus="yes">
        <source>Online – %n models on file</source>
        <extracomment>The chat room&apos;s status under its name; %n is the number of handset models the finder knows.</extracomment>
        <translation>
            <numerusform>В сети – %n модель в базе</numerusform>
            <numerusform>В сети – %n модели в базе</numerusform>
            <numerusform>В сети – %n моделей в базе</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a model number to see its keypad IC</source>
        <extracomment>Under the status: what the user does with the model box.</extracomment>
        <translation>Введите модель, чтобы увидеть IC клавиатуры</translation>
    </message>
    <message>
        <source>Keypad IC Finder</source>
        <extracomment>The program&apos;s title on the pale panel, under &quot;NOKIA&quot;.</extracomment>
        <translation>Поиск IC клавиатуры</translation>
    </message>
    <message>
        <source>GSM &amp; CDMA Forum</source>
        <extracomment>The headline of the forum banner.</extracomment>
        <translation>Форум GSM и CDMA</translation>
    </message>
    <message>
        <source>Repair tips, schematics and help</source>
        <extracomment>The forum banner&apos;s second line: what the forum offers.</extracomment>
        <translation>Советы по ремонту, схемы и помощь</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The status bar at the bottom of the window: the program is idle.</extracomment>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>StylesTool</name>
    <message>
        <source>Shows the theme files of a folder, previews their styles and installs a pressed style on three sample buttons.</source>
        <translation>Показывает файлы тем из папки с образцами их стилей и применяет нажатый стиль к трём кнопкам-образцам.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The argument&apos;s name in the help: a folder that holds .xbn theme files.</extracomment>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <source>Folder of theme files to type into the path box.</source>
        <translation>Папка с файлами тем, которая вводится в поле пути.</translation>
    </message>
</context>
<context>
    <name>app::about</name>
    <message>
        <source>Keypad IC Finder %1</source>
        <extracomment>The product title on the credits card; %1 is the version.</extracomment>
        <translation>Поиск IC клавиатуры %1</translation>
    </message>
    <message>
        <source>Written by the Vantrel team</source>
        <translation>Автор: команда Vantrel</translation>
    </message>
    <message>
        <source>Built with Qt 6 on Debian 12</source>
        <translation>Собрано на Qt 6 в Debian 12</translation>
    </message>
    <message>
        <source>Model data: the team’s notes</source>
        <translation>Данные моделей: записи команды</translation>
    </message>
    <message>
        <source>Thanks to the Qt developers and Debian</source>
        <translation>Спасибо разработчикам Qt и Debian</translation>
    </message>
</context>
<context>
    <name>xbn</name>
    <message>
        <source>%1 must be a whole number from 0 to %2, not &quot;%3&quot;</source>
        <translation>%1: нужно целое число от 0 до %2, а не «%3»</translation>
    </message>
    <message>
        <source>%1 must read WxH, not &quot;%2&quot;</source>
        <translation>%1: нужен вид WxH, а не «%2»</translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>Names a value in an error, as in &quot;corner width must be a whole number ...&quot;.</extracomment>
        <translation>%1 (ширина)</translation>
    </message>
    <message>
        <source>%1 height</source>
        <translation>%1 (высота)</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The corner size of a skin image, named in an error about its value.</extracomment>
        <translation>угол</translation>
    </message>
    <message>
        <source>a colour must read RRGGBB, not &quot;%1&quot;</source>
        <translation>цвет нужен в виде RRGGBB, а не «%1»</translation>
    </message>
    <message>
        <source>extract needs THEME and DIR</source>
        <translation>команде extract нужны THEME и DIR</translation>
    </message>
    <message>
        <source>%1: cannot make the folder</source>
        <translation>%1: не удаётся создать папку</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: нет такого файла</translation>
    </message>
    <message>
        <source>%1: not an image that can be read</source>
        <translation>%1: изображение не читается</translation>
    </message>
    <message>
        <source>%1: will not write over an input</source>
        <translation>%1: входной файл не будет перезаписан</translation>
    </message>
    <message>
        <source>list needs THEME</source>
        <translation>команде list нужен THEME</translation>
    </message>
    <message>
        <source>%1: holds no images</source>
        <translation>%1: не содержит изображений</translation>
    </message>
    <message>
        <source>pack, list, extract or render</source>
        <translation>pack, list, extract или render</translation>
    </message>
    <message>
        <source>COMMAND [ARGUMENT...]</source>
        <translation>КОМАНДА [АРГУМЕНТ...]</translation>
    </message>
    <message>
        <source>--corner needs WxH</source>
        <translation>--corner нужно значение WxH</translation>
    </message>
    <message>
        <source>pack needs OUT.xbn and at least one IMAGE</source>
        <translation>команде pack нужны OUT.xbn и хотя бы одно IMAGE</translation>
    </message>
    <message>
        <source>a theme file holds at most %1 images</source>
        <translation>файл темы содержит не более %1 изображений</translation>
    </message>
    <message>
        <source>cannot write a temporary file to check %1</source>
        <translation>не удаётся записать временный файл для проверки %1</translation>
    </message>
    <message>
        <source>%1: the packed images would not read back as given</source>
        <translation>%1: упакованные изображения не читаются обратно в исходном виде</translation>
    </message>
    <message>
        <source>%1: %2 images</source>
        <translation>%1: изображений: %2</translation>
    </message>
    <message>
        <source>--background needs RRGGBB</source>
        <translation>--background нужно значение RRGGBB</translation>
    </message>
    <message>
        <source>render needs THEME, STYLE, WxH and OUT.png</source>
        <translation>команде render нужны THEME, STYLE, WxH и OUT.png</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>A style&apos;s number in a theme, named in an error about its value.</extracomment>
        <translation>стиль</translation>
    </message>
    <message>
        <source>face size</source>
        <extracomment>The size of the rendered button faces (pictures), named in an error about its value.</extracomment>
        <translation>размер изображения</translation>
    </message>
    <message>
        <source>a face must be at least 1x1 pixels</source>
        <translation>изображение должно быть не меньше 1x1 пикселя</translation>
    </message>
    <message>
        <source>%1 holds %2 images; style %3 needs images %4 to %5</source>
        <translation>%1: изображений: %2; стилю %3 нужны изображения с %4 по %5</translation>
    </message>
    <message>
        <source>%1: style %2, %3x%4 faces</source>
        <translation>%1: стиль %2, изображения %3x%4</translation>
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
        <translation>Упаковывает изображения в файлы тем .xbn, выводит их список, извлекает и отрисовывает их.

Команды:
  xbn pack OUT.xbn [--corner WxH] [--keep-depth] IMAGE[@WxH]...
  xbn list THEME
  xbn extract THEME DIR
  xbn render THEME STYLE WxH OUT.png [--background RRGGBB]

Стиль k темы — её изображения 3k+1 (обычное), 3k+2 (наведение) и 3k+3 (нажатие).
Размеры углов в пикселях (по умолчанию 5x5; высота от 1 до 255, ширина от 0 до 255).
pack сохраняет каждое изображение как 24-битный BMP; --keep-depth оставляет файлы BMP как есть.</translation>
    </message>
    <message>
        <source>no command given; try &quot;xbn --help&quot;</source>
        <translation>команда не указана; см. «xbn --help»</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; try &quot;xbn --help&quot;</source>
        <translation>неизвестная команда «%1»; см. «xbn --help»</translation>
    </message>
</context>
</TS>
