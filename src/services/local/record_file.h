#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/json_object.h"

namespace kerb {

/// The fields of a record, in the order in which they are written.
using RecordFields = std::vector<std::pair<std::string, JsonValue>>;

/// A file in the data folder with one timed JSON record a line. When full it becomes "<name>.1" and starts again.
class RecordFile {
public:
    static constexpr std::uintmax_t largest = 256 << 10;  // bytes

    explicit RecordFile(std::string_view name);

    /// A file that cannot be written is mentioned in the log, but not at every record.
    void append(RecordFields record);

private:
    std::filesystem::path path_;
};

/// The device's time, as 2025-06-02T10:00:00Z.
std::string timestamp();

}  // namespace kerb
