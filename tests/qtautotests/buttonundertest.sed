# Makes one of Qt's button autotests construct ButtonUnderTest (buttonundertest.h) wherever
# it constructs the button under test, and derive its own button subclasses from it.
# Pointers stay QPushButton* and QAbstractButton*, as a Qt program holds the button.
# Comments stay as Qt wrote them.
\|^\s*//|b
s/\bnew Q(Push|Abstract)Button\b/new ButtonUnderTest/g
s/^(\s*)Q(Push|Abstract)Button(\s+[A-Za-z_][A-Za-z0-9_]*\s*[(;{])/\1ButtonUnderTest\3/
s/\bpublic Q(Push|Abstract)Button\b/public ButtonUnderTest/
s/:\s*Q(Push|Abstract)Button\(/: ButtonUnderTest(/
# A subclass's call of its base's handler reaches ctlButton's own first.
s/\bQ(Push|Abstract)Button::([A-Za-z_][A-Za-z0-9_]*)\(/ButtonUnderTest::\2(/g
