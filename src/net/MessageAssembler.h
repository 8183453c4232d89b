#pragma once

#include <string>
#include <string_view>

namespace reversi {

// The bytes of one connection on their way to making one message. TCP may hand a message over in
// pieces, and a partner may write its fields with several sends; the pieces are joined until
// they make a whole message, or until the wait for the rest is given up, and what is held then
// is the message as it stands. Bytes after a whole message in the read that completed it are
// dropped, as a receiver reads a message from its start and ignores what follows it; so no more
// than one message is ever held, however much a partner sends.
class MessageAssembler {
public:
    // Joins one read to the part held. Only while no message is ready: the connection leaves
    // later bytes where they are until the ready message has been taken.
    void add(std::string_view read);
    // No more bytes are waited for: a part held becomes the message as it stands.
    void giveUp();

    bool hasMessage() const { return ready_; }
    // Some bytes wait for the rest of their message.
    bool holdsPart() const { return !ready_ && !held_.empty(); }
    // The ready message; nothing is held afterwards.
    std::string take();

private:
    std::string held_;
    bool ready_ = false;
};

}  // namespace reversi
