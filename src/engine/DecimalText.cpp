/*
 * Converts between decimal text and numbers with the C library. parseDecimal lets isPlainDecimal
 * check the whole text first, because strtod alone would also take leading spaces, hex or a valid
 * prefix. formatDecimal finds its text by trial. Both directions need a C locale whose decimal
 * point is '.'.
 */
#include "engine/DecimalText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lumora::engine {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// [-]digits[.digits] or [-].digits, then an optional exponent: the forms
// strtod reads identically in every locale-free context.
bool isPlainDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point count, so "5." and ".5" pass while "-", "." and empty
    // text fail.
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == text.size();
}

}  // namespace

std::optional<double> parseDecimal(std::string_view text) {
    if (!isPlainDecimal(text)) {
        return std::nullopt;
    }
    // strtod needs a terminating zero, which a string_view need not have.
    const std::string copy(text);
    const double value = std::strtod(copy.c_str(), nullptr);
    // "1e999" is well formed but overflows to infinity, so it is refused here.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string formatDecimal(float value) {
    std::string shortest;
    char buffer[32];
    // Nine significant digits are enough to restore a float. The loop goes on after the first
    // match because more digits can be shorter text: 100 gives "1e+02" at precision 1 but "100" at
    // 3. NaN equals nothing, so it yields an empty string.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value &&
            (shortest.empty() || std::string_view(buffer).size() < shortest.size())) {
            shortest = buffer;
        }
    }
    return shortest;
}

}  // namespace lumora::engine
