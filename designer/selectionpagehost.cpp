#include "designer/selectionpagehost.h"

#include "designer/selectionorder.h"

#include <VantrelWidgets/ctlbutton.h>

namespace vantreldesigner {

// Presents a form window's selection to the property page. Each query filters the SelectionOrder's
// widgets down to ctlButtons anew, so counts and indices follow the selection as it is at the
// moment of asking.
SelectionPageHost::SelectionPageHost(const SelectionOrder& selection, QWidget* captionOwner)
    : m_selection(selection)
    , m_captionOwner(captionOwner)
{
}

QList<QObject*> SelectionPageHost::selectedButtons() const
{
    QList<QObject*> buttons;
    for (QWidget* widget : m_selection.widgets()) {
        if (auto* button = qobject_cast<ctlButton*>(widget))
            buttons.append(button);
    }
    return buttons;
}

int SelectionPageHost::selectedControlCount() const
{
    return int(selectedButtons().size());
}

QObject* SelectionPageHost::selectedControl(int index) const
{
    const QList<QObject*> buttons = selectedButtons();
    // An index below 0 or past the last button gives nullptr.
    return index >= 0 && index < buttons.size() ? buttons.at(index) : nullptr;
}

void SelectionPageHost::setPageCaption(const QString& caption)
{
    // The owner is held through a QPointer, so once it is destroyed the caption is dropped.
    if (m_captionOwner)
        m_captionOwner->setWindowTitle(caption);
}

} // namespace vantreldesigner
