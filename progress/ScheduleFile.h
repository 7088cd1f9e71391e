#pragma once
// The repetition schedules beside the results file ("schedule.tsv" in the
// learner's data folder): what is due when, in a text a person and the next
// version can read. The results file stays the record of what happened; this
// file is rebuilt from it at every look, so losing it loses nothing.
// The format is described in docs/results-file.md.

#include "Progress.h"

#include <filesystem>
#include <string>
#include <vector>

namespace brelvox::progress {

inline constexpr std::string_view kScheduleFileName = "schedule.tsv";

std::string formatSchedule(const std::vector<ItemState>& items);
// The items of a schedule text; lines that cannot be read are skipped.
std::vector<ItemState> parseSchedule(std::string_view text);

// Replaces the file whole: written beside it, flushed to the disk, renamed
// over it, so a crash or a kill leaves the old file or the new one. False
// when it could not be written (the old file is then left as it was).
bool writeScheduleFile(const std::filesystem::path& file, const std::vector<ItemState>& items);
std::vector<ItemState> readScheduleFile(const std::filesystem::path& file);

} // namespace brelvox::progress
