/*
 * Converts stored property values into a font or picture, raising the type-mismatch error when the
 * variant holds some other type.
 */
#include "button/storedvalues_p.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"

namespace button {

QFont toFont(const QVariant& value)
{
    if (value.typeId() != QMetaType::QFont)
        throw vantrel::RuntimeError(vantrel::kErrTypeMismatch);
    return value.value<QFont>();
}

vantrel::PicturePtr toPicture(const QVariant& value)
{
    // An empty variant means no picture, so no error is raised for it.
    if (!value.isValid())
        return nullptr;
    if (value.metaType() != QMetaType::fromType<vantrel::PicturePtr>())
        throw vantrel::RuntimeError(vantrel::kErrTypeMismatch);
    return value.value<vantrel::PicturePtr>();
}

} // namespace button
