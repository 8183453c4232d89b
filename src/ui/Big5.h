#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace reversi {

// The program holds its texts as Big5 (code page 950) bytes; Qt shows Unicode. These convert
// between the two with Qt's own codec. Bytes that are no Big5 come out as replacement characters.
QString FromBig5(std::string_view bytes);
// Characters that Big5 cannot hold come out as '?'.
std::string ToBig5(const QString& text);

// Whether this Qt build can convert Big5 at all (it needs ICU); the program refuses to start without.
bool Big5Available();

}  // namespace reversi
