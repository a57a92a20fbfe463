#pragma once

/// \file
/// The skinned push button ctlButton.

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <VantrelWidgets/colour.h>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstdint>
#include <functional>
#include <memory>

class ButtonHost;
struct ctlButtonPrivate;

namespace platform {
class PropertyBag;
}

/// A push button whose face is a skin: three pictures (normal, hover, pressed) stretched to
/// the button's size, with the caption and an optional small picture drawn on top. Sizes
/// are in twips, 15 to the pixel. It follows the pointer, raises Click and KeyDown, reports
/// changes of its stored properties to its host, and keeps its whole appearance, the
/// stretched pictures included, in its stored property set.
///
/// Styles come from theme files; the theme picker page shtStyles installs one with SetSkin.
/// A host window creates the button, gives it a ButtonHost with setHost, and then either
/// calls InitProperties for a new instance or ReadProperties with its stored set; after
/// reading, every resize stretches the three pictures to the new size (ResizenSave), which
/// is slow, so a host sizes a skinned button before it reads its set or rarely afterwards.
/// Nothing is stretched while the pointer moves: hover and press only swap the prepared
/// pictures. The face state follows the pointer: normal, hover while the pointer is over the
/// button (a 50 ms poll notices it leave), pressed while the left button is down.
///
/// For form editors such as Qt Designer the button has the Qt properties Caption, Font,
/// ForeColor, BackColor, Enabled, ToolbarMode, ButtonPicture, theme_file_no, theme_no,
/// Skin_Cords and StoredSet; only StoredSet is saved with a form.
class VANTRELWIDGETS_EXPORT ctlButton : public QWidget {
    Q_OBJECT
    // What a form editor shows and edits. Only the whole stored set is saved with a form:
    // restoring it is the button's own reading, so the single properties are not stored.
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption STORED false)
    Q_PROPERTY(QFont Font READ Font WRITE setFont STORED false)
    Q_PROPERTY(int ForeColor READ ForeColor WRITE setForeColor STORED false)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColorOrWarn STORED false)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled STORED false)
    Q_PROPERTY(bool ToolbarMode READ ToolbarMode WRITE setToolbarMode STORED false)
    Q_PROPERTY(
        QPixmap ButtonPicture READ buttonPicturePixmap WRITE setButtonPicturePixmap STORED false)
    Q_PROPERTY(int theme_file_no READ theme_file_no STORED false)
    Q_PROPERTY(int theme_no READ theme_no STORED false)
    Q_PROPERTY(QString Skin_Cords READ Skin_Cords STORED false)
    Q_PROPERTY(QByteArray StoredSet READ StoredSet WRITE setStoredSet)
