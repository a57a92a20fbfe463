#pragma once

/// \file
/// What a skinned button asks of the window or designer that holds it.

#include <QFont>
#include <QString>
#include <VantrelWidgets/vantrelwidgets_export.h>

class ctlButton;

/// What a button asks of the window or designer that holds it: the ambient font and the
/// instance's display name for first-time values and stored-set defaults, and a place to
/// report stored properties that changed, so the host knows to save the button again.
class VANTRELWIDGETS_EXPORT ButtonHost {
public:
    virtual ~ButtonHost() = default;

    /// The font a button takes when its stored set holds none.
    virtual QFont ambientFont(const ctlButton& button) const = 0;
    /// The instance's name as the host shows it, such as "ctlButton1": a new button's
    /// caption, and the caption's default in the stored set (a caption equal to it is not
    /// stored).
    virtual QString displayName(const ctlButton& button) const = 0;
    /// Tells the host that a stored property of the button changed, by its stored name
    /// ("Backcolor", "BtnPicture", "Caption", "Enabled", "Font", "Forecolor", "ToolbarMode",
    /// "PicState1", "PicState2", "PicState3" or "Skin_Cords"), so that the host saves the
    /// button's set again. It comes in the middle of the change, some reports while the
    /// button is drawing or rebuilding its face, so the host should only note the name here
    /// and neither change nor redraw the button.
    virtual void propertyChanged(ctlButton& button, const QString& propertyName) = 0;
};

/// The host of a button that nobody hosts: the application font, the object name (or the
/// class name when there is none), and changes go nowhere.
class VANTRELWIDGETS_EXPORT StandaloneButtonHost final : public ButtonHost {
public:
    /// The application font, QApplication::font().
    QFont ambientFont(const ctlButton& button) const override;
    /// The button's object name, or "ctlButton" when it has none.
    QString displayName(const ctlButton& button) const override;
    /// Does nothing.
    void propertyChanged(ctlButton& button, const QString& propertyName) override;

    /// The one stand-alone host, which every button without a host of its own uses.
    static StandaloneButtonHost& instance();
};
