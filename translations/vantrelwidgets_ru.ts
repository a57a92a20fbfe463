<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LoadThemeFile</name>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Ошибка доступа к пути/файлу: %1</translation>
    </message>
    <message>
        <source>Error Loading this Theme File!</source>
        <translation>Ошибка загрузки этого файла темы!</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Недопустимое изображение: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>Ошибка доступа к пути/файлу: %1: %2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>The descriptions of the numbered errors the controls raise to their caller.</extracomment>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Индекс вне диапазона</translation>
    </message>
    <message>
        <source>Object variable not set</source>
        <translation>Объектная переменная не задана</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Недопустимое изображение</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Ошибка %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Внутренняя ошибка</translation>
    </message>
</context>
<context>
    <name>StyleInstallationRecorder</name>
    <message>
        <source>Select Button Style</source>
        <translation>Выбрать стиль кнопки</translation>
    </message>
</context>
<context>
    <name>basGeneral</name>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
</context>
<context>
    <name>button</name>
    <message>
        <source>Skin_Cords &quot;%1&quot; is not eight numbers</source>
        <translation>Skin_Cords «%1» — не восемь чисел</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; holds &quot;%2&quot;, which is no number of twips</source>
        <translation>Skin_Cords «%1» содержит «%2» — это не число твипов</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; asks for a face larger than %2 × %3 pixels</source>
        <translation>Skin_Cords «%1» требует лицевую сторону больше %2 × %3 пикселей</translation>
    </message>
    <message>
        <source>The picture of state %1 is empty</source>
        <translation>Изображение состояния %1 пустое</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; has corners larger than the picture of state %2</source>
        <translation>В Skin_Cords «%1» углы больше изображения состояния %2</translation>
    </message>
</context>
<context>
    <name>ctlButton</name>
    <message>
        <source>Error</source>
        <extracomment>The title of the message box that rejects a button picture.</extracomment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Invalid Picture or Invalid Picture Size! Supports only Maximum 128x128 Pictures!</source>
        <translation>Недопустимое изображение или его размер! Поддерживаются изображения не больше 128x128!</translation>
    </message>
    <message>
        <source>The stored set is left as it was: %1</source>
        <translation>Сохранённые свойства оставлены без изменений: %1</translation>
    </message>
    <message>
        <source>A face of %1 × %2 pixels is larger than the largest a button builds, %3 × %4</source>
        <translation>Лицевая сторона %1 × %2 пикселей больше наибольшей, которую строит кнопка, — %3 × %4</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>Ошибка доступа к пути/файлу: %1: %2</translation>
    </message>
    <message>
        <source>Out of memory loading the theme file %1</source>
        <translation>Недостаточно памяти для загрузки файла темы %1</translation>
    </message>
    <message>
        <source>The theme file %1 holds no style %2</source>
        <translation>В файле темы %1 нет стиля %2</translation>
    </message>
</context>
<context>
    <name>marquee::Display</name>
    <message>
        <source>An invalid colour lights no LED</source>
        <translation>Недопустимый цвет не зажигает светодиоды</translation>
    </message>
</context>
<context>
    <name>shtStyles</name>
    <message>
        <source>Styles Path : (Loads *.Xbn Styles)</source>
        <translation>Путь к стилям: (стили *.Xbn)</translation>
    </message>
    <message>
        <source>Select Theme Type :</source>
        <translation>Выберите тип темы:</translation>
    </message>
    <message>
        <source>Buttons Preview / Test :</source>
        <translation>Просмотр / проверка кнопок:</translation>
    </message>
    <message>
        <source>%1 - Select Button Style!</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title.</extracomment>
        <translation>%1 - Выберите стиль кнопки!</translation>
    </message>
    <message>
        <source>%1 - Theme File Selected : %2 , Style Selected : %3</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title, %2 a theme file&apos;s name and %3 the number of the style within it.</extracomment>
        <translation>%1 - Выбран файл темы: %2, выбран стиль: %3</translation>
    </message>
    <message>
        <source>Style %1</source>
        <extracomment>A style preview&apos;s name for screen readers; %1 is the style&apos;s number.</extracomment>
        <translation>Стиль %1</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonTaskMenu</name>
    <message>
        <source>Select Button Style…</source>
        <translation>Выбрать стиль кнопки…</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonWidgetInterface</name>
    <message>
        <source>Skinned push button</source>
        <translation>Кнопка со скином</translation>
    </message>
    <message>
        <source>A push button whose normal, hover and pressed faces come from a skin style of an .xbn theme file. Right-click it for &quot;Select Button Style…&quot;.</source>
        <translation>Кнопка, у которой обычный вид, вид при наведении и при нажатии берутся из стиля скина в файле темы .xbn. Щёлкните по ней правой кнопкой: «Выбрать стиль кнопки…».</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::DisplayWidgetInterface</name>
    <message>
        <source>LED marquee</source>
        <translation>Светодиодная бегущая строка</translation>
    </message>
    <message>
        <source>A one-line LED dot-matrix display that shows its caption in any colour and scrolls it from right to left.</source>
        <translation>Однострочный светодиодный матричный индикатор, который показывает текст любым цветом и прокручивает его справа налево.</translation>
    </message>
</context>
</TS>
