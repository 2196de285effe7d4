// The streaming floor's kernels: every byte of the spans read once, in order, with the widest
// loads of the build's instruction set, four accumulators each; a digest of the bytes keeps the
// compiler from leaving any load out. The benchmark times them all on each input and keeps the
// fastest as the floor.
#include <cstdint>
#include <cstring>

#include "Floors.h"

#include "VectorIntrinsics.h"

namespace corvane_bench {

namespace {

// Adds the bytes before the first `alignment` boundary (or all of them) one at a time.
std::uint64_t AlignStart(const unsigned char*& bytes, std::size_t& left, std::size_t alignment) {
    // The caller's pointer and count both advance by reference, so its main loop resumes at the
    // boundary. With alignment 16, an address 5 past a boundary takes 11 steps; a span of only 7
    // bytes there is used up and leaves left at 0.
    std::uint64_t sum = 0;
    while (left > 0 && reinterpret_cast<std::uintptr_t>(bytes) % alignment != 0) {
        sum += *bytes++;
        --left;
    }
    return sum;
}

std::uint64_t AddBytes(const unsigned char* bytes, std::size_t left) {
    // Also takes the remainder after a main loop; left is a copy, so its wrap below zero on the
    // last test is harmless.
    std::uint64_t sum = 0;
    while (left-- > 0) sum += *bytes++;
    return sum;
}

// Needs no particular alignment and no vector instructions, so it is built on every target. A span
// of 100 bytes takes three rounds of 32 and leaves 4 bytes to AddBytes. Sums wrap modulo 2^64,
// which is well defined for unsigned integers.
std::uint64_t StreamWords(const ByteSpan* spans, int count) {
    std::uint64_t acc[4] = {0, 0, 0, 0};
    std::uint64_t tail = 0;
    for (int s = 0; s < count; ++s) {
        const unsigned char* bytes = static_cast<const unsigned char*>(spans[s].data);
        std::size_t left = spans[s].bytes;
        for (; left >= 32; left -= 32, bytes += 32) {
            // Each word of a round goes to its own sum, so the four additions do not wait on one
            // another.
            for (int a = 0; a < 4; ++a) {
                std::uint64_t word;
                // memcpy reads a word from any address without breaking alignment or aliasing
                // rules.
                std::memcpy(&word, bytes + 8 * a, sizeof word);
                acc[a] += word;
            }
        }
        tail += AddBytes(bytes, left);
    }
    return acc[0] + acc[1] + acc[2] + acc[3] + tail;
}

#if CORVANE_BENCH_SSE2

std::uint64_t StreamSse2(const ByteSpan* spans, int count) {
    __m128i acc[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(),
                      _mm_setzero_si128()};
    std::uint64_t tail = 0;
    for (int s = 0; s < count; ++s) {
        const unsigned char* bytes = static_cast<const unsigned char*>(spans[s].data);
        std::size_t left = spans[s].bytes;
        // _mm_load_si128 faults on an address that is not a multiple of 16, so the leading bytes
        // must go first. They are added singly, not as parts of words, so the digest depends on
        // where a span starts and can differ between kernels for the same data.
        tail += AlignStart(bytes, left, 16);
        const __m128i* v = reinterpret_cast<const __m128i*>(bytes);
        for (; left >= 64; left -= 64, v += 4) {
            acc[0] = _mm_add_epi64(acc[0], _mm_load_si128(v));
            acc[1] = _mm_add_epi64(acc[1], _mm_load_si128(v + 1));
            acc[2] = _mm_add_epi64(acc[2], _mm_load_si128(v + 2));
            acc[3] = _mm_add_epi64(acc[3], _mm_load_si128(v + 3));
        }
        // v has stopped at the first unread byte, with at most 63 bytes left.
        tail += AddBytes(reinterpret_cast<const unsigned char*>(v), left);
    }
    const __m128i sum = _mm_add_epi64(_mm_add_epi64(acc[0], acc[1]), _mm_add_epi64(acc[2], acc[3]));
    std::uint64_t lanes[2];
    // The unaligned store is needed because lanes is only sure to have the alignment of a 64-bit
    // integer.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), sum);
    return lanes[0] + lanes[1] + tail;
}

#endif

#if defined(__AVX2__)

std::uint64_t StreamAvx2(const ByteSpan* spans, int count) {
    __m256i acc[4] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(),
                      _mm256_setzero_si256()};
    std::uint64_t tail = 0;
    for (int s = 0; s < count; ++s) {
        const unsigned char* bytes = static_cast<const unsigned char*>(spans[s].data);
        std::size_t left = spans[s].bytes;
        // For 1000 bytes starting 8 past a 32-byte boundary, this takes 24, the loop takes seven
        // rounds of 128 (896), and the last 80 go to AddBytes.
        tail += AlignStart(bytes, left, 32);
        const __m256i* v = reinterpret_cast<const __m256i*>(bytes);
        for (; left >= 128; left -= 128, v += 4) {
            acc[0] = _mm256_add_epi64(acc[0], _mm256_load_si256(v));
            acc[1] = _mm256_add_epi64(acc[1], _mm256_load_si256(v + 1));
            acc[2] = _mm256_add_epi64(acc[2], _mm256_load_si256(v + 2));
            acc[3] = _mm256_add_epi64(acc[3], _mm256_load_si256(v + 3));
        }
        tail += AddBytes(reinterpret_cast<const unsigned char*>(v), left);
    }
    const __m256i sum =
        _mm256_add_epi64(_mm256_add_epi64(acc[0], acc[1]), _mm256_add_epi64(acc[2], acc[3]));
    std::uint64_t lanes[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes), sum);
    return lanes[0] + lanes[1] + lanes[2] + lanes[3] + tail;
}

