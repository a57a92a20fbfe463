#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace app {

// A supplied picture as a widget paints it: drawn for the device pixel ratio of the screen
// it is shown on, dressed with what the program paints over it (its words in the user's
// language), and fetched and dressed again only when that ratio changes.
class ScreenArtwork {
public:
    using Dressing = std::function<QImage(QImage)>;

    explicit ScreenArtwork(QString file, Dressing dressing = {});

    const QImage& forRatio(qreal ratio);

private:
    QString m_file;
    Dressing m_dressing;
    qreal m_ratio = 0;
    QImage m_image;
};

} // namespace app
