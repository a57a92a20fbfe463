/*
 * Exposes the style previews to assistive technologies. A factory installed once answers only for
 * themepicker::StyleFace widgets: a normal face becomes a button named "Style k" with one Press
 * action that calls StyleFace::press, while the hover and pressed faces stacked on it get a plain
 * interface with no role, so each style is announced once.
 */
#include "themepicker/styleaccessible_p.h"

#include "themepicker/styleface_p.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace themepicker {
namespace {

class StylePreviewAccessible final : public QAccessibleWidget {
public:
    explicit StylePreviewAccessible(StyleFace* face)
        : QAccessibleWidget(face, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            //: A style preview's name for screen readers; %1 is the style's number.
            return QCoreApplication::translate("shtStyles", "Style %1").arg(face()->style());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            face()->press();
    }

private:
    StyleFace* face() const { return static_cast<StyleFace*>(widget()); }
};

// Returning null for any other class lets Qt fall back to its own interfaces for those objects.
QAccessibleInterface* previewFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("themepicker::StyleFace") || !object->isWidgetType())
        return nullptr;
    auto* face = static_cast<StyleFace*>(object);
    // Only the normal face stands for the style; the faces stacked on it are pictures.
    if (face->face() != StyleFace::Normal)
        return new QAccessibleWidget(face, QAccessible::NoRole);
    return new StylePreviewAccessible(face);
}

} // namespace

void installStyleAccessibility()
{
    // The static local's initialiser runs only on the first call, so the factory is installed once
    // however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(previewFactory);
        return true;
    }();
    (void)installed;
}

} // namespace themepicker
