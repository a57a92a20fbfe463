<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>更多信息请运行“%1 --help”。</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>参数过多</translation>
    </message>
</context>
<context>
    <name>FinderCommandLine</name>
    <message>
        <source>Print the keypad IC marking of MODEL and, on the next line, every model that uses the same IC, separated by &quot;/&quot;. MODEL is compared exactly, as in the window&apos;s model box.</source>
        <translation>打印指定型号所用键盘接口 IC 的丝印，并在下一行列出使用同一 IC 的所有型号，以“/”分隔。型号须完全一致，与窗口中型号框的比较方式相同。</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>The value of --lookup in the help, a handset model number such as 6230i.</extracomment>
        <translation>型号</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model number the finder knows</source>
        <translation>“%1”不是已知的型号</translation>
    </message>
    <message>
        <source>Finds the keypad interface IC (an EMI filter) of a Nokia handset model.
Without options, opens the finder&apos;s window.</source>
        <translation>查找诺基亚手机型号所用的键盘接口 IC（一种 EMI 滤波器）。
不带选项时打开查找窗口。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GSM and CDMA forum</source>
        <translation>GSM 和 CDMA 论坛</translation>
    </message>
    <message>
        <source>Web site home page</source>
        <translation>网站首页</translation>
    </message>
    <message>
        <source>Click here to Select Model Number</source>
        <extracomment>The model box&apos;s text at start, an invitation to pick or type a model number.</extracomment>
        <translation>点击此处选择型号</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the credits card; keep it short, the button is small.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Select Brand</source>
        <extracomment>A tab-like title above the model box: choosing the handset&apos;s maker.</extracomment>
        <translation>选择品牌</translation>
    </message>
    <message>
        <source>Select Model</source>
        <extracomment>A tab-like title above the model box: choosing the handset model.</extracomment>
        <translation>选择型号</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>The close button over the painted close glyph: keep a single X.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Vantrel Chat – Conversation</source>
        <extracomment>The title bar of the chat program the window is drawn as; &quot;Vantrel Chat&quot; is that program&apos;s name.</extracomment>
        <translation>Vantrel Chat – 会话</translation>
    </message>
    <message>
        <source>Keypad IC Finder %1 • drawn for handset repair benches</source>
        <extracomment>The line under the title bar; %1 is the version.</extracomment>
        <translation>键盘 IC 查找器 %1 • 为手机维修工作台而绘</translation>
    </message>
    <message>
        <source>Handset Bench</source>
        <extracomment>The name of the chat room beside the logo: a workbench where handsets are repaired.</extracomment>
        <translation>手机维修台</translation>
    </message>
    <message numerus="yes">
        <source>Online – %n models on file</source>
        <extracomment>The chat room&apos;s status under its name; %n is the number of handset models the finder knows.</extracomment>
        <translation>
            <numerusform>在线 – 已收录 %n 个型号</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a model number to see its keypad IC</source>
        <extracomment>Under the status: what the user does with the model box.</extracomment>
        <translation>输入型号，即可查看其键盘 IC</translation>
    </message>
    <message>
        <source>Keypad IC Finder</source>
        <extracomment>The program&apos;s title on the pale panel, under &quot;NOKIA&quot;.</extracomment>
        <translation>键盘 IC 查找器</translation>
    </message>
    <message>
        <source>GSM &amp; CDMA Forum</source>
        <extracomment>The headline of the forum banner.</extracomment>
        <translation>GSM 和 CDMA 论坛</translation>
    </message>
    <message>
        <source>Repair tips, schematics and help</source>
        <extracomment>The forum banner&apos;s second line: what the forum offers.</extracomment>
        <translation>维修技巧、电路图与帮助</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The status bar at the bottom of the window: the program is idle.</extracomment>
        <translation>就绪</translation>
    </message>
</context>
<context>
    <name>StylesTool</name>
    <message>
        <source>Shows the theme files of a folder, previews their styles and installs a pressed style on three sample buttons.</source>
        <translation>显示文件夹中的主题文件，预览其样式，并将按下的样式应用到三个示例按钮上。</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The argument&apos;s name in the help: a folder that holds .xbn theme files.</extracomment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Folder of theme files to type into the path box.</source>
        <translation>要输入路径框的主题文件所在文件夹。</translation>
    </message>
</context>
<context>
    <name>app::about</name>
    <message>
        <source>Keypad IC Finder %1</source>
        <extracomment>The product title on the credits card; %1 is the version.</extracomment>
        <translation>键盘 IC 查找器 %1</translation>
    </message>
    <message>
        <source>Written by the Vantrel team</source>
        <translation>由 Vantrel 团队编写</translation>
    </message>
    <message>
        <source>Built with Qt 6 on Debian 12</source>
        <translation>在 Debian 12 上用 Qt 6 构建</translation>
    </message>
    <message>
        <source>Model data: the team’s notes</source>
        <translation>型号数据：团队笔记</translation>
    </message>
    <message>
        <source>Thanks to the Qt developers and Debian</source>
        <translation>感谢 Qt 开发者和 Debian</translation>
    </message>
