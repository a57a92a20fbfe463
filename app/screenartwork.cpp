/*
 * Holds one dressed image and the ratio it was made for, replacing both when a different ratio is
 * asked for.
 */
#include "app/screenartwork.h"

#include "resources/artwork.h"

namespace app {

ScreenArtwork::ScreenArtwork(QString file, Dressing dressing)
    : m_file(std::move(file))
    , m_dressing(std::move(dressing))
{
}

const QImage& ScreenArtwork::forRatio(qreal ratio)
{
    // m_ratio starts at 0, so the first call with a real ratio loads the picture.
    if (ratio != m_ratio) {
        m_image = artwork::image(m_file, ratio);
        if (m_dressing)
            m_image = m_dressing(std::move(m_image));
        m_ratio = ratio;
    }
    return m_image;
}

} // namespace app
