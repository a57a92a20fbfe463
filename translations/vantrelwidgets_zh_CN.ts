<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LoadThemeFile</name>
    <message>
        <source>Path/File access error: %1</source>
        <translation>路径/文件访问错误：%1</translation>
    </message>
    <message>
        <source>Error Loading this Theme File!</source>
        <translation>加载此主题文件时出错！</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture: %1</source>
        <translation>无效图片：%1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>路径/文件访问错误：%1：%2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>The descriptions of the numbered errors the controls raise to their caller.</extracomment>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>下标越界</translation>
    </message>
    <message>
        <source>Object variable not set</source>
        <translation>未设置对象变量</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>无效图片</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>无效的属性值</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>文件未找到</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部错误</translation>
    </message>
</context>
<context>
    <name>StyleInstallationRecorder</name>
    <message>
        <source>Select Button Style</source>
        <translation>选择按钮样式</translation>
    </message>
</context>
<context>
    <name>basGeneral</name>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
</context>
<context>
    <name>button</name>
    <message>
        <source>Skin_Cords &quot;%1&quot; is not eight numbers</source>
        <translation>Skin_Cords“%1”不是八个数字</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; holds &quot;%2&quot;, which is no number of twips</source>
        <translation>Skin_Cords“%1”包含“%2”，它不是缇数</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; asks for a face larger than %2 × %3 pixels</source>
        <translation>Skin_Cords“%1”要求的按钮外观大于 %2 × %3 像素</translation>
    </message>
    <message>
        <source>The picture of state %1 is empty</source>
        <translation>状态 %1 的图片为空</translation>
    </message>
    <message>
        <source>Skin_Cords &quot;%1&quot; has corners larger than the picture of state %2</source>
        <translation>Skin_Cords“%1”的角大于状态 %2 的图片</translation>
    </message>
</context>
<context>
    <name>ctlButton</name>
    <message>
        <source>Error</source>
        <extracomment>The title of the message box that rejects a button picture.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Invalid Picture or Invalid Picture Size! Supports only Maximum 128x128 Pictures!</source>
        <translation>无效图片或图片尺寸无效！最大仅支持 128x128 的图片！</translation>
    </message>
    <message>
        <source>The stored set is left as it was: %1</source>
        <translation>保存的属性保持不变：%1</translation>
    </message>
    <message>
        <source>A face of %1 × %2 pixels is larger than the largest a button builds, %3 × %4</source>
        <translation>%1 × %2 像素的按钮外观大于按钮能生成的最大尺寸 %3 × %4</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>Path/File access error: %1: %2</source>
        <translation>路径/文件访问错误：%1：%2</translation>
    </message>
    <message>
        <source>Out of memory loading the theme file %1</source>
        <translation>加载主题文件 %1 时内存不足</translation>
    </message>
    <message>
        <source>The theme file %1 holds no style %2</source>
        <translation>主题文件 %1 中没有样式 %2</translation>
    </message>
</context>
<context>
    <name>marquee::Display</name>
    <message>
        <source>An invalid colour lights no LED</source>
        <translation>无效的颜色无法点亮 LED</translation>
    </message>
</context>
<context>
    <name>shtStyles</name>
    <message>
        <source>Styles Path : (Loads *.Xbn Styles)</source>
        <translation>样式路径：（加载 *.Xbn 样式）</translation>
    </message>
    <message>
        <source>Select Theme Type :</source>
        <translation>选择主题类型：</translation>
    </message>
    <message>
        <source>Buttons Preview / Test :</source>
        <translation>按钮预览 / 测试：</translation>
    </message>
    <message>
        <source>%1 - Select Button Style!</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title.</extracomment>
        <translation>%1 - 选择按钮样式！</translation>
    </message>
    <message>
        <source>%1 - Theme File Selected : %2 , Style Selected : %3</source>
        <extracomment>The page&apos;s title; %1 is the application&apos;s title, %2 a theme file&apos;s name and %3 the number of the style within it.</extracomment>
        <translation>%1 - 已选主题文件：%2，已选样式：%3</translation>
    </message>
    <message>
        <source>Style %1</source>
        <extracomment>A style preview&apos;s name for screen readers; %1 is the style&apos;s number.</extracomment>
        <translation>样式 %1</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonTaskMenu</name>
    <message>
        <source>Select Button Style…</source>
        <translation>选择按钮样式…</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::ButtonWidgetInterface</name>
    <message>
        <source>Skinned push button</source>
        <translation>皮肤按钮</translation>
    </message>
    <message>
        <source>A push button whose normal, hover and pressed faces come from a skin style of an .xbn theme file. Right-click it for &quot;Select Button Style…&quot;.</source>
        <translation>一种按钮，其正常、悬停和按下外观来自 .xbn 主题文件中的皮肤样式。右键单击它并选择“选择按钮样式…”。</translation>
    </message>
</context>
<context>
    <name>vantreldesigner::DisplayWidgetInterface</name>
    <message>
        <source>LED marquee</source>
        <translation>LED 跑马灯</translation>
    </message>
    <message>
        <source>A one-line LED dot-matrix display that shows its caption in any colour and scrolls it from right to left.</source>
        <translation>单行 LED 点阵显示屏，以任意颜色显示其文字并从右向左滚动。</translation>
    </message>
</context>
</TS>