public:
    /// Which widget lies under the pointer; the hover face ends when it is another one.
    using PointerQuery = std::function<QWidget*()>;

    /// A new button without skin, which draws a plain one-pixel bevel: caption "Button" in
    /// Tahoma 8.25 pt, the desktop's button colours, enabled, not in toolbar mode. Nothing
    /// is drawn until it is shown, sized or given its properties.
    explicit ctlButton(QWidget* parent = nullptr);
    ~ctlButton() override;

    /// Sets the host that supplies the ambient font and display name and hears of changed
    /// properties. The host is not owned; null restores the stand-alone host.
    void setHost(ButtonHost* host);
    /// The host in use: the one set, or StandaloneButtonHost::instance().
    ButtonHost& host() const;
    /// Replaces the question the hover poll asks; an empty function restores the default,
    /// the widget at the pointer's position (QApplication::widgetAt).
    void setPointerQuery(PointerQuery query);

    /// \name Properties
    /// Every setter reports the property's stored name to the host
    /// (ButtonHost::propertyChanged) and draws the normal face.
    ///@{

    /// The background colour: a colour value, or a desktop colour such as
    /// platform::kButtonFace (the default). It shows where the skin is transparent.
    platform::ColourValue BackColor() const;
    /// Sets the background colour and reports "Backcolor". The colour is part of the state
    /// pictures, so a button whose stored set has been read rebuilds them on it first
    /// (ResizenSave); a rebuild whose Skin_Cords numbers are too large raises
    /// platform::kErrOverflow.
    void setBackColor(platform::ColourValue oleVal);
    /// The small picture drawn on the face, beside the caption or above it; an empty picture
    /// (handle 0) when none is set.
    /// Reading finds out whether the picture is usable: an empty picture clears HasPicture.
    platform::PicturePtr ButtonPicture();
    /// Sets the picture drawn on the face and reports "BtnPicture". The picture must be at
    /// least one twip and at most 128 × 128 pixels (1920 twips) each way; anything else,
    /// the empty picture included, shows the message "Invalid Picture or Invalid Picture
    /// Size! Supports only Maximum 128x128 Pictures!" (critical icon, title "Error"), so a
    /// picture once set cannot be removed. The picture is shared, not copied; its top-left
    /// pixel's colour is left out as transparent. A button lower or narrower than the
    /// picture plus 70 twips grows to that size when it draws.
    /// Raises error 91 for no picture object; an invalid picture shows the rejection and
    /// changes nothing.
    void setButtonPicture(const platform::PicturePtr& Pic1);
    /// The caption, always the full text (see shownCaption for what the face shows).
    QString Caption() const;
    /// Sets the caption, runs pending events once and reports "Caption". A caption too wide
    /// for the face loses characters from the front and shows "..." in their place.
    void setCaption(const QString& strVal);
    /// Whether the button itself is enabled; a disabled parent does not count.
    bool Enabled() const;
    /// Enables or disables the button, draws the normal face and reports "Enabled". A
    /// disabled button takes no pointer or key input and shows its caption in grey
    /// (0x888888). This hides QWidget::setEnabled: called through a QWidget, it neither
    /// draws nor reports.
    void setEnabled(bool enabled);
    /// The caption font, Tahoma 8.25 pt in a new button. It is not the widget's own
    /// QWidget::font(); the face takes its family, size and boldness.
    QFont Font() const;
    /// Sets the caption font and reports "Font". This hides QWidget::setFont: called through
    /// a QWidget, it sets the widget's font and only redraws.
    void setFont(const QFont& font);
    /// The caption's colour: a colour value, or a desktop colour such as
    /// platform::kButtonText (a new button's).
    platform::ColourValue ForeColor() const;
    /// Sets the caption's colour and reports "Forecolor".
    void setForeColor(platform::ColourValue oleVal);
    /// The button's native window id (QWidget::winId) cut to 32 bits. Reading it makes the
    /// button a native window.
    std::int32_t nHwnd();
    /// The position, counted from 0, of the theme file the skin came from in the theme
    /// picker's file list: the File argument of SetSkin; 0 by default.
    std::int16_t theme_file_no() const;
    /// The number of the style inside that theme file: the Selection argument of SetSkin;
    /// 0 by default. Style k is the file's images 3k+1 (normal), 3k+2 (hover) and 3k+3
    /// (pressed).
    std::int16_t theme_no() const;
    /// Whether the button is in toolbar mode: the face shows the state picture only, without
    /// caption or picture, and the pointer neither changes the face nor raises Click. Keys
    /// still raise KeyDown, and Enter Click. False by default.
    bool ToolbarMode() const;
    /// Switches toolbar mode on or off, draws the normal face and reports "ToolbarMode".
    void setToolbarMode(bool toolbarMode);
    ///@}

    /// \name Methods
    /// Each waits, pumping events, up to 2 seconds while another skin operation holds
    /// basGeneral::SubBusy, and then goes on in any case.
    ///@{

    /// Draws the face of a state: lngState 0 normal, 1 hover, 2 pressed (any other value
    /// draws the normal face), and records it as FaceState. The face is the state's picture,
    /// or a one-pixel bevel when the button has no skin; unless in toolbar mode the picture
    /// and the caption come on top, side by side or stacked, as the size allows. Down draws
    /// the pressed look: the caption 10 twips right and 15 down, the picture 2 pixels down.
    /// An error while drawing ends the call quietly; the face stays as far as it got.
    void Draw(bool Down, std::int16_t lngState);
    /// Installs a style: stdState1, stdState2 and stdState3 become the normal, hover and
    /// pressed pictures, shared with the caller, and Cords the Skin_Cords; File and
    /// Selection are kept as theme_file_no and theme_no. With InControlCall false, as the
    /// theme picker calls it, the button reports "PicState1", "PicState2", "PicState3" and
    /// "Skin_Cords" and stretches the pictures to its size (ResizenSave with Save true); with
    /// true, as the button calls it itself while reading a stored set whose pictures are at
    /// the stored size already, it reports nothing and stretches nothing. Then it draws the
    /// normal face. A null stdState1 changes nothing. The stretch may raise
    /// platform::kErrOverflow.
    void SetSkin(const platform::PicturePtr& stdState1, const platform::PicturePtr& stdState2,
                 const platform::PicturePtr& stdState3, const QString& Cords, std::int16_t File,
                 std::int16_t Selection, bool InControlCall);
    /// Resizes and saves: rebuilds the three state pictures at the button's current size.
    /// It runs pending events once, writes the size in twips into the first two numbers of
    /// Skin_Cords, stretches each state picture smoothly with its own corner pair onto the
    /// background colour (basGeneral::StretchSkin), replaces it by the result and, with Save
    /// true, reports "PicState1", "PicState2" and "PicState3". Then it draws the normal face.
    /// A height of 0 or less builds 1000 × 300 twips pictures. The unstretched skin is not
    /// kept: the next rebuild stretches the previous result again. Without a skin it only
    /// draws. Skin_Cords numbers too large to build with raise platform::kErrOverflow.
    void ResizenSave(bool Save);
    ///@}

    /// \name Life-cycle entry points of the host
    /// A host calls InitProperties or ReadProperties once, when it creates the button, and
    /// WriteProperties whenever it saves it.
    ///@{

    /// First-time initialisation of a newly placed button that has no stored set: the
    /// caption becomes the host's display name for it. Nothing else changes.
    void InitProperties();
    /// Restores the button from its stored set and installs the stored skin as it is,
    /// without stretching or reporting. The keys, matched without regard to case, are
    /// "Font", "PicState1", "PicState2", "PicState3", "BtnPicture", "theme_file_no",
    /// "Enabled", "theme_no", "Caption", "Forecolor", "Backcolor", "ToolbarMode" and
    /// "Skin_Cords". A missing key gives its default: the host's ambient font and display
    /// name, black text, the button-face background, "0,0,0,0,0,0,0,0", and disabled, so
    /// a set without "Enabled" restores a disabled button. A value that cannot be read or
    /// applied is skipped and the rest is still read. Afterwards PropertiesRead is true.
    void ReadProperties(const platform::PropertyBag& PropBag);
    /// Writes the stored set under the keys ReadProperties reads; a value equal to its
    /// default is not stored (a disabled button stores no "Enabled"). The state pictures
    /// are stored as they are, at the button's size, which the first two numbers of
    /// "Skin_Cords" give. Then it draws the normal face.
    void WriteProperties(platform::PropertyBag& PropBag);
    /// Tells the button that an ambient property of its host, named PropertyName, changed;
    /// it draws the normal face. The button calls it itself when its widget font or palette
    /// changes.
    void AmbientChanged(const QString& PropertyName);
    ///@}

    /// \name Form editors
    ///@{

    /// The stored set as text (see platform::propertiesToText), for hosts that keep it in
    /// a form file of their own: reading writes the set, setting reads it back and draws.
    /// Text that holds no stored set is refused with a warning and changes nothing.
    QByteArray StoredSet();
    /// Reads the stored set from its text (see StoredSet) and draws the normal face.
    void setStoredSet(const QByteArray& text);
    /// ButtonPicture for editors that deal in pixmaps; an empty pixmap stands for the
    /// empty picture, which the validation refuses.
    QPixmap buttonPicturePixmap();
    /// Sets ButtonPicture from a pixmap, with the same validation and message.
    void setButtonPicturePixmap(const QPixmap& pixmap);
    /// BackColor for editors, which have nobody to raise an error to: a rebuild that
    /// cannot be done is reported as a warning, and the pictures stay as they were.
    void setBackColorOrWarn(platform::ColourValue oleVal);
    ///@}

    /// Answers the host's hit test by drawing the normal face; HitResult is left as the
    /// host passed it.
    void HitTest(int X, int Y, int& HitResult);

    /// \name State
    /// The state a host or a test may look at.
    ///@{

    /// The normal-state picture, at the button's size once rebuilt; null for a button
    /// without skin, which draws a plain bevel instead.
    const platform::PicturePtr& PicState1() const;
    /// The hover-state picture; null shows only the background colour in that state.
    const platform::PicturePtr& PicState2() const;
    /// The pressed-state picture; null shows only the background colour in that state.
    const platform::PicturePtr& PicState3() const;
    /// The slice-coordinate string "W,H,a1,b1,a2,b2,a3,b3", eight numbers in twips: the
    /// width and height the state pictures were last built for, then the corner width and
    /// height with which the normal (a1, b1), hover (a2, b2) and pressed (a3, b3) pictures
    /// are sliced (see basGeneral::StretchSkin); "1935,375,75,75,75,75,75,75" is a face of
    /// 129 × 25 pixels with corners of 5 pixels. Empty in a new button.
    const QString& Skin_Cords() const;
    /// Whether a usable ButtonPicture is set.
    bool HasPicture() const;
    /// The state the face shows: 0 normal, 1 hover, 2 pressed; only Draw changes it.
    std::int16_t FaceState() const;
    /// Whether the stored set has been read; from then on a resize rebuilds the state
    /// pictures instead of only drawing the face.
    bool PropertiesRead() const;
    /// Whether the hover poll, tmr_focus, is running.
    bool isPolling() const;
    /// The face as last drawn, in logical pixels.
    const QImage& face() const;
    /// The caption as the face shows it (shortened with "..." in front when it did not fit).
    const QString& shownCaption() const;
    ///@}

