// What must hold in every scene, whoever wrote it. `benchmark soak` does the same at length.
#include <cfloat>
#include <climits>

#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/scene/find.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

class EveryScene : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void visit(float monkeySeconds) { play(fmt::format("scene {}\nwait 1\nmonkey {}", GetParam(), monkeySeconds)); }

    void relaunchWith(const JsonObject& values) {
        game.restart();
        prefs::removeAll();
        for (const auto& [key, value] : values) preferenceStore().set(key, value);
        game.restart();
    }
};

TEST_P(EveryScene, StandsAMonkeyAndDoesTheSameAgainFromTheSameSeed) {
    const auto outcome = [&] {
        game.device = {};
        relaunchWith({});
        visit(15);
        std::string state;
        walkScene(Search::Active, [&](const Object& object) {
            state += fmt::format("{} {} {} {}\n", object.name, object.position().x, object.position().y,
                                 object.position().z);
        });
        return state;
    };
    const std::string first = outcome();
    EXPECT_TRUE(outcome() == first);
}

TEST_P(EveryScene, PlaysWhateverTheStoreHolds) {
    // The keys that the scene reads or writes. Each value below may take it down other paths, to other keys,
    // and the values after it try those too.
    std::set<std::string> keys;
    const auto gatherKeys = [&] { preferenceStore().onLookUp = [&](std::string_view key) { keys.emplace(key); }; };
    gatherKeys();
    visit(3);

    // Each is extreme for the keys of its own type, and of the wrong type for the rest. The texts look like
    // numbers, times and colours to a reader that parses them.
    const JsonValue extremes[] = {static_cast<long long>(INT_MAX),
                                  static_cast<long long>(INT_MIN),
                                  -1LL,
                                  77LL,
                                  LLONG_MAX,
                                  double(FLT_MAX),
                                  double(-FLT_MAX),
                                  1e300,
                                  -0.0,
                                  true,
                                  JsonValue{},
                                  std::string(),
                                  std::string("NaN"),
                                  std::string("-inf"),
                                  std::string("1e999"),
                                  std::string(3000, '9'),
                                  std::string("-9223372036854775808"),
                                  std::string("9999-12-31T23:59:59.9999999-23:59"),
                                  std::string("AP///3////9/////f////38=")};  // a colour of NaNs
    for (const JsonValue& extreme : extremes) {
        JsonObject values;
        for (const std::string& key : keys) values[key] = extreme;
        SCOPED_TRACE(toJson({{"every key", extreme}}).substr(0, 40));
        relaunchWith(values);
        gatherKeys();
        EXPECT_NO_THROW(visit(3));
    }
    preferenceStore().onLookUp = nullptr;
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(allScenes()), [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace kerb
