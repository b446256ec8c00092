// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/numeric_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace vexlorn {
namespace {

bool IsIgnoredBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    return value < base ? value : -1;
}

// "&H..." or "&O...": the digits that follow, as a 16-bit two's-complement number when they
// fit in 16 bits, as a 32-bit one when they fit in 32 bits, and as their plain value beyond.
double PrefixedValue(std::string_view digits, int base) {
    std::uint64_t exact = 0;
    double plain = 0;
    bool fitsExactly = true;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            break;
        plain = plain * base + digit;
        if (exact > (std::numeric_limits<std::uint64_t>::max() >> 4))
            fitsExactly = false;
        exact = exact * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    if (fitsExactly && exact <= 0xFFFFu)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(exact));
    if (fitsExactly && exact <= 0xFFFFFFFFu)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(exact));
    return plain;
}

// When a decimal number is beyond a double's range, tell an overflow (infinity) from an
// underflow (zero) by the position of its first significant digit.
double OutOfRangeValue(std::string_view mantissa, long long exponent) {
    long long firstDigitPower = 0;
    const auto point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const auto significant = whole.find_first_not_of('0');
    if (significant != std::string_view::npos) {
        firstDigitPower = static_cast<long long>(whole.size() - significant);
    } else if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        const auto first = fraction.find_first_not_of('0');
        if (first == std::string_view::npos)
            return 0;
        firstDigitPower = -static_cast<long long>(first);
    } else {
        return 0;
    }
    return firstDigitPower + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

double DecimalValue(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    const std::string_view mantissa = text.substr(start, i - start);

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                exponent = std::min(exponent * 10 + (text[j] - '0'), 1'000'000'000LL);
                ++j;
            }
            if (negativeExponent)
                exponent = -exponent;
            i = j;
        }
    }

    const std::string_view number = text.substr(start, i - start);
    double value = 0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    const bool outOfRange = error == std::errc::result_out_of_range;
#else
    // A C++ library that converts no floating-point text (emscripten's libc++): strtod reads the same
    // digits the same way in the "C" locale, the only one that a WebAssembly program has.
    const std::string copy(number);
    errno = 0;
    value = std::strtod(copy.c_str(), nullptr);
    const bool outOfRange = errno == ERANGE;
#endif
    if (outOfRange)
        value = OutOfRangeValue(mantissa, exponent);
    return negative ? -value : value;
}

template <typename Int> Int RoundToWidth(double value) {
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value); // the default rounding mode: half to even
    const double lowest = std::numeric_limits<Int>::min();
    const double highest = std::numeric_limits<Int>::max();
    return static_cast<Int>(std::clamp(rounded, lowest, highest));
}

} // namespace

double NumericValue(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(cleaned),
                 [](char c) { return !IsIgnoredBlank(c); });

    const std::string_view number = cleaned;
    if (number.size() >= 2 && number[0] == '&') {
        if (number[1] == 'H' || number[1] == 'h')
            return PrefixedValue(number.substr(2), 16);
        if (number[1] == 'O' || number[1] == 'o')
            return PrefixedValue(number.substr(2), 8);
    }
    return DecimalValue(number);
}

ClampedText ClampText(std::string_view text, std::int32_t limit) {
    // A text in range, the usual case, is read once and stays as it is.
    const double value = NumericValue(text);
    if (value > static_cast<double>(limit))
        return {std::to_string(limit), static_cast<double>(limit)};
    if (value < 0)
        return {"0", 0};
    return {std::nullopt, value};
}

std::uint8_t RoundToByte(double value) {
    return RoundToWidth<std::uint8_t>(value);
}
std::int16_t RoundToInt16(double value) {
    return RoundToWidth<std::int16_t>(value);
}
std::int32_t RoundToInt32(double value) {
    return RoundToWidth<std::int32_t>(value);
}

std::int32_t DecodeExperience(std::uint16_t low, std::uint8_t high) {
    // The low part is unsigned: 0x9C40 with no high part is 40000, never a negative number.
    return static_cast<std::int32_t>((std::uint32_t{high} << 16) | low);
}

} // namespace vexlorn
