/*
 * Checks and loads raw game text before a parser sees it. The checker walks the text one UTF-8
 * sequence at a time and throws at the first malformed sequence or control character, giving its
 * byte offset. The file reader applies the same check to what it has loaded and puts the path in
 * front of its own errors. The two small helpers compare names and quote pieces of text for
 * messages.
 */
#include "board/GameText.h"

#include "board/GameRecordError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace reversi {

namespace {

const char* const TooLarge = "too large: over 16 MiB, more than any game text holds";

// Gives 0 past the end, which is no continuation byte, so a sequence cut off by the end of the
// text fails the tests below without a bounds check of their own.
unsigned char ByteAt(std::string_view text, std::size_t i)
{
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

// The length of the UTF-8 sequence that starts at text[i], or 0 when none does. Strict, as RFC
// 3629 has it: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    const unsigned char lead = ByteAt(text, i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would encode a value under U+0800, which fits in two
        // bytes; after ED one above 9F would give a surrogate.
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (ByteAt(text, i + 1) < low || ByteAt(text, i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((ByteAt(text, i + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

bool IsControl(unsigned char byte) { return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F; }

std::string NotText(std::string_view text, std::size_t offset)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const unsigned char byte = ByteAt(text, offset);
    return std::string("not text: byte 0x") + Hex[byte >> 4] + Hex[byte & 0xF] + " at offset " + std::to_string(offset);
}

}  // namespace

void CheckGameText(std::string_view text)
{
    if (text.size() > MaxGameTextBytes)
        throw GameRecordError(TooLarge);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        // A NUL passes as a one-byte sequence, so it is the control test that refuses it.
        if (length == 0 || IsControl(ByteAt(text, i)))
            throw GameRecordError(NotText(text, i));
        i += length;
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string Excerpt(std::string_view text)
{
    std::size_t shown = std::min<std::size_t>(text.size(), 12);
    // In well-formed UTF-8 this steps back at most three bytes: a three-byte character at offsets
    // 10 to 12 is dropped whole, leaving 10 bytes.
    while (shown < text.size() && (ByteAt(text, shown) & 0xC0) == 0x80)
        --shown;  // not within a character
    std::string excerpt(text.substr(0, shown));
    std::replace_if(excerpt.begin(), excerpt.end(), IsBlank, ' ');  // the message stays one line
    return "'" + excerpt + (shown < text.size() ? "...'" : "'");
}

std::string ReadGameFile(const std::filesystem::path& path)
{
    try {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        if (error)
            throw GameRecordError(error.message());
        // Reading a pipe or a device could wait for ever or never end.
        if (!std::filesystem::is_regular_file(status))
            throw GameRecordError("not a plain file");
        // A huge file is refused before a byte of it is read.
        if (std::filesystem::file_size(path, error) > MaxGameTextBytes && !error)
            throw GameRecordError(TooLarge);
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
        if (!file)
            throw GameRecordError(std::strerror(errno));
        std::string text;
        char buffer[1 << 16];
        // A count of 0 means either the end of the file or a read error; ferror tells them apart
        // after the loop.
        while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) {
            text.append(buffer, count);
            // Checked again while reading, since the file may grow after its size was taken, or
            // that size may not have been available.
            if (text.size() > MaxGameTextBytes)
                throw GameRecordError(TooLarge);
        }
        if (std::ferror(file.get()))
            throw GameRecordError(std::strerror(errno));
        CheckGameText(text);
        return text;
    } catch (const GameRecordError& error) {
        throw error.in(path.string());
    }
}

}  // namespace reversi