public slots:
    /// A tick of the hover poll, tmr_focus, every 50 ms. When the pointer is over another
    /// widget, the button draws its normal face and stops the poll.
    void tmr_focus_Timer();

signals:
    /// Raised when the button is clicked: a left press and a release inside the button (not
    /// on its edge, not in toolbar mode), or the Enter key.
    void Click();
    /// Raised on a key press with the key's code, the desktop's virtual-key number (13 Enter,
    /// 27 Escape, 65 to 90 the letters), or 0 for a key that has none.
    /// The host may change the key code; an Enter (13) after its handler raises Click.
    void KeyDown(qint16& keyCode);

protected:
    /// Paints the face as last drawn.
    void paintEvent(QPaintEvent* event) override;
    /// Rebuilds the state pictures at the new size once the stored set has been read
    /// (ResizenSave), otherwise draws the normal face; a rebuild that fails leaves the
    /// pictures as they were.
    void resizeEvent(QResizeEvent* event) override;
    /// Draws the normal face.
    void showEvent(QShowEvent* event) override;
    /// On a change of the widget's font or palette, draws the normal face (AmbientChanged).
    void changeEvent(QEvent* event) override;
    /// Draws the normal face; the button has no focus indicator.
    void focusInEvent(QFocusEvent* event) override;
    /// Draws the normal face.
    void focusOutEvent(QFocusEvent* event) override;
    /// Shows the hover face and starts the hover poll when the pointer moves over a button
    /// that shows its normal face, unless in toolbar mode.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// On a left press shows the pressed face and stops the hover poll, unless in toolbar
    /// mode.
    void mousePressEvent(QMouseEvent* event) override;
    /// After a press restarts the hover poll; a left release inside the button shows the
    /// hover face and raises Click.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Raises KeyDown, then Click when the key code is 13 (Enter) after the host's handler;
    /// the face does not change.
    void keyPressEvent(QKeyEvent* event) override;

private:
    VANTRELWIDGETS_NO_EXPORT void ComposeFace(bool Down);
    VANTRELWIDGETS_NO_EXPORT void drawStateFace(bool Down, std::int16_t lngState);
    VANTRELWIDGETS_NO_EXPORT void drawBevel(bool Down);
    VANTRELWIDGETS_NO_EXPORT void growToPicture(double pictureWidth, double pictureHeight);
    VANTRELWIDGETS_NO_EXPORT void rebuildStatePicture(int state, bool Save);
    VANTRELWIDGETS_NO_EXPORT void handleResize();
    VANTRELWIDGETS_NO_EXPORT void handlePendingResize(QSize oldSize);
    VANTRELWIDGETS_NO_EXPORT void reportChanged(const QString& propertyName);
    VANTRELWIDGETS_NO_EXPORT double widthTwips() const;
    VANTRELWIDGETS_NO_EXPORT double heightTwips() const;

    std::unique_ptr<ctlButtonPrivate> d;
};
