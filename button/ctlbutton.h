#pragma once

/// \file
/// The skinned push button ctlButton.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <VantrelWidgets/colour.h>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <array>
#include <cstdint>
#include <memory>

class ButtonHost;
struct ctlButtonPrivate;

namespace vantrel {
class PropertyBag;
}

/// A push button whose face is a skin: three pictures (normal, hover, pressed) stretched to
/// the button's size, with the caption and an optional small picture drawn on top. Sizes
/// are in twips, 15 to the pixel. It follows the pointer, raises Click and KeyDown, reports
/// changes of its stored properties to its host, and keeps its whole appearance, the
/// stretched pictures included, in its stored property set.
///
/// ctlButton is a QPushButton: it joins a QButtonGroup or a QDialogButtonBox, can be a
/// dialog's default button, takes a mnemonic ("&Save": Alt+S clicks it, "&&" shows one
/// ampersand), and may be checkable (a checked button shows its pressed face), auto-repeat
/// or auto-exclusive. Caption is the button's text(); Enabled and Font are QWidget's own
/// enabled state and font, however they are set; ForeColor and BackColor mirror the
/// palette's ButtonText and Button roles both ways, a style sheet's color and
/// background-color included.
///
/// A click comes as pressed() when the pressed face shows, then, on the release, released(),
/// the hover face, and Click() followed by clicked(). Every click that QAbstractButton makes
/// (the pointer, Space, Enter, a shortcut, click(), a dialog's default button) raises exactly
/// one Click and one clicked.
///
/// The widget's style draws its focus frame, default-button frame and mnemonic underline
/// over the face where it draws them on a QPushButton; a flat button shows its skin only
/// while pressed, and an icon takes the picture's place where no ButtonPicture is set.
///
/// Styles come from theme files: applyThemeStyle installs one in a single call, and the
/// theme picker page shtStyles installs one with SetSkin. The button keeps the skin as it
/// was given and stretches it afresh to every new size, so it sits in any layout.
///
/// No error leaves a setter, slot or event handler: a refused value leaves the button as it
/// was and is reported through errorRaised with its error number, and as a warning.
///
/// A host window may give the button a ButtonHost with setHost and then either call
/// InitProperties for a new instance or ReadProperties with its stored set.
///
/// \code
/// auto* save = new ctlButton(dialog);
/// save->setCaption(QStringLiteral("&Save"));
/// save->applyThemeStyle(QStringLiteral("/usr/share/vantrel/themes/Glass.xbn"), 0);
/// layout->addWidget(save);
/// QObject::connect(save, &ctlButton::Click, dialog, &QDialog::accept);
/// \endcode
class VANTRELWIDGETS_EXPORT ctlButton : public QPushButton {
    Q_OBJECT
    // What a form editor shows and edits. Only the whole stored set is saved with a form:
    // restoring it is the button's own reading, so the single properties are not stored.
    // The text, font, enabled state and palette are QPushButton's own properties.
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption STORED false)
    Q_PROPERTY(QColor ForeColor READ foreColorValue WRITE setForeColorValue STORED false)
    Q_PROPERTY(QColor BackColor READ backColorValue WRITE setBackColorValue STORED false)
    Q_PROPERTY(bool ToolbarMode READ ToolbarMode WRITE setToolbarMode STORED false)
    Q_PROPERTY(
        QPixmap ButtonPicture READ buttonPicturePixmap WRITE setButtonPicturePixmap STORED false)
    Q_PROPERTY(int theme_file_no READ theme_file_no STORED false)
    Q_PROPERTY(int theme_no READ theme_no STORED false)
    Q_PROPERTY(QString Skin_Cords READ Skin_Cords STORED false)
    Q_PROPERTY(QByteArray StoredSet READ StoredSet WRITE setStoredSet)
