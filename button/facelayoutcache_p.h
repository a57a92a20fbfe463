#pragma once

#include "button/facelayout_p.h"

#include <QList>

// The faces a button laid out last, with what each was laid out from. A button draws the
// same few faces over and over (normal and hover share one layout, pressed has its own),
// and a resize changes only the size, so the layout is worked out once per font, caption
// and size and then looked up.
namespace button {

class FaceLayoutCache {
public:
    // The layout of the input, worked out with layoutFace when it is not kept.
    const FaceLayout& layout(const FaceInput& input, const CaptionMeasure& measure);

    // Forgets every layout; the caption's measure changed (another font).
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        FaceInput input;
        FaceLayout layout;
    };
    QList<Entry> m_entries; // most recently used first
};

bool operator==(const FaceInput& a, const FaceInput& b);

} // namespace button
