#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

// What the QML tests compare with: the faces of the skinned button and marquee widgets, and
// the theme files the build packs.
class WidgetFaces : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString themesFolder READ themesFolder CONSTANT)
public:
    QString themesFolder() const;

    // A file in a folder of the run's own, for a grabbed image to be saved to.
    Q_INVOKABLE QString scratchFile(const QString& name) const;

    // How many pixels of the saved image differ from the face of a skinned button widget of
    // the image's size in the style and state (0 normal, 1 hover, 2 pressed), with only its
    // state picture shown; -1 when the image cannot be read.
    Q_INVOKABLE int pixelsUnlikeButton(const QString& imageFile, const QString& themeFile,
                                       int style, int state) const;
    // How many pixels of the saved image differ from a marquee widget of the image's width
    // showing the text still in the colour; -1 when the image cannot be read.
    Q_INVOKABLE int pixelsUnlikeMarquee(const QString& imageFile, const QString& text,
                                        const QColor& colour) const;

private:
    QTemporaryDir m_scratch;
};
