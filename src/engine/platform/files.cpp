/*
 * Reads whole files and writes them so that success means the bytes reached the disk and read back
 * the same. Errors are returned rather than thrown, and `noteWrite` turns a run of them into few
 * log lines by remembering which files are failing.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace kerb {
namespace {

constexpr std::uintmax_t largestFile = 16 << 20;  // bytes

std::error_code lastError() { return {errno, std::generic_category()}; }

using Files = std::set<std::filesystem::path>;

std::error_code writeAll(int descriptor, std::string_view content) {
    // A write may take only part of the content, so the rest is offered again. An interrupted call
    // is simply repeated.
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) content.remove_prefix(std::size_t(written));
    }
    return ::fsync(descriptor) == 0 ? std::error_code() : lastError();
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > largestFile) return {};
    std::string content(size, '\0');
    // A file that shrank since it was measured fails here instead of coming back padded with
    // zeros.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::streamsize(size))) return {};
    return content;
}

std::error_code writeFileDurably(const std::filesystem::path& file, std::string_view content) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return lastError();
    // The error is captured before closing, which could overwrite `errno`.
    const std::error_code error = writeAll(descriptor, content);
    ::close(descriptor);
    if (error) return error;
    // `readFile` refuses anything above 16 MiB, so longer content is reported as an I/O error.
    return readFile(file) == content ? std::error_code() : std::make_error_code(std::errc::io_error);
}

void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void noteWrite(const std::filesystem::path& file, std::error_code error, std::string_view loss) {
    Files& failing = runState<Files>();
    if (!error) return void(failing.erase(file));
    // Read before the insertion below, which would make the set non-empty every time.
    const bool said = !failing.empty();
    if (!failing.insert(file).second || said) return;
    const std::string why = fmt::format("cannot write {}: {}", file.string(), error.message());
    loss.empty() ? log::error("{}", why) : log::error("{}: {}", loss, why);
}

}  // namespace kerb
