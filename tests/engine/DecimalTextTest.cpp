/*
 * Checks the two directions of decimal text: parseDecimal gives a double or no value, and
 * formatDecimal writes a float. The last test feeds one into the other to prove that no float in
 * its list changes on the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/DecimalText.h"

namespace lumora::engine {
namespace {

TEST(DecimalTextTest, ReadsOnlyWholePlainDecimals) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // The rejected rows cover empty text, surrounding spaces, trailing characters, hexadecimal,
    // words, unfinished numbers and overflow: 1e999 exceeds the double range and gives no value
    // instead of infinity.
    const Case cases[] = {
        {"0.25", 0.25},
        {"-3", -3.0},
        {"1e-3", 0.001},
        {".5", 0.5},
        {"2.", 2.0},
        {"7E+2", 700.0},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0.5x", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e999", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseDecimal(c.text), c.value) << '"' << c.text << '"';
    }
}

// Written values read back exactly, in the shortest form, so a preferences
// file does not drift and stays readable.
TEST(DecimalTextTest, WritesTheShortestTextThatReadsBackExactly) {
    EXPECT_EQ(formatDecimal(0.25f), "0.25");
    EXPECT_EQ(formatDecimal(10.0f), "10");
    EXPECT_EQ(formatDecimal(0.1f), "0.1");
    EXPECT_EQ(formatDecimal(-1.5f), "-1.5");
    for (const float value : {0.1f, 1.0f / 3.0f, 0.7f, 123456.789f, 1e-7f, 0.99999994f}) {
        // The text is parsed as a double, so the result is narrowed to float before it is compared
        // with the original.
        const auto back = parseDecimal(formatDecimal(value));
        ASSERT_TRUE(back.has_value()) << formatDecimal(value);
        EXPECT_EQ(static_cast<float>(*back), value) << formatDecimal(value);
    }
}

}  // namespace
}  // namespace lumora::engine
