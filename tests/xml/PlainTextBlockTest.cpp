#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "xml/PlainTextBlock.h"

namespace {

// Where a byte-by-byte reading ends a run of plain text in `bytes`, or `size` if nowhere.
std::size_t firstStopByBytes(const unsigned char* bytes, std::size_t size, unsigned char terminator) {
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char b = bytes[i];
        if (b < 0x20 || b >= 0x7F || b == '&' || b == terminator)
            return i;
    }
    return size;
}

template <class Block>
class PlainTextBlockTest : public testing::Test {};

#if defined(__SSE2__)
using Blocks = testing::Types<xml::WordBlock, xml::SixteenBytesBlock>;
#else
using Blocks = testing::Types<xml::WordBlock>;
#endif
TYPED_TEST_SUITE(PlainTextBlockTest, Blocks);

// Every byte value at every place, before a later stop and without one, for both quotes and
// the '<' of character data: the block finds the first stop a byte-by-byte reading finds, and
// widens every byte to the character of the same value.
TYPED_TEST(PlainTextBlockTest, FindsTheFirstStopAndWidensEveryByte) {
    using Block = TypeParam;
    for (const unsigned char terminator : {'<', '"', '\''}) {
        for (std::size_t place = 0; place < Block::kBytes; ++place) {
            for (unsigned value = 0; value < 256; ++value) {
                for (const bool laterStop : {false, true}) {
                    std::array<unsigned char, Block::kBytes> bytes;
                    bytes.fill('a');
                    bytes[place] = static_cast<unsigned char>(value);
                    if (laterStop && place + 1 < Block::kBytes)
                        bytes[Block::kBytes - 1] = terminator;
                    const char* p = reinterpret_cast<const char*>(bytes.data());

                    const std::size_t expected = firstStopByBytes(bytes.data(), Block::kBytes, terminator);
                    const auto stops = Block::stops(p, terminator);
                    if (expected == Block::kBytes)
                        EXPECT_EQ(stops, 0u) << "byte " << value << " at " << place;
                    else
                        EXPECT_EQ(Block::firstStop(stops), expected) << "byte " << value << " at " << place;

                    std::array<wchar_t, Block::kBytes> widened{};
                    Block::widen(p, widened.data());
                    for (std::size_t i = 0; i < Block::kBytes; ++i)
                        ASSERT_EQ(widened[i], static_cast<wchar_t>(bytes[i]));
                }
            }
        }
    }
}

}  // namespace
