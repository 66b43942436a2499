#include "CommandLine.h"

#include <charconv>

namespace lumora::app {

std::string ArgumentReader::value(const std::string& option) {
    if (empty()) {
        throw UsageError{option + " needs a value"};
    }
    return take();
}

std::optional<long long> parseInteger(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace lumora::app
