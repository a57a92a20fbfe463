#pragma once

#include "button/skincords_p.h"
#include "platform/colour.h"
#include "platform/picture.h"

#include <QHash>
#include <cstdint>
#include <functional>
#include <memory>

// The state pictures that buttons have stretched and still hold. Buttons of one style at
// one size and on one background (a row of buttons in a layout) stretch the same pictures:
// the first one stretches, the others share its result, as they share the style's skin. A
// picture stays only while a button holds it; pictures never change once made, so sharing
// one is as good as holding a copy.
namespace button {

struct StretchKey {
    const vantrel::Picture* source = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t cornerWidth = 0;
    std::int32_t cornerHeight = 0;
    vantrel::ColourValue background = 0;
    bool operator==(const StretchKey&) const = default;
};

size_t qHash(const StretchKey& key, size_t seed = 0);

class SharedStretches {
public:
    // The picture a button holds for the key, or the one stretch makes, which is then
    // kept for the next button that asks while any button holds it.
    vantrel::PicturePtr picture(const vantrel::PicturePtr& source, const StretchKey& key,
                                const std::function<vantrel::PicturePtr()>& stretch);

    static SharedStretches& instance();

private:
    struct Entry {
        std::weak_ptr<const vantrel::Picture> source;
        std::weak_ptr<vantrel::Picture> stretched;
    };
    void forgetUnheld();

    QHash<StretchKey, Entry> m_entries;
};

// The source stretched by nine regions to the slice's size and corners on the background
// colour, shared with every button (or other face) that holds the same stretch. Raises the
// stretch's errors.
VANTRELWIDGETS_PRIVATE_EXPORT vantrel::PicturePtr sharedStretch(const vantrel::PicturePtr& source,
                                                                const SkinSlice& slice,
                                                                vantrel::ColourValue background);

} // namespace button