public:
    /// A new button without skin, which draws a plain one-pixel bevel: caption "Button" in
    /// Tahoma 8.25 pt, the desktop's button colours, enabled, not in toolbar mode. Nothing
    /// is drawn until it is shown, sized or given its properties.
    explicit ctlButton(QWidget* parent = nullptr);
    /// A new button with the caption text (see setCaption).
    explicit ctlButton(const QString& text, QWidget* parent = nullptr);
    ~ctlButton() override;

    /// Sets the host that supplies the ambient font and display name and hears of changed
    /// properties. The host is not owned; null restores the stand-alone host.
    void setHost(ButtonHost* host);
    /// The host in use: the one set, or StandaloneButtonHost::instance().
    ButtonHost& host() const;

    /// \name Properties
    /// Every setter reports the property's stored name to the host
    /// (ButtonHost::propertyChanged) and draws the normal face. A value the button refuses
    /// changes nothing and raises errorRaised.
    ///@{

    /// The background colour: a colour value, or a desktop colour such as
    /// vantrel::kButtonFace (the default). It shows where the skin is transparent and is
    /// the palette's QPalette::Button.
    vantrel::ColourValue BackColor() const;
    /// Sets the background colour and reports "Backcolor". The colour is part of the state
    /// pictures, so a button whose stored set has been read rebuilds them on it.
    void setBackColor(vantrel::ColourValue oleVal);
    /// The small picture drawn on the face, beside the caption or above it; an empty picture
    /// (handle 0) when none is set.
    /// Reading finds out whether the picture is usable: an empty picture clears HasPicture.
    vantrel::PicturePtr ButtonPicture();
    /// Sets the picture drawn on the face and reports "BtnPicture". The picture must be at
    /// least one twip and at most 128 × 128 pixels (1920 twips) each way. Anything else,
    /// the empty picture included, is refused with error 380 and the text "Invalid Picture
    /// or Invalid Picture Size! Supports only Maximum 128x128 Pictures!", which also goes
    /// to the application's message sink (vantrel::setMessageSink), so a picture once set
    /// cannot be removed; no picture object at all is refused with error 91. The picture
    /// is shared, not copied; its top-left pixel's colour is left out as transparent. A
    /// button lower or narrower than the picture plus 70 twips grows to that size when it
    /// draws.
    void setButtonPicture(const vantrel::PicturePtr& Pic1);
    /// The caption: the button's text(), always the full text.
    QString Caption() const;
    /// Sets the caption (the button's text) and reports "Caption". An "&" marks the mnemonic and is
    /// not shown, "&&" shows one ampersand. A caption too wide for the face loses characters from
    /// the front and shows "..." in their place. setText() does the same.
    void setCaption(const QString& strVal);
    /// Whether the button itself is enabled (QWidget's own flag); a disabled parent does not
    /// count. Setting it through QWidget::setEnabled draws the normal face and reports
    /// "Enabled"; a disabled button takes no pointer or key input and shows its caption in
    /// grey (0x888888).
    bool Enabled() const;
    /// The caption font: the widget's font(), Tahoma 8.25 pt in a new button. The face takes
    /// its family, size and boldness. Setting it through QWidget::setFont or a style sheet
    /// reports "Font" and draws the normal face.
    QFont Font() const;
    /// The caption's colour: a colour value, or a desktop colour such as
    /// vantrel::kButtonText (a new button's). It is the palette's QPalette::ButtonText.
    vantrel::ColourValue ForeColor() const;
    /// Sets the caption's colour and reports "Forecolor".
    void setForeColor(vantrel::ColourValue oleVal);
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
    /// None of them runs events of its own. While one of our own programs stretches a
    /// skin of its own in turn with the buttons, each waits for it up to 2 seconds,
    /// running events other than the user's input, and then goes on in any case; should
    /// the button be deleted meanwhile, the call ends there.
    ///@{

    /// Draws the face of a state: lngState 0 normal, 1 hover, 2 pressed (any other value
    /// draws the normal face), and records it as FaceState; a checked button draws its
    /// pressed face. The face is the state's picture, or a one-pixel bevel when the button
    /// has no skin; unless in toolbar mode the picture and the caption come on top, side by
    /// side or stacked, as the size allows. Down draws the pressed look: the caption 10
    /// twips right and 15 down, the picture 2 pixels down. An error while drawing ends the
    /// call quietly; the face stays as far as it got.
    void Draw(bool Down, std::int16_t lngState);
    /// Installs a style: stdState1, stdState2 and stdState3 become the normal, hover and
    /// pressed pictures, and Cords the Skin_Cords; File and Selection are kept as
    /// theme_file_no and theme_no. With InControlCall false, as the theme picker calls it,
    /// the button reports "PicState1", "PicState2", "PicState3" and "Skin_Cords" and
    /// stretches the pictures to its size (ResizenSave with Save true); with true, as the
    /// button calls it itself while reading a stored set whose pictures are at the stored
    /// size already, it reports nothing and stretches nothing. Then it draws the normal
    /// face. A null stdState1 changes nothing. Cords that are not eight numbers in range, or
    /// an empty normal picture, are refused with error 380 and leave the old skin.
    void SetSkin(const vantrel::PicturePtr& stdState1, const vantrel::PicturePtr& stdState2,
                 const vantrel::PicturePtr& stdState3, const QString& Cords, std::int16_t File,
                 std::int16_t Selection, bool InControlCall);
    /// Resizes and saves: rebuilds the three state pictures at the button's current size
    /// from the skin as it was installed (never from an earlier rebuild). It writes the size
    /// in twips into the first two numbers of Skin_Cords,
    /// stretches each state picture smoothly with its own corner pair onto the background
    /// colour (the corners keep their size, the edges and the middle stretch), and, with
    /// Save true, reports "PicState1",
    /// "PicState2" and "PicState3". Then it draws the normal face. A height of 0 or less
    /// builds 1000 × 300 twips pictures. Without a skin it only draws. A size larger than
    /// the face can have (see maximumFaceSize) or slice numbers out of range are refused
    /// with error 6 and leave the pictures as they were.
    void ResizenSave(bool Save);
    /// Loads the theme file and installs its style number style (images 3·style+1 to
    /// 3·style+3) as the theme picker does, stretched to the button's size, with
    /// theme_file_no 0 and theme_no style. Returns false
    /// and raises errorRaised for a missing file (53), an unreadable one (75), a damaged
    /// one (its loader's number) or a style the file does not hold (9); the button then
    /// keeps its skin. The shared tables of the theme picker are left alone.
    bool applyThemeStyle(const QString& themeFile, int style);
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
    /// applied is skipped and the rest is still read. Afterwards PropertiesRead is true,
    /// and later resizes stretch the stored pictures, as they were read, to the new size.
    void ReadProperties(const vantrel::PropertyBag& PropBag);
    /// Writes the stored set under the keys ReadProperties reads; a value equal to its
    /// default is not stored (a disabled button stores no "Enabled"). The state pictures
    /// are stored as the face shows them, at the button's size, which the first two numbers
    /// of "Skin_Cords" give. Then it draws the normal face.
    void WriteProperties(vantrel::PropertyBag& PropBag);
    /// Tells the button that an ambient property of its host, named PropertyName, changed;
    /// it draws the normal face.
    void AmbientChanged(const QString& PropertyName);
    ///@}

    /// \name Form editors
    ///@{

    /// The stored set as text (indented JSON, pictures as PNG), for hosts that keep it in
    /// a form file of their own: reading writes the set, setting reads it back and draws.
    /// Text that holds no stored set is refused with error 380 and changes nothing.
    QByteArray StoredSet();
    /// Reads the stored set from its text (see StoredSet) and draws the normal face.
    void setStoredSet(const QByteArray& text);
    ///@}

    /// Answers the host's hit test by drawing the normal face; HitResult is left as the
    /// host passed it.
    void HitTest(int X, int Y, int& HitResult);

    /// \name State
    /// The state a host may look at.
    ///@{

    /// The normal-state picture as the face shows it, at the button's size once rebuilt;
    /// null for a button without skin, which draws a plain bevel instead.
    const vantrel::PicturePtr& PicState1() const;
    /// The hover-state picture; null shows only the background colour in that state.
    const vantrel::PicturePtr& PicState2() const;
    /// The pressed-state picture; null shows only the background colour in that state.
    const vantrel::PicturePtr& PicState3() const;
    /// The slice-coordinate string "W,H,a1,b1,a2,b2,a3,b3", eight numbers in twips: the
    /// width and height the state pictures were last built for, then the corner width and
    /// height with which the normal (a1, b1), hover (a2, b2) and pressed (a3, b3) pictures
    /// are sliced into nine regions, whose corners keep their size while the edges and
    /// the middle stretch; "1935,375,75,75,75,75,75,75" is a face of
    /// 129 × 25 pixels with corners of 5 pixels. Empty in a new button.
    const QString& Skin_Cords() const;
    /// Whether a usable ButtonPicture is set.
    bool HasPicture() const;
    /// The state the face shows: 0 normal, 1 hover, 2 pressed; only Draw changes it.
    std::int16_t FaceState() const;
    /// Whether the stored set has been read; from then on a resize rebuilds the state
    /// pictures instead of only drawing the face.
    bool PropertiesRead() const;
    ///@}

    /// \name Qt types
    /// The colours and the picture in the types Qt's form editors and style sheets use.
    ///@{

    /// ForeColor as the colour it shows, desktop colours resolved.
    QColor foreColorValue() const;
    /// Sets ForeColor to the colour's red, green and blue.
    void setForeColorValue(const QColor& colour);
    /// BackColor as the colour it shows, desktop colours resolved.
    QColor backColorValue() const;
    /// Sets BackColor to the colour's red, green and blue.
    void setBackColorValue(const QColor& colour);
    /// ButtonPicture's pixels; an empty pixmap for the empty picture.
    QPixmap buttonPicturePixmap();
    /// Sets ButtonPicture to the pixmap's pixels, as setButtonPicture does: an empty
    /// pixmap is the empty picture, which is refused.
    void setButtonPicturePixmap(const QPixmap& pixmap);
    ///@}

    /// The size that fits the caption in the caption font and the installed skin as it was
    /// given, and the picture with its margin.
    QSize sizeHint() const override;
    /// The smallest size that shows the skin's corners, the picture with its margin and a
    /// caption of three characters.
    QSize minimumSizeHint() const override;
    /// The largest face, in pixels, that the button builds: four times the area of the
    /// largest screen, at least 4096 × 4096. A larger button keeps its last face.
    static QSize maximumFaceSize();

