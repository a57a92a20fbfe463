/*
 * Exposes a display to assistive technology as static text. Its name is the caption unless an
 * accessible name was set. makeAccessible installs the factory and announces a name change each
 * time the caption changes.
 */
#include "marquee/display_accessible_p.h"

#include "marquee/display.h"

#include <QAccessibleWidget>

namespace marquee {
namespace {

class DisplayAccessible : public QAccessibleWidget {
public:
    explicit DisplayAccessible(Display* display)
        : QAccessibleWidget(display, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<Display*>(widget())->Caption();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* displayInterface(const QString&, QObject* object)
{
    auto* display = qobject_cast<Display*>(object);
    // An object that is not a display gets no interface from this factory.
    return display ? new DisplayAccessible(display) : nullptr;
}

} // namespace

void makeAccessible(Display& display)
{
    // A function-local static runs the installation only on the first call, so later displays do
    // not install the factory again.
    static const bool installed = (QAccessible::installFactory(displayInterface), true);
    Q_UNUSED(installed);
    QObject::connect(&display, &Display::captionChanged, &display, [&display] {
        QAccessibleEvent event(&display, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace marquee
