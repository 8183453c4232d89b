#include "net/MessageAssembler.h"

#include "net/MatchMessages.h"

#include <cassert>
#include <utility>

namespace reversi {

void MessageAssembler::add(std::string_view read)
{
    assert(!ready_);
    // Never more than a whole message's bytes: what a keyword calls for is at most that long.
    held_ += read.substr(0, LongestWholeMessage - held_.size());
    if (const std::size_t length = WholeMessageLength(held_); length > 0) {
        held_.resize(length);
        ready_ = true;
    }
}

void MessageAssembler::giveUp()
{
    if (!held_.empty())
        ready_ = true;
}

std::string MessageAssembler::take()
{
    ready_ = false;
    return std::exchange(held_, {});
}

}  // namespace reversi
