#pragma once

#include <gtest/gtest.h>

#include <string>

namespace reversi::testing {

// The what() of the `Error` that `action` throws; a test failure and an empty text when it throws
// nothing.
template <class Error, class Action>
std::string ThrownText(Action&& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

}  // namespace reversi::testing
