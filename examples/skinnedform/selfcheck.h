#pragma once

// What "skinnedform --self-check" tells with its exit code: the first button shows the
// style it was given in Designer, and a click on it reaches the window's slot.
int selfCheck();
