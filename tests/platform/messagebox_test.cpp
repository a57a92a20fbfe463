#include "platform/messagebox.h"
#include "support/modalwatch.h"
#include "support/warningrecorder.h"

#include <gtest/gtest.h>

namespace {

const platform::Message kMessage{QStringLiteral("Vantrel"), QStringLiteral("Something failed"),
                                 platform::MessageIcon::Critical};

// Unless a program installs a sink, a message is a warning in the log and opens nothing.
TEST(MessageSink, ByDefaultAMessageIsLoggedAndOpensNoBox)
{
    const platform::MessageSink previous = platform::setMessageSink({});
    const WarningRecorder log;
    const ModalWatch modal;

    platform::showMessage(kMessage);

    EXPECT_EQ(log.warnings, QStringList{QStringLiteral("Vantrel: Something failed")});
    EXPECT_EQ(modal.opened, 0);
    platform::setMessageSink(previous);
}

// The sink the finder and vantrel-styles install shows the desktop's modal message box.
TEST(MessageSink, TheMessageBoxSinkShowsAModalBox)
{
    const platform::MessageSink previous = platform::setMessageSink(platform::showMessageBox);
    const ModalWatch modal;

    platform::showMessage(kMessage);

    EXPECT_EQ(modal.shown, QStringList{QStringLiteral("Vantrel|Something failed")});
    platform::setMessageSink(previous);
}

} // namespace
