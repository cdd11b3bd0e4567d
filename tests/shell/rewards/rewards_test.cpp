/*
 * Pays out money and rewards and reads the results back from the saved store. The fixture wires a
 * store, an on-screen counter and a cash manager together, so a payment can be followed from the
 * call to the saved sum and on to the text. The calendar and shop tests move the clock or rewrite
 * saved entries, then ask again what is on offer. The last test needs no world and checks the time
 * texts alone.
 */
#include <climits>

#include "content/theme/theme.h"
#include "engine/scene/scenes.h"
#include "shell/cash_manager.h"
#include "shell/data_handler.h"
#include "shell/player_data.h"
#include "shell/rewards/daily_rewards.h"
#include "shell/rewards/daily_video_button.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using namespace std::chrono_literals;

class Rewards : public EngineTest {
protected:
    // The members below are built before this body runs, so the counter and the cash manager can
    // be joined here. The closing frame runs once everything is wired.
    Rewards() {
        prefs::setInt("FreeCash", 1);
        Object& screen = theme::canvas("Screen");
        cash.CashSpawnPoint = cash.RampCashSpawnPoint = screen;
        cash.CashTextList = {counter};
        cash.CashTarget = counter.object();
        cash.CashImage = Template("Coin", [](Object& root) { root.add<UiRect>(); });
        frame();
    }

    // This reads through to the stored value, so it shows sums that other code has changed. It is
    // declared first so that the store exists before the cash manager does.
    const SavedInt coins = Object::create("DataHandler").add<DataHandler>().Currency;
    Label& counter = theme::label(theme::canvas("Hud"), "", {});
    CashManager& cash = Object::create("CashManager").add<CashManager>();
};

// The store is changed after loading: 1500 less 1000 gives 500. At the end the loaded copy still
// says 500 while the store holds 0, and the deduction must not take the store below zero.
TEST_F(Rewards, TheWalletWorksFromTheStoreNotFromItsOwnCopy) {
    Pelto::PlayerData::LoadCurrency();
    coins.set(1500);
    Pelto::PlayerData::DeductCurrency(1000);
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(*Pelto::PlayerData::currency, 500);
    coins.set(0);
    Pelto::PlayerData::DeductCurrency(100);
    EXPECT_EQ(coins(), 0);
}

TEST_F(Rewards, ASingleCoinPaysAtOnceAndShowsWhenItLands) {
    cash.AddCash(50, true);
    wait(0.5f);
    EXPECT_EQ(coins(), 550);
    EXPECT_EQ(counter.text, "500");
    wait(0.6f);
    EXPECT_EQ(counter.text, "550");
    EXPECT_EQ(cash.GetCash(), 50);
}

TEST_F(Rewards, ABurstPaysInFullEvenWhenTheSceneGoesInMidFlight) {
    cash.AnimateMultipleCash(20, 10);
    EXPECT_EQ(coins(), 500);
    // Leaves the scene after the first payment but before the last of 20 x 10, so coins are surely
    // still flying. The total must still come to 500 + 200.
    ASSERT_TRUE(game.waitUntil(2, [&] { return coins() > 500; }));
    EXPECT_LT(coins(), 700);
    scenes::add("Elsewhere", [] {});
    game.loadScene("Elsewhere");
    wait(3);
    EXPECT_EQ(coins(), 700);
}

