#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "dbaccess/ResultTable.h"

namespace lumora {

// Reads the "cnt" column of an existence query: true when its first row
// counts more than zero; false for zero or no row.
inline bool countAboveZero(const std::optional<ResultTable>& table) {
    if (!table || table->rows.empty()) {
        return false;
    }
    const auto* count = std::get_if<std::int32_t>(&table->rows.front()["cnt"]);
    return count && *count > 0;
}

}  // namespace lumora
