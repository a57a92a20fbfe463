#pragma once

class ctlButton;

// What assistive technology learns of a skinned button: a push button (a check box when
// checkable) named by its full caption without the mnemonic's marks, disabled while the
// button is, whose Press action raises Click and whose Toggle action turns it over.
namespace button {

// Makes Qt's accessibility ask this control's own interface for every button; once per
// process, whichever button comes first.
void installAccessibility();

} // namespace button
