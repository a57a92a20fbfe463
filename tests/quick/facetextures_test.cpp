// The faces a window shows are drawn from one texture per stretched picture, for as long as
// a face holds it.
#include "quick/facetextures.h"

#include <QQuickWindow>
#include <QSGTexture>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

vantrel::PicturePtr filled(QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return std::make_shared<vantrel::Picture>(image);
}

// A shown window whose scene graph is ready; the software renderer renders on this thread.
struct ShownWindow {
    ShownWindow()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        window = std::make_unique<QQuickWindow>();
        window->resize(100, 100);
        QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
        window->show();
        EXPECT_TRUE(swapped.wait(5000));
    }
    std::unique_ptr<QQuickWindow> window;
};

TEST(FaceTextures, OneTextureAPictureWhileAFaceHoldsIt)
{
    ShownWindow shown;
    quick::FaceTextures& textures = quick::FaceTextures::of(*shown.window);
    EXPECT_EQ(&quick::FaceTextures::of(*shown.window), &textures);
    const vantrel::PicturePtr face = filled({40, 20});
    const std::shared_ptr<QSGTexture> first = textures.texture(face);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->textureSize(), QSize(40, 20));
    EXPECT_EQ(textures.texture(face), first);
    EXPECT_NE(textures.texture(filled({40, 20})), first);
}

} // namespace
