// The vector intrinsics the floors' kernels use, as far as the build's target offers them.
// CORVANE_BENCH_SSE2 says whether SSE2 is there; __AVX2__ and __AVX512F__ say the rest.
#ifndef CORVANE_BENCH_VECTOR_INTRINSICS_H
#define CORVANE_BENCH_VECTOR_INTRINSICS_H

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#define CORVANE_BENCH_SSE2 1
#else
#define CORVANE_BENCH_SSE2 0
#endif

#if defined(__AVX2__) || defined(__AVX512F__)
#include <immintrin.h>
#endif

// For a function that only prefetches: GCC counts one it has not inlined as a function without
// effects and drops its calls.
// And for a rare path kept out of a loop's body.
#if defined(_MSC_VER)
#define CORVANE_BENCH_ALWAYS_INLINE __forceinline
#define CORVANE_BENCH_NOINLINE __declspec(noinline)
#else
#define CORVANE_BENCH_ALWAYS_INLINE inline __attribute__((always_inline))
#define CORVANE_BENCH_NOINLINE __attribute__((noinline))
#endif

// GCC 12's AVX-512 intrinsics pass an undefined register as the unused merge source, which its
// own uninitialised-use warnings then report wherever they are inlined (fixed in GCC 13).
#if defined(__AVX512F__) && defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#endif
