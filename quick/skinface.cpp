/*
 * Shows one state of a skinned button's face as a scene-graph texture. Setting the theme file or
 * style reloads the style, but only once the component is complete. A change of whole-pixel size
 * or back colour drops the cached faces and asks for a polish. updatePolish stretches the face for
 * the current state when it is missing and caches it per state. updatePaintNode turns that face
 * into a texture node from the window's store, which itemChange looks up each time the item enters
 * a scene; load and stretch errors are logged and re-emitted through errorRaised.
 */
#include "skinface.h"

#include "button/styleface_p.h"
#include "facetextures.h"
#include "platform/colour.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace quick {
namespace {

Q_LOGGING_CATEGORY(lcSkinFace, "vantrel.quick.skinface")

// The default size of a skinned button widget with a short caption.
constexpr qreal kImplicitWidth = 75;
constexpr qreal kImplicitHeight = 23;

// The node holds its face and texture, so that the window's shared texture lives while it
// shows.
class FaceNode : public QSGSimpleTextureNode {
public:
    // Keeps a share of the texture the window's store returned, so the raw pointer passed to
    // setTexture stays valid for as long as this node lives.
    std::shared_ptr<QSGTexture> held;
    // The face the texture was made from; updatePaintNode compares it with the shown face to
    // decide whether to fetch a new texture.
    vantrel::PicturePtr face;
};

} // namespace

SkinFace::SkinFace(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setImplicitSize(kImplicitWidth, kImplicitHeight);
}

void SkinFace::setThemeFile(const QString& file)
{
    if (file == m_themeFile)
        return;
    m_themeFile = file;
    Q_EMIT themeFileChanged();
    // Before componentComplete nothing is loaded here, so a file and style both set in QML are
    // read only once, in componentComplete.
    if (isComponentComplete())
        loadStyle();
}

void SkinFace::setThemeStyle(int style)
{
    if (style == m_themeStyle)
        return;
    m_themeStyle = style;
    Q_EMIT themeStyleChanged();
    if (isComponentComplete())
        loadStyle();
}

void SkinFace::setFaceState(int state)
{
    if (state == m_faceState)
        return;
    m_faceState = state;
    Q_EMIT faceStateChanged();
    // The cached faces are kept; updatePolish reuses the stored face for the new state, or
    // stretches it if it is missing.
    polish();
}

void SkinFace::setBackColor(const QColor& colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    Q_EMIT backColorChanged();
    forgetFaces();
}

void SkinFace::componentComplete()
{
    QQuickItem::componentComplete();
    loadStyle();
}

void SkinFace::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Faces are stretched to size().toSize(), so only a change in whole pixels drops them; a move,
    // or a fractional change that rounds to the same size, keeps them.
    if (newGeometry.size().toSize() != oldGeometry.size().toSize())
        forgetFaces();
}

void SkinFace::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        m_textures = data.window ? &FaceTextures::of(*data.window) : nullptr;
}

// No theme file is no failure: the face stays empty until one is set.
void SkinFace::loadStyle()
{
    // ready is compared before and after the reload, so readyChanged fires only on a real change.
    const bool wasReady = ready();
    m_style = m_themeFile.isEmpty() ? button::ThemeStyle{}
                                    : button::themeStyle(m_themeFile, m_themeStyle);
    forgetFaces();
    if (wasReady != ready())
        Q_EMIT readyChanged();
    if (!m_style.found())
        raiseError(m_style.error, m_style.description);
}

void SkinFace::forgetFaces()
{
    // Clears all three states, so each is stretched again when it is next shown.
    m_faces = {};
    polish();
}

void SkinFace::raiseError(int number, const QString& description)
{
    qCWarning(lcSkinFace, "Error %d: %s", number, qUtf8Printable(description));
    Q_EMIT errorRaised(number, description);
}

void SkinFace::updatePolish()
{
    const QSize pixels = size().toSize();
    // Any value other than Hover or Pressed falls back to Normal, so the index stays within the
    // three cached faces; styleFace counts states from 1, so Normal is passed as 1.
    const int state = m_faceState == Hover || m_faceState == Pressed ? m_faceState : Normal;
    vantrel::PicturePtr& face = m_faces[std::size_t(state)];
    if (!face && ready() && !pixels.isEmpty()) {
        const vantrel::ColourValue background =
            m_backColor.isValid() ? vantrel::fromPixel(m_backColor.rgb()) : vantrel::kButtonFace;
        const button::StyleFace made = button::styleFace(m_style, state + 1, pixels, background);
        if (made.error != 0)
            raiseError(made.error, made.description);
        face = made.picture;
    }
    // An empty size shows nothing, even when a face is cached for this state.
    m_shown = pixels.isEmpty() ? nullptr : face;
    update();
}

QSGNode* SkinFace::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<FaceNode*>(old);
    // Deleting the old node and returning null takes the face out of the scene while nothing can
    // be drawn.
    if (!m_shown || m_shown->image().isNull() || !m_textures) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new FaceNode;
    // A texture is fetched only when the face changes, so repaints of the same face reuse it.
    if (node->face != m_shown) {
        node->held = m_textures->texture(m_shown);
        node->setTexture(node->held.get());
        node->face = m_shown;
    }
    // The node takes the face image's own size, not the item's fractional size.
    node->setRect(QRectF(QPointF(0, 0), m_shown->image().size()));
    return node;
}

} // namespace quick
