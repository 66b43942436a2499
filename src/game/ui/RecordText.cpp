/*
 * Words personal bests for the player: a caption and a figure with its unit for each record type,
 * a date line, and one joined line of new bests. The joined line is built from recordCaption and
 * recordValueText, so a change to either wording shows there too.
 */
#include "ui/RecordText.h"

#include <cstdio>

namespace lumora::game::ui {

std::string recordCaption(RECORD_TYPE type) {
    switch (type) {
        case RECORD_TYPE::MAX_GET_MEDAL:
            return "最大獲得枚数";
        case RECORD_TYPE::MAX_COMBO:
            return "最大連チャン";
        case RECORD_TYPE::MAX_HAMARI:
            return "最大ハマリ";
        case RECORD_TYPE::MAX_SETTEI:
            return "最高設定";
        case RECORD_TYPE::FASTEST_BONUS:
            return "最速初当たり";
        case RECORD_TYPE::NONE:
            break;
    }
    return {};
}

std::string recordValueText(RECORD_TYPE type, int value) {
    const std::string figure = std::to_string(value);
    switch (type) {
        case RECORD_TYPE::MAX_GET_MEDAL:
            return "+" + figure + "枚";
        case RECORD_TYPE::MAX_COMBO:
            return figure + "回";
        case RECORD_TYPE::MAX_HAMARI:
        case RECORD_TYPE::FASTEST_BONUS:
            return figure + "G";
        case RECORD_TYPE::MAX_SETTEI:
            return "設定" + figure;
        case RECORD_TYPE::NONE:
            break;
    }
    // NONE has no unit, so the bare figure is returned.
    return figure;
}

std::string recordDateText(const DPersonalRecordEntity& record) {
    // A year of 0 or below stands for an unknown date, and the play number is then left out as
    // well.
    if (record.RecordYear <= 0) {
        return "日付の記録なし";
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d/%02d/%02d  No.%d", record.RecordYear, record.RecordMonth,
                  record.RecordDay, record.PlayNo);
    return text;
}

std::string newRecordsText(std::span<const records::NewRecord> newRecords) {
    constexpr std::size_t kWithFigures = 2;
    std::string text;
    for (const records::NewRecord& record : newRecords) {
        if (newRecords.size() <= kWithFigures) {
            text += (text.empty() ? "" : "　") + recordCaption(record.type) + " " +
                    recordValueText(record.type, record.value);
        } else {
            text += (text.empty() ? "" : "・") + recordCaption(record.type);
        }
    }
    return text;
}

}  // namespace lumora::game::ui
