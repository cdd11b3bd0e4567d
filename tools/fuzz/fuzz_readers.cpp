// One reader, named by FUZZED_READER, takes the whole input as its text. Besides standing anything,
// a reader must give back what it accepted once that has been written out again.
#include <fstream>

#include "engine/core/run_state.h"
#include "engine/engine.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "playtest/scratch_folder.h"
#include "playtest/simulated_device.h"
#include "services/local/local_services.h"
#include "shell/stored_time.h"
#include "vehicle/saved_tuning.h"

namespace kerb {
namespace {

// Unlike `assert`, this still stops the process in a build with NDEBUG, so the fuzzer sees a
// failed rule as a crash.
void require(bool holds) {
    if (!holds) std::abort();
}

void readPreferences(const std::string& text) {
    const auto values = parseJsonObject(text);
    if (!values) return;
    require(parseJsonObject(toJson(*values, JsonLayout::Indented)) == values);
    for (const auto& [key, value] : *values) {
        preferenceStore().set(key, value);
        prefs::getInt(key), prefs::getString(key);
        // Values of other kinds are read as floats too, and a number beyond a float's range, such
        // as 1e300, must not come back as infinity.
        require(std::isfinite(prefs::getFloat(key)));
    }
}

void readRemoteValues(const std::string& text) {
    static const ScratchFolder folder;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // engine and the services are built.
    std::ofstream(folder.path() / "remote_config.json") << text;
    SimulatedDevice device;
    const Engine engine(device, {.dataFolder = folder.path()});

    const auto app = makeLocalAppServices();
    // The callback holds `app` by reference, so it has to run before this function returns.
    app->fetch(0, [&](AppServices::FetchStatus) { app->activate([] {}); });
    services().mainThread.run(0);
    for (const char* key : {"key", "Min_Ads_Interval"}) app->remoteNumber(key), app->remoteFlag(key);
}

void readPackedTime(const std::string& text) {
    if (const auto moment = parsePacked(text)) require(parsePacked(packedText(*moment)) == moment);
}

void readIsoTime(const std::string& text) {
    constexpr std::chrono::seconds utc{0};
    // The first parse is given one hour, while the writing and the second parse are given zero.
    // The moment itself must survive the change.
    if (const auto moment = parseIso(text, std::chrono::hours(1)))
        require(parseIso(isoText(*moment, utc), utc) == moment);
}

void readColour(const std::string& text) {
    prefs::setString("colour", text);
    const auto colour = prefs::getColour("colour");
    if (!colour) return;
    // This replaces the fuzzed text under the same key, so the next read sees what `setColour`
    // wrote.
    prefs::setColour("colour", *colour);
    require(prefs::getColour("colour") == colour);
}

using Reader = void (*)(const std::string& text);

/// The one that this program was built for.
Reader fuzzedReader() {
    using Named = std::pair<std::string_view, Reader>;
    constexpr Named readers[] = {{"preferences", readPreferences},
                                 {"remote_config", readRemoteValues},
                                 {"packed_time", readPackedTime},
                                 {"iso_time", readIsoTime},
                                 {"colour", readColour}};
    const auto chosen = std::ranges::find(readers, std::string_view(FUZZED_READER), &Named::first);
    // A name that is not in the table gives the end iterator, which must not be dereferenced
    // below.
    require(chosen != std::end(readers));
    return chosen->second;
}

}  // namespace
}  // namespace kerb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Chosen at the first input and kept for the life of the process.
    static const kerb::Reader reader = kerb::fuzzedReader();
    // Copied by length, so zero bytes inside the input reach the reader too.
    reader(std::string(data, data + size));
    kerb::endRun();
    return 0;
}
