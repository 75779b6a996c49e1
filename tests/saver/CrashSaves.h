#pragma once

// The records the crash test's saver writes: every record of save N holds N, so a file whose
// records disagree holds parts of two saves. The names are long enough that one save spans
// several pages of the file.

#include <string>

namespace crashsaves {

/// The record that names the save the file holds.
inline constexpr const char* SaveKey = "Save";
/// How many records each save rewrites besides SaveKey.
inline constexpr int RecordCount = 64;

inline std::string RecordKey(int index) {
    return "CrashRecord-" + std::string(64, 'x') + "-" + std::to_string(index);
}

}  // namespace crashsaves