</context>
<context>
    <name>xbn</name>
    <message>
        <source>%1 must be a whole number from 0 to %2, not &quot;%3&quot;</source>
        <translation>%1 必须是 0 到 %2 之间的整数，而不是“%3”</translation>
    </message>
    <message>
        <source>%1 must read WxH, not &quot;%2&quot;</source>
        <translation>%1 必须为 WxH 格式，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>Names a value in an error, as in &quot;corner width must be a whole number ...&quot;.</extracomment>
        <translation>%1（宽度）</translation>
    </message>
    <message>
        <source>%1 height</source>
        <translation>%1（高度）</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The corner size of a skin image, named in an error about its value.</extracomment>
        <translation>边角</translation>
    </message>
    <message>
        <source>a colour must read RRGGBB, not &quot;%1&quot;</source>
        <translation>颜色必须为 RRGGBB 格式，而不是“%1”</translation>
    </message>
    <message>
        <source>extract needs THEME and DIR</source>
        <translation>extract 需要 THEME 和 DIR</translation>
    </message>
    <message>
        <source>%1: cannot make the folder</source>
        <translation>%1：无法创建文件夹</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1：没有此文件</translation>
    </message>
    <message>
        <source>%1: not an image that can be read</source>
        <translation>%1：不是可读取的图像</translation>
    </message>
    <message>
        <source>%1: will not write over an input</source>
        <translation>%1：不会覆盖输入文件</translation>
    </message>
    <message>
        <source>list needs THEME</source>
        <translation>list 需要 THEME</translation>
    </message>
    <message>
        <source>%1: holds no images</source>
        <translation>%1：不含任何图像</translation>
    </message>
    <message>
        <source>pack, list, extract or render</source>
        <translation>pack、list、extract 或 render</translation>
    </message>
    <message>
        <source>COMMAND [ARGUMENT...]</source>
        <translation>命令 [参数...]</translation>
    </message>
    <message>
        <source>--corner needs WxH</source>
        <translation>--corner 需要 WxH</translation>
    </message>
    <message>
        <source>pack needs OUT.xbn and at least one IMAGE</source>
        <translation>pack 需要 OUT.xbn 和至少一个 IMAGE</translation>
    </message>
    <message>
        <source>a theme file holds at most %1 images</source>
        <translation>一个主题文件最多包含 %1 张图像</translation>
    </message>
    <message>
        <source>cannot write a temporary file to check %1</source>
        <translation>无法写入临时文件来检查 %1</translation>
    </message>
    <message>
        <source>%1: the packed images would not read back as given</source>
        <translation>%1：打包的图像无法按原样读回</translation>
    </message>
    <message>
        <source>%1: %2 images</source>
        <translation>%1：%2 张图像</translation>
    </message>
    <message>
        <source>--background needs RRGGBB</source>
        <translation>--background 需要 RRGGBB</translation>
    </message>
    <message>
        <source>render needs THEME, STYLE, WxH and OUT.png</source>
        <translation>render 需要 THEME、STYLE、WxH 和 OUT.png</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>A style&apos;s number in a theme, named in an error about its value.</extracomment>
        <translation>样式</translation>
    </message>
    <message>
        <source>face size</source>
        <extracomment>The size of the rendered button faces (pictures), named in an error about its value.</extracomment>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>a face must be at least 1x1 pixels</source>
        <translation>图像至少须为 1x1 像素</translation>
    </message>
    <message>
        <source>%1 holds %2 images; style %3 needs images %4 to %5</source>
        <translation>%1 包含 %2 张图像；样式 %3 需要第 %4 到 %5 张图像</translation>
    </message>
    <message>
        <source>%1: style %2, %3x%4 faces</source>
        <translation>%1：样式 %2，%3x%4 图像</translation>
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
        <translation>将图像打包为 .xbn 主题文件，并可列出、提取和渲染。

命令:
  xbn pack OUT.xbn [--corner WxH] [--keep-depth] IMAGE[@WxH]...
  xbn list THEME
  xbn extract THEME DIR
  xbn render THEME STYLE WxH OUT.png [--background RRGGBB]

主题的样式 k 由其第 3k+1（正常）、3k+2（悬停）和 3k+3（按下）张图像组成。
边角尺寸以像素为单位（默认 5x5；高度 1 到 255，宽度 0 到 255）。
pack 将每张图像存为 24 位位图；--keep-depth 保留位图文件原样。</translation>
    </message>
    <message>
        <source>no command given; try &quot;xbn --help&quot;</source>
        <translation>未指定命令；请尝试“xbn --help”</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; try &quot;xbn --help&quot;</source>
        <translation>未知命令“%1”；请尝试“xbn --help”</translation>
    </message>
</context>
</TS>
