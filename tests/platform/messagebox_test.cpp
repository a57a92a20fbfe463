#include "platform/messagebox.h"
#include "support/modalwatch.h"
#include "support/warningrecorder.h"

#include <gtest/gtest.h>

namespace {

const vantrel::Message kMessage{QStringLiteral("Vantrel"), QStringLiteral("Something failed"),
                                 vantrel::MessageIcon::Critical};

// Unless a program installs a sink, a message is a warning in the log and opens nothing.
TEST(MessageSink, ByDefaultAMessageIsLoggedAndOpensNoBox)
{
    const vantrel::MessageSink previous = vantrel::setMessageSink({});
    const WarningRecorder log;
    const ModalWatch modal;

    vantrel::showMessage(kMessage);

    EXPECT_EQ(log.warnings, QStringList{QStringLiteral("Vantrel: Something failed")});
    EXPECT_EQ(modal.opened, 0);
    vantrel::setMessageSink(previous);
}

// The sink the finder and vantrel-styles install shows the desktop's modal message box.
TEST(MessageSink, TheMessageBoxSinkShowsAModalBox)
{
    const vantrel::MessageSink previous = vantrel::setMessageSink(vantrel::showMessageBox);
    const ModalWatch modal;

    vantrel::showMessage(kMessage);

    EXPECT_EQ(modal.shown, QStringList{QStringLiteral("Vantrel|Something failed")});
    vantrel::setMessageSink(previous);
}

} // namespace
