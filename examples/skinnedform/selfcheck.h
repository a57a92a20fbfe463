#pragma once

#include <QString>

// What "skinnedform --self-check [THEME-FILE]" tells with its exit code: the first button
// shows the style it was given in Designer, a click on it reaches the window's slot, and
// the Quit button made in code wears the theme's first style at the size the layout gave it.
int selfCheck(const QString& themeFile);
