#pragma once

#include <span>
#include <string>

#include "dbaccess/access/DPersonalRecordAccess.h"
#include "dbaccess/entity/PlayerRecords.h"
#include "main/PersonalRecords.h"

// The personal bests as the history menu and the result screen word them.
namespace lumora::game::ui {

using RECORD_TYPE = DPersonalRecordAccess::RECORD_TYPE;

std::string recordCaption(RECORD_TYPE type);
// The figure with its unit: "+1840枚", "6回", "812G", "設定5", "12G".
std::string recordValueText(RECORD_TYPE type, int value);
// When the play that set it was settled, or that the date is not known (a
// best taken from the lifetime totals of an older save).
std::string recordDateText(const DPersonalRecordEntity& record);
// The result's line of new bests: each with its figure while two fit on the
// line, by name only when there are more (a first play sets them all).
std::string newRecordsText(std::span<const records::NewRecord> newRecords);

}  // namespace lumora::game::ui