#endif

#if defined(__AVX512F__)

std::uint64_t StreamAvx512(const ByteSpan* spans, int count) {
    __m512i acc[4] = {_mm512_setzero_si512(), _mm512_setzero_si512(), _mm512_setzero_si512(),
                      _mm512_setzero_si512()};
    std::uint64_t tail = 0;
    for (int s = 0; s < count; ++s) {
        const unsigned char* bytes = static_cast<const unsigned char*>(spans[s].data);
        std::size_t left = spans[s].bytes;
        // Up to 63 bytes here and 255 after the loop are read singly, so short spans may never
        // reach a vector load.
        tail += AlignStart(bytes, left, 64);
        const __m512i* v = reinterpret_cast<const __m512i*>(bytes);
        for (; left >= 256; left -= 256, v += 4) {
            acc[0] = _mm512_add_epi64(acc[0], _mm512_load_si512(v));
            acc[1] = _mm512_add_epi64(acc[1], _mm512_load_si512(v + 1));
            acc[2] = _mm512_add_epi64(acc[2], _mm512_load_si512(v + 2));
            acc[3] = _mm512_add_epi64(acc[3], _mm512_load_si512(v + 3));
        }
        tail += AddBytes(reinterpret_cast<const unsigned char*>(v), left);
    }
    const __m512i sum =
        _mm512_add_epi64(_mm512_add_epi64(acc[0], acc[1]), _mm512_add_epi64(acc[2], acc[3]));
    // The reduction returns a signed value; converting it before adding tail keeps the wrapping
    // unsigned.
    return std::uint64_t(_mm512_reduce_add_epi64(sum)) + tail;
}

#endif

// Each entry's condition must match the one around its function, or the name is undeclared. The
// first entry has no condition, so the table is never empty.
const StreamKernel kStreamKernels[] = {
    {"8-byte words", StreamWords},
#if CORVANE_BENCH_SSE2
    {"SSE2 16-byte loads", StreamSse2},
#endif
#if defined(__AVX2__)
    {"AVX2 32-byte loads", StreamAvx2},
#endif
#if defined(__AVX512F__)
    {"AVX-512 64-byte loads", StreamAvx512},
#endif
};

}  // namespace

std::vector<StreamKernel> StreamKernels() {
    // The caller gets its own copy of the table, in order of increasing load width.
    return std::vector<StreamKernel>(std::begin(kStreamKernels), std::end(kStreamKernels));
}

}  // namespace corvane_bench
