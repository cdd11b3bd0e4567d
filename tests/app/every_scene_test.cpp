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
    std::set<std::string> keys;
    preferenceStore().onLookUp = [&](std::string_view key) { keys.emplace(key); };
    visit(3);
    preferenceStore().onLookUp = nullptr;

    // Each is extreme for the keys of its own type, and of the wrong type for the rest.
    const JsonValue extremes[] = {
        static_cast<long long>(INT_MAX), static_cast<long long>(INT_MIN), -1LL, 77LL, double(FLT_MAX), double(-FLT_MAX),
        std::string(3000, '9')};
    for (const JsonValue& extreme : extremes) {
        JsonObject values;
        for (const std::string& key : keys) values[key] = extreme;
        SCOPED_TRACE(toJson({{"every key", extreme}}).substr(0, 40));
        relaunchWith(values);
        EXPECT_NO_THROW(visit(3));
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(allScenes()), [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace kerb
