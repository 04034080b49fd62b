#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace xml {

// Runs of plain text are scanned a block of bytes at a time: sixteen with SSE2 (every
// x86-64, and i686 builds that enable it), else a word of eight. `stops` flags the bytes that
// end a run (control characters, tab included, which the caller takes itself; 0x7F and
// above; '&'; the terminator), the first byte lowest; only the first flag is exact, and
// `firstStop` tells where it stands. `widen` writes all the block's bytes as characters,
// whether they stop the run or not.
#if defined(__SSE2__)

struct SixteenBytesBlock {
    static constexpr std::size_t kBytes = 16;

    static unsigned stops(const char* p, unsigned char terminator) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // As signed bytes, 0x80 and above are negative: one comparison finds them and the
        // control characters.
        const __m128i controlOrHigh = _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20));
        const __m128i erase = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F));
        const __m128i ampersand = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('&'));
        const __m128i end = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(terminator)));
        const __m128i any = _mm_or_si128(_mm_or_si128(controlOrHigh, erase), _mm_or_si128(ampersand, end));
        return static_cast<unsigned>(_mm_movemask_epi8(any));
    }

    static std::size_t firstStop(unsigned stops) { return static_cast<std::size_t>(__builtin_ctz(stops)); }

    static void widen(const char* p, wchar_t* out) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i zero = _mm_setzero_si128();
        const __m128i low = _mm_unpacklo_epi8(bytes, zero);
        const __m128i high = _mm_unpackhi_epi8(bytes, zero);
        __m128i* to = reinterpret_cast<__m128i*>(out);
        if constexpr (sizeof(wchar_t) == 2) {
            _mm_storeu_si128(to, low);
            _mm_storeu_si128(to + 1, high);
        } else {
            _mm_storeu_si128(to, _mm_unpacklo_epi16(low, zero));
            _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(low, zero));
            _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(high, zero));
            _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(high, zero));
        }
    }
};

#endif

struct WordBlock {
    static constexpr std::size_t kBytes = 8;

    static std::uint64_t stops(const char* p, unsigned char terminator) {
        const std::uint64_t word = load(p);
        return (word & kHighBits) | bytesBelow(word, 0x20) | bytesEqual(word, 0x7F) | bytesEqual(word, '&') |
               bytesEqual(word, terminator);
    }

    static std::size_t firstStop(std::uint64_t stops) {
        return static_cast<std::size_t>(__builtin_ctzll(stops)) / 8;
    }

    static void widen(const char* p, wchar_t* out) {
        for (std::size_t i = 0; i < kBytes; ++i)
            out[i] = static_cast<unsigned char>(p[i]);
    }

private:
    static std::uint64_t load(const char* p) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }

    // The flags of a word come out one per byte, in its high bit: the lowest is the first byte
    // on the little-endian targets.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
                  "the word scan reads bytes in little-endian order");
    static constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
    static constexpr std::uint64_t kHighBits = 0x8080808080808080u;

    // The bytes below `n` (at most 0x80). A borrow may flag bytes above the lowest flag.
    static constexpr std::uint64_t bytesBelow(std::uint64_t word, unsigned n) {
        return (word - kEveryByte * n) & ~word & kHighBits;
    }
    static constexpr std::uint64_t bytesEqual(std::uint64_t word, unsigned char c) {
        return bytesBelow(word ^ (kEveryByte * c), 1);
    }
};

#if defined(__SSE2__)
using PlainTextBlock = SixteenBytesBlock;
#else
using PlainTextBlock = WordBlock;
#endif

}  // namespace xml
