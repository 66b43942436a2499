#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora::engine {

// Decimal numbers in text files and scripts, read and written the same way on
// every standard library (some lack floating-point from_chars/to_chars).

// The whole text as a finite number in plain or exponent notation ("0.25",
// "-3", "1e-3"); nullopt for anything else: spaces, a leading '+', hex, inf,
// nan, trailing characters.
std::optional<double> parseDecimal(std::string_view text);

// The shortest text that reads back as exactly the same float.
std::string formatDecimal(float value);

}  // namespace lumora::engine
