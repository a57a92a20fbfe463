#include "facetextures.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace quick {
namespace {

// Past this many textures the ones no face holds any more are let go.
constexpr qsizetype kEntriesBeforeCleaning = 64;

} // namespace

FaceTextures::FaceTextures(QQuickWindow& window)
    : QObject(&window)
    , m_window(window)
{
}

FaceTextures& FaceTextures::of(QQuickWindow& window)
{
    if (auto* textures = window.findChild<FaceTextures*>(QString(), Qt::FindDirectChildrenOnly))
        return *textures;
    return *new FaceTextures(window);
}

// A face freed and another made at its address must not find the old texture: the entry
// counts only while the face it was made from lives.
std::shared_ptr<QSGTexture> FaceTextures::texture(const vantrel::PicturePtr& face)
{
    if (const auto found = m_entries.constFind(face.get()); found != m_entries.cend())
        if (found->face.lock() == face)
            if (std::shared_ptr<QSGTexture> held = found->texture.lock())
                return held;
    std::shared_ptr<QSGTexture> made(m_window.createTextureFromImage(face->image()));
    made->setFiltering(QSGTexture::Nearest);
    if (m_entries.size() >= kEntriesBeforeCleaning)
        m_entries.removeIf([](const auto& entry) {
            return entry.value().face.expired() || entry.value().texture.expired();
        });
    m_entries.insert(face.get(), {face, made});
    return made;
}

} // namespace quick
