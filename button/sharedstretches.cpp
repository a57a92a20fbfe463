#include "button/sharedstretches_p.h"
#include "platform/drawingsurface_p.h"
#include "platform/units_p.h"
#include "skin/stretchskin_p.h"

#include <QHashFunctions>

namespace button {
namespace {

// Past this many pictures the ones no button holds any more are let go.
constexpr qsizetype kEntriesBeforeCleaning = 256;

} // namespace

size_t qHash(const StretchKey& key, size_t seed)
{
    return qHashMulti(seed, key.source, key.width, key.height, key.cornerWidth, key.cornerHeight,
                      key.background);
}

// A source picture freed and another made at its address must not find the old stretch:
// the entry keeps the source it was made from and counts only while that source lives.
vantrel::PicturePtr SharedStretches::picture(const vantrel::PicturePtr& source,
                                             const StretchKey& key,
                                             const std::function<vantrel::PicturePtr()>& stretch)
{
    if (const auto found = m_entries.constFind(key); found != m_entries.cend()) {
        const std::shared_ptr<const vantrel::Picture> from = found->source.lock();
        if (from && from.get() == source.get())
            if (vantrel::PicturePtr held = found->stretched.lock())
                return held;
    }
    vantrel::PicturePtr made = stretch();
    if (m_entries.size() >= kEntriesBeforeCleaning)
        forgetUnheld();
    m_entries.insert(key, {source, made});
    return made;
}

void SharedStretches::forgetUnheld()
{
    m_entries.removeIf([](const auto& entry) {
        return entry.value().source.expired() || entry.value().stretched.expired();
    });
}

SharedStretches& SharedStretches::instance()
{
    static SharedStretches stretches;
    return stretches;
}

vantrel::PicturePtr sharedStretch(const vantrel::PicturePtr& source, const SkinSlice& slice,
                                  vantrel::ColourValue background)
{
    const StretchKey key{source.get(),      slice.width,        slice.height,
                         slice.cornerWidth, slice.cornerHeight, background};
    return SharedStretches::instance().picture(source, key, [&] {
        SkinSlice sizes = slice;
        platform::DrawingSurface work;
        work.setBackColour(background);
        work.setSize(
            {platform::pixelsFromTwips(sizes.width), platform::pixelsFromTwips(sizes.height)});
        basGeneral::StretchSkin(source, work.image(), sizes.cornerWidth, sizes.cornerHeight,
                                sizes.width, sizes.height, true, vantrel::kButtonFace);
        return work.snapshot();
    });
}

} // namespace button
