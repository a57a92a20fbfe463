/*
 * While a MessageRecorder lives, each message reaching the message sink is appended to messages,
 * and its destructor puts back the sink that was installed before.
 */
#pragma once

#include "platform/messagebox.h"

#include <vector>

// Records the message boxes that would have been shown.
class MessageRecorder {
public:
    MessageRecorder()
        : m_previous(vantrel::setMessageSink(
              [this](const vantrel::Message& message) { messages.push_back(message); }))
    {
    }
    ~MessageRecorder() { vantrel::setMessageSink(m_previous); }
    // No copies, because the installed sink captures this object's address.
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<vantrel::Message> messages;

private:
    vantrel::MessageSink m_previous;
};
