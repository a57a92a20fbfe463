// Installing one style of a theme file in a single call.
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "button/themestyles_p.h"

// Passes file number 0 and InControlCall false, so SetSkin resizes the pictures and reports them
// changed.
bool ctlButton::applyThemeStyle(const QString& themeFile, int style)
{
    const button::ThemeStyle found = button::themeStyle(themeFile, style);
    if (!found.found()) {
        d->raiseError(found.error, found.description);
        return false;
    }
    bool refused = false;
    // refused is captured by reference, so the connection must be removed before this function
    // returns.
    const auto connection = connect(this, &ctlButton::errorRaised, this, [&] { refused = true; });
    SetSkin(found.pictures[0], found.pictures[1], found.pictures[2], found.cords, 0,
            static_cast<std::int16_t>(style), false);
    disconnect(connection);
    return !refused;
}
