#pragma once

// The button that Qt's button autotests construct (see buttonundertest.sed): ctlButton,
// or QPushButton in the control build, whose results say which functions this platform
// lets pass at all.
#ifdef VANTREL_CONTROL_BUILD
#include <QPushButton>
using ButtonUnderTest = QPushButton;
#else
#include <VantrelWidgets/ctlbutton.h>
using ButtonUnderTest = ctlButton;
#endif
