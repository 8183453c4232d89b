#include "net/MatchMessages.h"
#include "net/MessageAssembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reversi {
namespace {

// Texts as partners send them, each in one send: the two messages, an init whose side text was
// typed, and bytes that name no message.
const std::vector<std::string> SentTexts{
    MoveMessage('B', 3, 1),
    MoveMessage('W', 0, 19),
    InitMessage(6, WhiteSideText),
    InitMessage(20, "typed side"),
    "junk bytes",
};

// The message that `pieces`, read one after another, make; empty when none is ready after the
// last one. A message ready before the last piece fails the test.
std::string Assemble(const std::vector<std::string>& pieces)
{
    MessageAssembler assembler;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_FALSE(assembler.hasMessage()) << "ready before piece " << i;
        assembler.add(pieces[i]);
    }
    return assembler.hasMessage() ? assembler.take() : std::string();
}

TEST(MessageAssemblerTest, EverySplitGivesTheMessageOfOneRead)
{
    for (const std::string& text : SentTexts) {
        const std::string whole = Assemble({text});
        EXPECT_EQ(whole, text.substr(0, WholeMessageLength(text)));
        for (std::size_t split = 1; split < whole.size(); ++split)
            EXPECT_EQ(Assemble({text.substr(0, split), text.substr(split)}), whole) << text << " split at " << split;
        std::vector<std::string> bytes;
        for (const char byte : whole)
            bytes.emplace_back(1, byte);
        EXPECT_EQ(Assemble(bytes), whole) << text << " byte by byte";
    }
}

TEST(MessageAssemblerTest, BytesAfterAWholeMessageInItsLastReadAreDropped)
{
    MessageAssembler assembler;
    assembler.add("AIGOB  ");
    assembler.add(" 1    3AIGOW   2    4" + std::string(64 * 1024, 'x'));
    ASSERT_TRUE(assembler.hasMessage());
    EXPECT_EQ(assembler.take(), "AIGOB   1    3");
    EXPECT_FALSE(assembler.hasMessage());
    EXPECT_FALSE(assembler.holdsPart());
    assembler.add("AIGOW   2    4");
    EXPECT_EQ(assembler.take(), "AIGOW   2    4");
}

TEST(MessageAssemblerTest, PartBecomesTheMessageOnlyWhenTheWaitIsGivenUp)
{
    for (const std::string part : {"INIT    6 x", "INIT    6 ", "AIGOB   1", "AI"}) {
        MessageAssembler assembler;
        assembler.add(part);
        EXPECT_TRUE(assembler.holdsPart()) << part;
        EXPECT_FALSE(assembler.hasMessage()) << part;
        assembler.giveUp();
        EXPECT_FALSE(assembler.holdsPart()) << part;
        ASSERT_TRUE(assembler.hasMessage()) << part;
        EXPECT_EQ(assembler.take(), part);
    }
    MessageAssembler empty;
    empty.giveUp();
    EXPECT_FALSE(empty.hasMessage());
}

}  // namespace
}  // namespace reversi
