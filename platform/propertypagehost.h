#pragma once

#include <QString>
#include <VantrelWidgets/vantrelwidgets_export.h>

class QObject;

/// \file
/// What a property page asks of the window designer that shows it: the controls the user
/// has selected there, and a place for the page's caption.
namespace vantrel {

/// The window designer's side of a property page, which the designer implements: the
/// controls selected in it and the page's title. The theme picker page shtStyles uses it.
class VANTRELWIDGETS_EXPORT PropertyPageHost {
public:
    virtual ~PropertyPageHost() = default;

    /// The number of controls selected in the designer.
    /// The selection is read afresh at every use: the designer may change it at any time.
    /// An item may be a control of another class; the page then skips what it asks of it.
    virtual int selectedControlCount() const = 0;
    /// The control at a 0-based position, or null when there is none there.
    virtual QObject* selectedControl(int index) const = 0;

    /// Shows the page's caption as its title (a dialog's title, a tab's label).
    virtual void setPageCaption(const QString& caption) = 0;
};

} // namespace vantrel
