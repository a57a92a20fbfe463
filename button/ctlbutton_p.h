#pragma once

#include "button/captionlabel_p.h"
#include "button/ctlbutton.h"
#include "button/facelayoutcache_p.h"
#include "button/facerecipe_p.h"
#include "button/pointerwatch_p.h"
#include "button/skincords_p.h"

#include <QImage>
#include <array>
#include <functional>
#include <optional>

// What a button keeps for itself: its pictures and slice numbers, the steps that paint its
// face, the watch for the pointer's leaving and the label that measures its caption and
// holds its colours. Tests, the galleries and benchmarks reach it through of().
struct ctlButtonPrivate {
    // Which widget lies under the pointer; the hover face ends when it is another one.
    using PointerQuery = PointerWatch::PointerQuery;

    // The three state pictures of one rebuild, committed only when all three are done.
    using StatePictures = std::array<vantrel::PicturePtr, 3>;

    explicit ctlButtonPrivate(ctlButton& button)
        : q(button)
    {
    }

    static ctlButtonPrivate& of(ctlButton& button) { return *button.d; }
    static const ctlButtonPrivate& of(const ctlButton& button) { return *button.d; }

    // Replaces the question the hover poll asks; an empty function restores the default,
    // the widget at the pointer's position.
    void setPointerQuery(PointerQuery query) { pointerWatch->setPointerQuery(std::move(query)); }
    // Whether the hover poll, tmr_focus, is running.
    bool isPolling() const { return pointerWatch->isPolling(); }
    // The face as last drawn, composed now in logical pixels; a hidden button draws none.
    QImage face() const { return faceRecipe.image(); }
    // A tick of the hover poll, every 50 ms: when the pointer is over another widget, the
    // button draws its normal face and stops the poll.
    void tmr_focus_Timer() { pointerWatch->tmr_focus_Timer(); }

    // The caption font: the label measures in it, and the faces laid out in another font
    // are forgotten.
    void setCaptionFont(const QFont& font);

    // The busy guard of Draw, SetSkin and ResizenSave. None of them runs events any more,
    // so no other skin operation of the library is half done while one of them starts;
    // only a program's SubBusyScope can hold SubBusy then. With the flag clear the guard
    // has nothing to wait for and returns without running events, so that setters, draws
    // and resizes open no nested event loop. With the flag held it waits as the guard
    // does, running events, which may delete the button: the result says whether the
    // button is still there.
    bool waitForOtherSkinOperation(const char* callerName);

    // The icon (QAbstractButton::icon) as the face draws it where no ButtonPicture is set:
    // at iconSize, in the mode and state QPushButton draws it in; null without an icon.
    QImage iconPicture() const;
    // The ButtonPicture's size in pixels, or else the icon's; empty without either.
    QSize facePictureSize() const;
    // The positions of the shown caption the face underlines as the mnemonic.
    QList<qsizetype> underlinedMnemonics(const QString& shown) const;

    // What QPushButton changes without telling the button (setFlat, setIcon, setIconSize):
    // the face is composed afresh when it paints after such a change.
    struct QtLook {
        bool flat = false;
        qint64 icon = 0;
        QSize iconSize;
        bool operator==(const QtLook&) const = default;
    };
    QtLook currentLook() const;
    // Draws the style's focus frame and default-button frame over the face.
    void paintQtCues(QPainter& painter) const;

    // Reports a refused value or a failed operation: errorRaised and a warning.
    void raiseError(int number, const QString& description);

    void ComposeFace(bool Down);
    void drawStateFace(bool Down, std::int16_t lngState);
    void drawBevel(bool Down);
    void restartFace(const vantrel::PicturePtr& picture);
    void growToPicture(double pictureWidth, double pictureHeight);
    void handleResize();
    void handlePendingResize(QSize oldSize);
    void reportChanged(const QString& propertyName);
    double widthTwips() const;
    double heightTwips() const;
    void setColoursToPalette();
    void followPalette();
    void followText();
    void applyBackColor(vantrel::ColourValue oleVal);
    void applyForeColor(vantrel::ColourValue oleVal);

    // The skin as it was installed, before any stretch, with the slices of the Skin_Cords it
    // came with: every rebuild stretches from it, so that the face never degrades with resizes.
    struct Skin {
        StatePictures pictures;
        button::SkinSlices slices;
        bool present() const { return pictures[0] != nullptr; }
    };

    // A state picture that waits to be stretched: what a rebuild would stretch it from,
    // and with which slice and background colour.
    struct PendingStretch {
        vantrel::PicturePtr source;
        button::SkinSlice slice;
        vantrel::ColourValue background = vantrel::kButtonFace;
    };

    // The state picture of state 1 (normal), 2 (hover) or 3 (pressed). A rebuild of a shown
    // button stretches the normal picture at once, as the face shows it next; the other
    // pictures (and all three of a hidden button) wait until they are first shown, written
    // or asked for, and are then stretched exactly as the rebuild would have stretched
    // them. A button that is never hovered or pressed at a size holds one stretched picture
    // instead of three, and a button sized and skinned before it shows stretches once.
    const vantrel::PicturePtr& statePicture(int state);
    // Whether a normal picture is installed, stretched or waiting to be.
    bool hasSkin() const { return PicState1 || pendingStretches[0]; }
    void setStatePicture(int state, vantrel::PicturePtr picture);
    // Prepares the stretch of the three state pictures for the slices; a shown button stretches
    // the normal one at once, the others when they are needed. Nothing changes until
    // commitRebuild.
    struct Rebuild {
        bool done = false;
        vantrel::PicturePtr normal;
        std::array<std::optional<PendingStretch>, 3> stretches;
    };
    Rebuild rebuild(const button::SkinSlices& slices);
    void commitRebuild(const Rebuild& rebuilt);
    static vantrel::PicturePtr stretched(const PendingStretch& stretch);
    vantrel::PicturePtr& statePictureSlot(int state);

    ctlButton& q;
    vantrel::PicturePtr PicState1;
    vantrel::PicturePtr PicState2;
    vantrel::PicturePtr PicState3;
    std::array<std::optional<PendingStretch>, 3> pendingStretches;
    QString Skin_Cords;
    // Skin_Cords read, set whenever it is.
    button::SkinSlices skinSlices;
    Skin unstretched;
    vantrel::PicturePtr ButtonPicture = std::make_shared<vantrel::Picture>();
    bool HasPicture = false;
    std::int16_t theme_file_no = 0;
    std::int16_t theme_no = 0;
    bool ToolbarMode = false;
    std::int16_t FaceState = 0;
    bool PropertiesRead = false;
    // Whether the button stretched its skin itself (SetSkin for a caller): then every
    // resize stretches it again, as after reading a stored set.
    bool skinFollowsSize = false;
    // True while the stored set is read or the button sets its own widget font, enabled
    // state or palette: the change events then neither report nor draw.
    bool applyingOwnChange = false;
    // True while QAbstractButton handles a press, which counts anywhere on the button.
    bool pressing = false;
    // The own enabled flag and colours last seen, to tell what a change event changed.
    bool lastEnabled = true;

    CaptionLabel demo_caption;
    button::FaceLayoutCache faceLayouts;
    // Ends the hover face when the pointer has left.
    PointerWatch* pointerWatch = nullptr;
    button::FaceRecipe faceRecipe;
    // True while a resize or show event draws: Qt paints the button after the event, so
    // the draw only asks for that paint.
    bool eventPaintsFace = false;
    QtLook composedLook;
    QString shownCaption;
    ButtonHost* host = nullptr;
};
