#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumora {

// One column value as SQLite stored it; monostate is NULL.
using DbValue =
    std::variant<std::monostate, std::int32_t, double, std::string, std::vector<std::uint8_t>>;

class ResultRow {
  public:
    ResultRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<DbValue> values);

    // The value of the named column (exact, case-sensitive match); NULL when
    // the result has no such column.
    const DbValue& operator[](std::string_view column) const;

  private:
    std::shared_ptr<const std::vector<std::string>> _columns;
    std::vector<DbValue> _values;
};

struct ResultTable {
    std::shared_ptr<const std::vector<std::string>> columns;
    std::vector<ResultRow> rows;
};

}  // namespace lumora
