#pragma once

#include <QHash>
#include <QObject>
#include <VantrelWidgets/picture.h>
#include <memory>

class QQuickWindow;
class QSGTexture;

// The textures of the stretched faces one window shows. Faces of one style at one size are
// one picture (the library shares the stretch), so every face that shows it draws the same
// texture; a texture lives while a face's node holds it. Found for a window on the thread
// the window lives in; its textures are made and handed out on the render thread.
namespace quick {

class FaceTextures : public QObject {
    Q_OBJECT
public:
    static FaceTextures& of(QQuickWindow& window);

    std::shared_ptr<QSGTexture> texture(const vantrel::PicturePtr& face);

private:
    explicit FaceTextures(QQuickWindow& window);

    struct Entry {
        std::weak_ptr<const vantrel::Picture> face;
        std::weak_ptr<QSGTexture> texture;
    };
    QQuickWindow& m_window;
    QHash<const vantrel::Picture*, Entry> m_entries;
};

} // namespace quick
