// What shiboken6 reads to generate PySide6.VantrelWidgets: the promised headers, and the
// relay that gives Python's KeyDown handlers a writable key code.
#pragma once

#include <VantrelWidgets/buttonhost.h>
#include <VantrelWidgets/colour.h>
#include <VantrelWidgets/ctlbutton.h>
#include <VantrelWidgets/display.h>
#include <VantrelWidgets/messagebox.h>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/propertybag.h>
#include <VantrelWidgets/propertypagehost.h>
#include <VantrelWidgets/runtimeerror.h>
#include <VantrelWidgets/settingsstore.h>
#include <VantrelWidgets/shtstyles.h>

#include "keydownevent.h"
