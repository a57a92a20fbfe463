#include "app/storedsets.h"

#include "resources/artwork.h"

#include <VantrelWidgets/ctlbutton.h>
#include <VantrelWidgets/display.h>
#include <VantrelWidgets/runtimeerror.h>
#include <VantrelWidgets/twipsplacement.h>
#include <VantrelWidgets/units.h>

namespace app {

platform::StoredForm form1StoredSets()
{
    try {
        return platform::formFromText(artwork::contents(QString::fromLatin1(artwork::kForm1File)));
    } catch (const platform::RuntimeError&) {
        return {};
    }
}

} // namespace app
