#include "button/ctlbutton.h"
#include "button/ctlbutton_accessible_p.h"
#include "button/facelayout_p.h"

#include <QAccessibleWidget>

namespace button {
namespace {

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(ctlButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    // Named as the caption shows, without the mnemonic's marks: "Save && Close" is
    // "Save & Close".
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
            return button::withoutMnemonic(button()->Caption());
        return QAccessibleWidget::text(kind);
    }

    // A checkable button reads as a check box, whenever it was made checkable.
    QAccessible::Role role() const override
    {
        return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    // The face is drawn as one: the button has no parts of its own for assistive
    // technology.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override { return {ownAction()}; }

    // A disabled button takes no input, from assistive technology neither. Toggle turns a
    // checkable button over without a click, as on Qt's own buttons.
    void doAction(const QString& actionName) override
    {
        if (!button()->isEnabled() || actionName != ownAction())
            return;
        if (actionName == toggleAction())
            button()->toggle();
        else
            button()->click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QString ownAction() const { return button()->isCheckable() ? toggleAction() : pressAction(); }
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
