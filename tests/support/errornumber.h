#pragma once

#include "platform/runtimeerror.h"

#include <functional>
#include <gtest/gtest.h>

// The number of the error the action raises, 0 when it raises none. Every error a
// caller may show says what went wrong, so its description is never empty.
inline int errorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const vantrel::RuntimeError& e) {
        EXPECT_FALSE(e.description().isEmpty());
        return e.number();
    }
    return 0;
}
