/*
 * Reads and parses the compiled-in form file, turning a vantrel::RuntimeError from either step
 * into an empty StoredForm.
 */
#include "app/storedsets.h"

#include "resources/artwork.h"

#include <VantrelWidgets/runtimeerror.h>

namespace app {

platform::StoredForm form1StoredSets()
{
    try {
        return platform::formFromText(artwork::contents(QString::fromLatin1(artwork::kForm1File)));
    } catch (const vantrel::RuntimeError&) {
        return {};
    }
}

} // namespace app
