#pragma once

#include <functional>
#include <vector>

#include "engine/platform/json_object.h"

namespace kerb {

using EventParameters = std::vector<std::pair<std::string, JsonValue>>;

/// Analytics, remote values, crash reports and push messages. Any thread may start things here.
class AppServices {
public:
    enum class Readiness { Available, Unavailable, Cancelled, Faulted };
    enum class FetchStatus { Success, Failure, Pending };

    virtual ~AppServices() = default;

    /// `done` runs on a worker thread.
    virtual void checkDependencies(std::function<void(Readiness, const std::string& error)> done) = 0;
    virtual void enableCrashReports(bool uncaughtIsFatal) = 0;
    /// The parameters go out in the order given.
    virtual void logEvent(const std::string& name, const EventParameters& parameters = {}) = 0;

    // These two call back on the main thread.
    virtual void fetch(int cacheSeconds, std::function<void(FetchStatus)> done) = 0;
    virtual void activate(std::function<void()> done) = 0;
    virtual std::string lastFetchTime() const = 0;
    /// 0 for a missing key, NaN for one that holds no number.
    virtual double remoteNumber(std::string_view key) const = 0;
    virtual bool remoteFlag(std::string_view key) const = 0;

    using PushListener = std::function<void(const std::string&)>;
    virtual void listenForPush(PushListener token, PushListener message) = 0;
};

}  // namespace kerb
