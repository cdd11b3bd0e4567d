/*
 * Serves analytics and remote values from local files. Events are appended to a record file;
 * remote values come from a file in the data folder or, without one, from the shipped set. Results
 * are posted to the main-thread queue, so callers hear back after their call has returned. Fetched
 * values take effect in two steps: fetch fills fetched_ and activate copies it to active_, the
 * only set that lookups read.
 */
#include <thread>

#include "engine/core/numbers.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "services/local/local_services.h"
#include "services/local/record_file.h"

namespace kerb {
namespace {

// An override file replaces this set as a whole: a key it leaves out counts as missing and does
// not fall back to the value here.
constexpr char shippedValues[] = R"({
    "Min_Ads_Interval": 90,
    "Forced_Ads_Interval": 180,
    "OpenWorld_Rewarded_Car": 5,
    "show_open_ad_admob": false,
    "show_adaptive_banner_ad_admob": false,
    "show_mrec_ad_admob": false,
    "send_custom_iap_event": false
})";

std::optional<JsonObject> readRemoteValues() {
    if (serviceFailures().fetch) return {};
    const auto file = app::dataFolder() / "remote_config.json";
    std::error_code error;
    // With the error_code form a failed check does not throw; it counts as no file, and the
    // shipped values are used.
    const bool overridden = !app::dataFolder().empty() && std::filesystem::exists(file, error);
    return parseJsonObject(overridden ? readFile(file).value_or("") : shippedValues);
}

class LocalAppServices final : public AppServices {
public:
    void checkDependencies(std::function<void(Readiness, const std::string&)> done) override {
        // On a worker, as a real service would; waiting for it keeps a run repeatable.
        services().mainThread.post(0, [done] { std::jthread([&] { done(Readiness::Available, ""); }); });
    }

    void enableCrashReports(bool) override {}  // faults are in the log already

    void logEvent(const std::string& name, const EventParameters& parameters) override {
        RecordFields record{{"event", name}};
        record.insert(record.end(), parameters.begin(), parameters.end());
        records_.append(std::move(record));
    }

    void fetch(int, std::function<void(FetchStatus)> done) override {
        services().mainThread.post(0, [=, this] {
            fetched_ = readRemoteValues();
            fetchTime_ = timestamp();
            done(fetched_ ? FetchStatus::Success : FetchStatus::Failure);
        });
    }

    void activate(std::function<void()> done) override {
        services().mainThread.post(0, [=, this] {
            // After a failed fetch fetched_ is empty, and the values already active stay in use.
            if (fetched_) active_ = *fetched_;
            done();
        });
    }

    std::string lastFetchTime() const override { return fetchTime_; }

    // Text is parsed, so "2.5" gives 2.5. A true or false matches none of the number or text cases
    // and gives NaN; read those with remoteFlag.
    double remoteNumber(std::string_view key) const override {
        const JsonValue* value = find(key);
        if (!value) return 0;
        if (const auto* whole = std::get_if<long long>(value)) return double(*whole);
        if (const auto* real = std::get_if<double>(value)) return *real;
        const auto* text = std::get_if<std::string>(value);
        return text ? parseFloat(*text).value_or(NAN) : NAN;
    }

    // True for true, the exact text "true", and anything remoteNumber reads as 1, such as the text
    // "1". A NaN never equals 1, so other text is false.
    bool remoteFlag(std::string_view key) const override {
        const JsonValue* value = find(key);
        return value &&
               (*value == JsonValue(true) || *value == JsonValue(std::string("true")) || remoteNumber(key) == 1);
    }

    void listenForPush(PushListener token, PushListener) override {
        services().mainThread.post(0, [token] { token("local"); });  // nobody is there to send a message
    }

private:
    // The pointer leads into active_, so use it before the next activate replaces the contents.
    const JsonValue* find(std::string_view key) const {
        const auto at = active_.find(key);
        return at == active_.end() ? nullptr : &at->second;
    }

    RecordFile records_{"analytics.jsonl"};
    std::optional<JsonObject> fetched_;
    JsonObject active_;
    std::string fetchTime_;
};

}  // namespace

std::shared_ptr<AppServices> makeLocalAppServices() { return std::make_shared<LocalAppServices>(); }

}  // namespace kerb
