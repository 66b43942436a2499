/*
 * Finds a row's value by searching the column names for its position.
 */
#include "dbaccess/ResultTable.h"

#include <algorithm>
#include <utility>

namespace lumora {

ResultRow::ResultRow(std::shared_ptr<const std::vector<std::string>> columns,
                     std::vector<DbValue> values)
    : _columns(std::move(columns)), _values(std::move(values)) {}

const DbValue& ResultRow::operator[](std::string_view column) const {
    // Static because the operator returns a reference, which must stay valid after the call; a
    // default DbValue holds monostate.
    static const DbValue null;
    const auto it = std::find(_columns->begin(), _columns->end(), column);
    if (it == _columns->end()) {
        return null;
    }
    return _values[static_cast<std::size_t>(it - _columns->begin())];
}

}  // namespace lumora
