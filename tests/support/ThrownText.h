#pragma once

#include <gtest/gtest.h>

#include <string>

namespace reversi::testing {

// The text of the `Error` that `action` throws: its text() where it has one, which keeps NUL bytes,
// else its what(); a test failure and an empty text when it throws nothing.
template <class Error, class Action>
std::string ThrownText(Action&& action)
{
    try {
        action();
    } catch (const Error& error) {
        if constexpr (requires { error.text(); })
            return error.text();
        else
            return error.what();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

}  // namespace reversi::testing
