#include "designer/buttontaskmenu.h"

#include "designer/formeditorlink.h"
#include "designer/selectionorder.h"
#include "designer/stylepagedialog.h"

#include <QAction>
#include <QDesignerFormWindowInterface>
#include <VantrelWidgets/ctlbutton.h>

namespace vantreldesigner {

// Gives each ctlButton on a Qt Designer form a task menu with a single action, which is also the
// action Designer runs as the button's preferred edit. Triggering it opens the style page dialog
// for the selection of the button's form window. The factory makes a menu only when Designer asks
// for the task menu extension of a ctlButton.
ButtonTaskMenu::ButtonTaskMenu(ctlButton* button, const FormEditorLink& link, QObject* parent)
    : QObject(parent)
    , m_button(button)
    , m_link(link)
    , m_selectStyle(new QAction(tr("Select Button Style\u2026"), this))
{
    connect(m_selectStyle, &QAction::triggered, this, &ButtonTaskMenu::selectButtonStyle);
}

QAction* ButtonTaskMenu::preferredEditAction() const
{
    return m_selectStyle;
}

QList<QAction*> ButtonTaskMenu::taskActions() const
{
    return {m_selectStyle};
}

void ButtonTaskMenu::selectButtonStyle()
{
    if (!m_button)
        return;
    QDesignerFormWindowInterface* formWindow =
        QDesignerFormWindowInterface::findFormWindow(m_button);
    // A button that belongs to no form window, such as one in a preview, opens no dialog.
    if (!formWindow)
        return;
    StylePageDialog dialog(*formWindow, SelectionOrder::of(formWindow), formWindow,
                           m_link.pageEnvironment());
    // The dialog is modal and lives on the stack, so it is destroyed as soon as the user closes
    // it.
    dialog.exec();
}

ButtonTaskMenuFactory::ButtonTaskMenuFactory(const FormEditorLink& link, QExtensionManager* parent)
    : QExtensionFactory(parent)
    , m_link(link)
{
}

QObject* ButtonTaskMenuFactory::createExtension(QObject* object, const QString& iid,
                                                QObject* parent) const
{
    // Any other extension interface gets nullptr, as does any object that is not a ctlButton.
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension))
        return nullptr;
    if (auto* button = qobject_cast<ctlButton*>(object))
        return new ButtonTaskMenu(button, m_link, parent);
    return nullptr;
}

} // namespace vantreldesigner
