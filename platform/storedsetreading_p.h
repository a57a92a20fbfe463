#pragma once

#include "platform/propertybag.h"

#include <QVariant>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstdint>
#include <exception>

// Helpers a control's reading and writing of its stored property set share.
namespace platform {

// Stored values keep their integer width, so the numbers go in as exactly that type.
VANTRELWIDGETS_PRIVATE_EXPORT QVariant int16Value(std::int16_t value);
VANTRELWIDGETS_PRIVATE_EXPORT QVariant int32Value(std::int32_t value);

// Reading a stored set never stops early: a step that fails, whether in reading or in
// applying, is skipped and the next one runs.
template <typename Step> void skippingFailure(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// One skippable step: the stored value, or fallback when there is none, converted to
// the wanted type and applied.
template <typename Convert, typename Apply>
void readStep(const vantrel::PropertyBag& bag, const QString& name, const QVariant& fallback,
              Convert convert, Apply apply)
{
    skippingFailure([&] { apply(convert(bag.readProperty(name, fallback))); });
}

} // namespace platform
