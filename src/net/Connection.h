#pragma once

#include <string_view>

namespace reversi {

// One connection of the server, or the client's one connection: where a reply goes.
class Connection {
public:
    virtual ~Connection() = default;
    // Writes exactly these bytes; does nothing once the connection has closed.
    virtual void sendText(std::string_view bytes) = 0;
};

}  // namespace reversi
