#pragma once

#include "button/themestyles_p.h"

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <array>

// The face of a skinned button in a scene: one state of a theme file's style, stretched by
// nine regions to the item's size exactly as a skinned button widget of that size stretches
// it, drawn from a texture that every face of that style and size in the window shares.
namespace quick {

class FaceTextures;

class SkinFace : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString themeFile READ themeFile WRITE setThemeFile NOTIFY themeFileChanged)
    Q_PROPERTY(int themeStyle READ themeStyle WRITE setThemeStyle NOTIFY themeStyleChanged)
    Q_PROPERTY(int faceState READ faceState WRITE setFaceState NOTIFY faceStateChanged)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    // The face's states, as a skinned button draws them.
    enum State { Normal = 0, Hover = 1, Pressed = 2 };
    Q_ENUM(State)

    explicit SkinFace(QQuickItem* parent = nullptr);

    QString themeFile() const { return m_themeFile; }
    void setThemeFile(const QString& file);
    int themeStyle() const { return m_themeStyle; }
    void setThemeStyle(int style);
    int faceState() const { return m_faceState; }
    void setFaceState(int state);
    // Shown where the skin is transparent; the button face colour when none is set.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    // Whether a style is loaded and its face can be drawn.
    bool ready() const { return m_style.found() && m_style.pictures[0] != nullptr; }

Q_SIGNALS:
    void themeFileChanged();
    void themeStyleChanged();
    void faceStateChanged();
    void backColorChanged();
    void readyChanged();
    // A theme file that cannot be read, a style it does not hold or a face that cannot be
    // stretched: the face is left empty and nothing else is shown.
    void errorRaised(int number, const QString& description);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void loadStyle();
    void forgetFaces();
    void raiseError(int number, const QString& description);

    QString m_themeFile;
    int m_themeStyle = 0;
    int m_faceState = Normal;
    QColor m_backColor;
    button::ThemeStyle m_style;
    // The faces stretched at the current size, by state; kept so that going back to a state
    // draws at once.
    std::array<vantrel::PicturePtr, 3> m_faces;
    vantrel::PicturePtr m_shown;
    // The textures of the window the face is in, found on the item's own thread.
    FaceTextures* m_textures = nullptr;
};

} // namespace quick
