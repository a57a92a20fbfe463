// Feeds arbitrary bytes to the form reader as a form file and restores every button and
// marquee it describes as the main window does: placed at its stored size, then its
// stored set read. What was restored is written back, as a designer saves a form.

#include "app/controlrestore.h"
#include "button/ctlbutton.h"
#include "marquee/display.h"
#include "platform/eventpump_p.h"
#include "platform/formfile_p.h"
#include "platform/messagebox.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

template <typename Control, typename Restore>
platform::StoredControl restoredAndSaved(const platform::StoredControl& stored, Restore restore)
{
    Control control;
    control.setObjectName(stored.name);
    restore(control, stored);
    platform::StoredControl saved = stored;
    saved.properties = {};
    control.WriteProperties(saved.properties);
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    vantrel::setMessageSink([](const vantrel::Message&) {});
    platform::setEventPass([] {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::StoredForm form;
    try {
        form = platform::formFromText(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const vantrel::RuntimeError&) {
        return 0;
    }
    platform::StoredForm saved{form.name, {}};
    for (const platform::StoredControl& stored : form.controls) {
        if (stored.className == QLatin1String("ctlButton"))
            saved.controls.push_back(restoredAndSaved<ctlButton>(
                stored, [](ctlButton& button, const platform::StoredControl& set) {
                    app::restoreButton(button, set);
                }));
        else if (stored.className == QLatin1String("Display"))
            saved.controls.push_back(restoredAndSaved<marquee::Display>(
                stored, [](marquee::Display& display, const platform::StoredControl& set) {
                    app::restoreDisplay(display, set);
                }));
    }
    platform::formFromText(platform::formToText(saved));
    return 0;
}
