// Reads a fuzz input from the front, one small decision at a time. Past the end every read gives
// zero, so any input, the empty one included, is a complete program for a harness.
#ifndef CORVANE_FUZZ_BYTE_READER_H
#define CORVANE_FUZZ_BYTE_READER_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace corvane_fuzz {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Exhausted() const { return m_pos >= m_size; }

    std::uint8_t U8() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(U8() | (U8() << 8)); }
    std::uint32_t U32() {
        return static_cast<std::uint32_t>(U16()) | (static_cast<std::uint32_t>(U16()) << 16);
    }
    bool Bool() { return (U8() & 1) != 0; }
    // A number below n (n at least 1).
    unsigned Pick(unsigned n) { return n <= 256 ? U8() % n : U16() % n; }

    // An int that favours the values the library compares with: small codes, their neighbours,
    // negative values and the extremes.
    int Code() {
        const std::uint8_t selector = U8();
        if (selector < 200) return static_cast<int>(selector % 100) - 2;
        if (selector < 230) return static_cast<int>(U8()) - 128;
        static const int kExtremes[] = {std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max(),
                                        -1000000,
                                        1000000,
                                        255,
                                        256};
        if (selector < 250) return kExtremes[selector % 6];
        return static_cast<int>(U32());
    }

    // A double that favours the library's sentinels and caps, non-finite values and raw bits.
    double Number() {
        static const double kSpecial[] = {
            0.0,
            -0.0,
            1.0,
            -1.0,
            0.5,
            2.0,
            5.0,
            -3.0,
            100.0,
            1e-300,
            4.9e-324,
            1e19,
            -1e19,
            1e20,
            -1e20,
            2e20,
            -2e20,
            1e12,
            999999999999.99,
            999999999999.98,
            1e308,
            -1e308,
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(),
            -std::numeric_limits<double>::quiet_NaN(),
        };
        const std::size_t count = sizeof(kSpecial) / sizeof(kSpecial[0]);
        const std::uint8_t selector = U8();
        if (selector < 2 * count) return kSpecial[selector % count];
        if (selector < 240) return static_cast<double>(static_cast<std::int16_t>(U16())) / 16.0;
        const std::uint64_t bits =
            static_cast<std::uint64_t>(U32()) | (static_cast<std::uint64_t>(U32()) << 32);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // A short text that may hold NUL characters.
    std::string Text(std::size_t maxLength) {
        const std::size_t length = Pick(static_cast<unsigned>(maxLength + 1));
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint8_t c = U8();
            text.push_back(c % 5 == 0 ? '\0' : static_cast<char>('a' + c % 26));
        }
        return text;
    }

    // A result selection (analysis code, result code): often one of the pairs the library
    // treats specially, else any two codes.
    void Selection(int& analysisCode, int& resultCode) {
        static const int kPairs[][2] = {
            {0, 0},  {0, 1},  {0, 2},  {1, 25}, {2, 23}, {3, 25}, {1, 77}, {2, 65}, {5, 5},
            {5, 9},  {5, 13}, {1, 28}, {2, 26}, {1, 45}, {1, 46}, {2, 43}, {2, 44}, {1, 49},
            {2, 47}, {1, 3},  {3, 18}, {1, 68}, {6, 1},  {4, 0},  {7, 2},  {8, 9},
        };
        const std::uint8_t selector = U8();
        const std::size_t count = sizeof(kPairs) / sizeof(kPairs[0]);
        if (selector < 2 * count) {
            analysisCode = kPairs[selector % count][0];
            resultCode = kPairs[selector % count][1];
        } else {
            analysisCode = Code();
            resultCode = Code();
        }
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

}  // namespace corvane_fuzz

#endif
