// The mixed sound of each way of playing, as it would reach the speakers.
#include "playtest/listener.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

struct Mode {
    std::string name, script;
    std::string lead;  // in the names of the clips that should stand out
};

float shareOf(const Heard& heard, const std::string& word) {
    float sum = 0;
    for (const auto& [clip, share] : heard.shares) sum += clip.find(word) != clip.npos ? share : 0;
    return sum;
}

class SoundMix : public GameTest, public testing::WithParamInterface<Mode> {};

TEST_P(SoundMix, IsHeardAndUnclippedWithTheMusicUnderWhatLeads) {
    play(GetParam().script);
    const Heard heard = listenTo(game, 4);
    SCOPED_TRACE(heard.json());
    EXPECT_GT(heard.rms, 0.012f);
    EXPECT_LT(heard.peak, 0.95f);
    EXPECT_GT(shareOf(heard, "Music"), 0.03f);
    EXPECT_GT(shareOf(heard, GetParam().lead), 0.4f);
}

const Mode modes[] = {
    {"Menu", "scene MainMenu_Scene", "Music"},
    {"OnFoot", "scene OpenWorld_Scene\nwait 1", "Music"},  // within earshot of the parked helicopter
    {"CityCar", "scene OpenWorld_Scene\nplace Player \"Meridian Door\"\nwait 1\nkey F press\nwait 3\nhold Gas",
     "Engine"},
    {"Gunship", "scene HeliHunter_Scene\nwait 6\nhold Shoot", "Gunshot"},
    {"StartingGrid", "scene Race_Formula\nwait 1\ntap Start\nkey W down\nwait 2", "Engine"},
    {"StuntJump", "scene StuntOnHighWay_Scene\nwait 1\nhold Gas", "Engine"},
    {"Highway", "scene HighwayRainy\nwait 5\nhold Gas", "Engine"},
};

INSTANTIATE_TEST_SUITE_P(, SoundMix, testing::ValuesIn(modes), [](const auto& mode) { return mode.param.name; });

}  // namespace
}  // namespace kerb
