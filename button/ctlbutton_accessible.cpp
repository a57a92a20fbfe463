#include "button/ctlbutton.h"
#include "button/ctlbutton_accessible_p.h"

#include <QAccessibleWidget>

namespace button {
namespace {

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(ctlButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->Caption();
        return QAccessibleWidget::text(kind);
    }

    // The face is drawn as one: the button has no parts of its own for assistive
    // technology.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override { return {pressAction()}; }

    // A disabled button takes no input, from assistive technology neither.
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && button()->isEnabled())
            button()->click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ctlButton* button() const { return static_cast<ctlButton*>(widget()); }
};

QAccessibleInterface* buttonInterface(const QString&, QObject* object)
{
    auto* button = qobject_cast<ctlButton*>(object);
    return button ? new ButtonAccessible(button) : nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(buttonInterface), true);
    Q_UNUSED(installed);
}

} // namespace button
