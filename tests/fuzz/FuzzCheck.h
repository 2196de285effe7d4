// Invariant checks of the fuzz harnesses: a broken invariant prints what broke and aborts, so
// libFuzzer records the input as a crash.
#ifndef CORVANE_FUZZ_CHECK_H
#define CORVANE_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>

#define CORVANE_FUZZ_CHECK(condition, ...)                                                \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "broken invariant at %s:%d: %s\n  ", __FILE__, __LINE__, \
                         #condition);                                                     \
            std::fprintf(stderr, __VA_ARGS__);                                            \
            std::fprintf(stderr, "\n");                                                   \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)

#endif
