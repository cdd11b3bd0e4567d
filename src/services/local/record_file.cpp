/*
 * Appends timed JSON records to a file and moves the file aside before it would outgrow `largest`.
 * Without a data folder `path_` stays empty and `append` does nothing.
 */
#include "services/local/record_file.h"

#include <cerrno>
#include <fstream>

#include "engine/platform/device.h"
#include "engine/platform/files.h"

namespace kerb {

RecordFile::RecordFile(std::string_view name) {
    if (!app::dataFolder().empty()) path_ = app::dataFolder() / name;
}

namespace {

/// One line of JSON, its fields in the order given.
std::string inOrder(const RecordFields& fields) {
    std::string line = "{";
    for (const auto& [key, value] : fields) {
        // Each field is turned into an object of its own and loses its braces, which keeps the
        // caller's order: {"a":1} adds "a":1 to the line.
        const std::string field = toJson({{key, value}});
        if (line.size() > 1) line += ',';
        line += std::string_view(field).substr(1, field.size() - 2);
    }
    return line + '}';
}

}  // namespace

void RecordFile::append(RecordFields record) {
    if (path_.empty()) return;
    record.emplace_back("time", timestamp());
    const std::string line = inOrder(record) + '\n';

    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    const auto size = std::filesystem::file_size(path_, error);
    // A file that does not exist yet sets `error` and is not moved. At 262,000 bytes a line of 200
    // would pass the limit of 262,144, so the file is renamed first, replacing an older ".1".
    if (!error && size + line.size() > largest) std::filesystem::rename(path_, path_.string() + ".1", error);

    // Cleared so that an earlier failure elsewhere is not taken for this one. If the stream fails
    // without setting it, EIO is reported.
    errno = 0;
    const bool written = bool(std::ofstream(path_, std::ios::app) << line << std::flush);
    noteWrite(path_, written ? std::error_code() : std::error_code(errno ? errno : EIO, std::generic_category()));
}

std::string timestamp() {
    using namespace std::chrono;
    const auto now = floor<std::chrono::seconds>(device().utcNow());
    const year_month_day date(floor<days>(now));
    const hh_mm_ss clock(now - floor<days>(now));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace kerb