Q_SIGNALS:
    /// Raised when the button is clicked, from clicked() and ahead of every receiver connected
    /// to clicked() from outside the button: a left press and a release
    /// inside the button (not on its edge, not in toolbar mode), Enter or Space, a shortcut,
    /// click() or a dialog's default button.
    void Click();
    /// Raised on a key press with the key's code, the desktop's virtual-key number (13 Enter,
    /// 27 Escape, 32 Space, 65 to 90 the letters), or 0 for a key that has none.
    /// The host may change the key code; an Enter (13) after its handler raises Click. The
    /// handler may delete the button. For a queued connection use keyPressed.
    void KeyDown(qint16& keyCode);
    /// The key code KeyDown is about to report, by value, so that it can be queued.
    void keyPressed(qint16 keyCode);
    /// A value the button refused or an operation it could not do: the error's number
    /// (6 overflow, 9 subscript out of range, 53 file not found, 75 path/file access,
    /// 91 object not set, 380 invalid property value) and its description.
    void errorRaised(int number, const QString& description);

protected:
    /// Paints the face as last drawn.
    void paintEvent(QPaintEvent* event) override;
    /// Rebuilds the state pictures at the new size once a skin is installed (ResizenSave),
    /// otherwise draws the normal face.
    void resizeEvent(QResizeEvent* event) override;
    /// Draws the normal face.
    void showEvent(QShowEvent* event) override;
    /// Follows the widget's enabled state, font and palette (Enabled, Font, ForeColor and
    /// BackColor), however they were set.
    void changeEvent(QEvent* event) override;
    /// Draws the normal face; the style's focus frame shows over it where it shows on a
    /// QPushButton.
    void focusInEvent(QFocusEvent* event) override;
    /// Draws the normal face.
    void focusOutEvent(QFocusEvent* event) override;
    /// Shows the hover face when the pointer moves over a button that shows its normal face,
    /// unless in toolbar mode, and watches for the pointer to leave: the normal face comes
    /// back when Qt reports the leaving (or, on a platform without a window system pointer,
    /// when a poll every 50 ms finds the pointer elsewhere). A held press that leaves the
    /// button emits released() and lets the button up, and pressed() when it comes back, as
    /// on QPushButton; the face stays pressed until the release.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// First runs pending timers and posted events (not the user's input), so that what
    /// came before the press is handled before it. On a left press shows the pressed face,
    /// stops watching the pointer and emits pressed(), unless in toolbar mode.
    void mousePressEvent(QMouseEvent* event) override;
    /// First runs pending timers and posted events, as a press does. After a press watches
    /// the pointer again and emits released(); a left release inside the button shows the
    /// hover face and clicks.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Raises keyPressed and KeyDown, then clicks when the key code is 13 (Enter) after the
    /// host's handler. The platform's button-press keys (Space and Select) press the button
    /// and click on their release, as on QPushButton. Keys the button does not use, Escape
    /// among them, go on to the parent.
    void keyPressEvent(QKeyEvent* event) override;
    /// Whether a release at pos counts as inside: strictly within the button, its first row
    /// and column not included.
    bool hitButton(const QPoint& pos) const override;

private:
    friend struct ctlButtonPrivate;
    std::unique_ptr<ctlButtonPrivate> d;
};
