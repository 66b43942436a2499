#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dbaccess/ResultTable.h"

// Shared pieces for the table access classes: each class lists its columns
// once (name and record field) and builds its exact statement text from them.
namespace lumora::sql {

template <class Entity>
struct IntColumn {
    const char* name;
    std::int32_t Entity::*field;
};

template <class Entity>
struct TextColumn {
    const char* name;
    std::optional<std::string> Entity::*field;
};

// Plain decimal, with a leading "-" when negative.
inline std::string num(std::int32_t value) {
    return std::to_string(value);
}

// "A = 1" + sep + "B = 2" ... in column order.
template <class Entity>
std::string assignments(const Entity& record, std::span<const IntColumn<Entity>> columns,
                        std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += columns[i].name;
        text += " = ";
        text += num(record.*(columns[i].field));
    }
    return text;
}

template <class Entity>
std::string names(std::span<const IntColumn<Entity>> columns, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += columns[i].name;
    }
    return text;
}

template <class Entity>
std::string values(const Entity& record, std::span<const IntColumn<Entity>> columns,
                   std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += num(record.*(columns[i].field));
    }
    return text;
}

// One record per row, each field from the column of the same name. Integer
// fields take the integer; a text field stays empty for NULL.
template <class Entity>
std::vector<Entity> records(const std::optional<ResultTable>& table,
                            std::span<const IntColumn<Entity>> ints,
                            std::span<const TextColumn<Entity>> texts = {}) {
    std::vector<Entity> list;
    if (!table) {
        return list;
    }
    list.reserve(table->rows.size());
    for (const ResultRow& row : table->rows) {
        Entity& record = list.emplace_back();
        for (const auto& column : ints) {
            if (const auto* value = std::get_if<std::int32_t>(&row[column.name])) {
                record.*(column.field) = *value;
            }
        }
        for (const auto& column : texts) {
            if (const auto* value = std::get_if<std::string>(&row[column.name])) {
                record.*(column.field) = *value;
            }
        }
    }
    return list;
}

}  // namespace lumora::sql
