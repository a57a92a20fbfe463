#include "button/facelayoutcache_p.h"

namespace button {
namespace {

// Normal and pressed at the size in use, and at the size before a resize.
constexpr qsizetype kLayoutsKept = 4;

} // namespace

bool operator==(const FaceInput& a, const FaceInput& b)
{
    return a.width == b.width && a.height == b.height && a.hasPicture == b.hasPicture &&
           a.pictureWidth == b.pictureWidth && a.pictureHeight == b.pictureHeight &&
           a.down == b.down && a.caption == b.caption;
}

const FaceLayout& FaceLayoutCache::layout(const FaceInput& input, const CaptionMeasure& measure)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].input == input) {
            if (i > 0)
                m_entries.move(i, 0);
            return m_entries.front().layout;
        }
    }
    if (m_entries.size() >= kLayoutsKept)
        m_entries.removeLast();
    m_entries.prepend({input, layoutFace(input, measure)});
    return m_entries.front().layout;
}

} // namespace button