TEST_F(Rewards, TheCalendarOffersTheDayThatIsDue) {
    DailyRewards& calendar = DailyRewards::instance();
    calendar.rewards.resize(7);
    frame();
    // The stamps carry a two-hour offset, so reading them without it would shift every age. A
    // negative span gives a time in the future.
    const auto ago = [&](std::chrono::hours span) { return isoText(calendar.now - span, 2h); };
    // After day 3, 23 hours is too soon (0), 30 hours brings day 4, and 50 hours breaks the run
    // and goes back to day 1. Day 7 wraps to 1, as do days outside the seven and a time that can't
    // be read.
    const struct {
        int lastDay;
        std::string claimedAt;
        int due;
    } cases[] = {
        {0, "", 1},        {3, ago(23h), 0},  {3, ago(30h), 4},  {3, ago(50h), 1},    {7, ago(24h), 1},
        {3, ago(-30h), 4}, {99, ago(30h), 1}, {-5, ago(30h), 1}, {3, "yesterday", 1},
    };
    for (const auto& [lastDay, claimedAt, due] : cases) {
        prefs::setInt("LastReward", lastDay);
        prefs::setString("LastRewardTime", claimedAt);
        calendar.CheckRewards();
        EXPECT_EQ(calendar.availableReward, due) << "day " << lastDay << " at " << claimedAt;
    }
}

TEST_F(Rewards, AClockMovedOutOfAllReasonStillHoldsTheDayClaimed) {
    DailyRewards& calendar = DailyRewards::instance();
    calendar.rewards.resize(7);
    for (const int debugHours : {INT_MAX, INT_MIN}) {
        // Without this, the claim of the first round would still count in the second.
        prefs::remove("LastRewardTime");
        prefs::setInt("DebugTime", debugHours);
        calendar.InitializeTimer();
        ASSERT_EQ(calendar.availableReward, 1) << debugHours;
        calendar.ClaimPrize();
        EXPECT_EQ(calendar.availableReward, 0) << debugHours;
    }
}

TEST_F(Rewards, TheShopReopensADayAfterItsFirstGrantOrWhenItsTimeIsDamaged) {
    DailyVideoButton& shop = Object::create("Shop").add<DailyVideoButton>();
    const auto exhaust = [&] {
        for (int grant = 0; grant < 3; ++grant) shop.IncrementVideoCount();
        EXPECT_FALSE(shop.CanShowRewardedVideoAd());
    };
    exhaust();
    // The two steps add up to 24 hours since the grants; 23 alone must not be enough.
    play("clock 23");
    EXPECT_FALSE(shop.CanShowRewardedVideoAd());
    play("clock 1");
    EXPECT_TRUE(shop.CanShowRewardedVideoAd());
    exhaust();
    // A stamp that can't be read opens the shop, because otherwise no later time could ever end
    // the wait.
    prefs::setString("CoinsByVideoTimestamp", "soon");
    EXPECT_TRUE(shop.CanShowRewardedVideoAd());
}

TEST(StoredTime, BothFormatsAreExact) {
    // A tick is 100 ns, the seventh decimal. An offset of -210 minutes turns 13:05:09 into
    // 09:35:09 and is written -03:30.
    const Moment moment = std::chrono::sys_days(2025y / 3 / 1) + 13h + 5min + 9s + Ticks(1234567);
    EXPECT_EQ(isoText(moment, 1h), "2025-03-01T14:05:09.1234567+01:00");
    EXPECT_EQ(isoText(moment, -210min), "2025-03-01T09:35:09.1234567-03:30");
    EXPECT_EQ(parseIso("2025-03-01T09:35:09.1234567-03:30", 0s), moment);
    EXPECT_FALSE(parseIso("2025-02-30T09:35:09.1234567Z", 0s));
    // Only what can be written again: these lie past the years that four digits hold, once in UTC.
    EXPECT_FALSE(parseIso("9999-12-31T23:59:59.9999999-11:00", 0s));
    // Going to UTC subtracts the offset, which puts this midnight one minute before year 0.
    EXPECT_FALSE(parseIso("0000-01-01T00:00:00.0000000+00:01", 0s));
    EXPECT_EQ(parseIso(isoText(*parseIso("9999-12-31T23:59:59.9999999+11:00", 0s), 0s), 0s),
              parseIso("9999-12-31T12:59:59.9999999Z", 0s));

    // 1970 begins 621,355,968,000,000,000 ticks in; the UTC flag adds two to the 62nd.
    EXPECT_EQ(packedText(Moment()), "5233041986427387904");
    EXPECT_EQ(parsePacked(packedText(moment)), moment);
}

}  // namespace
}  // namespace kerb
