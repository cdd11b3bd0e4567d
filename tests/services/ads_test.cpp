#include <algorithm>
#include <fstream>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/find.h"
#include "services/ad_breaks/ad_break_panels.h"
#include "services/ad_breaks/ad_break_timer.h"
#include "services/ad_hooks.h"
#include "services/ad_pacing.h"
#include "services/admob_ads_manager.h"
#include "services/backends/services.h"
#include "services/local/ad_stage.h"
#include "services/local/local_services.h"
#include "services/local/record_file.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

// Waits for the grant before closing, which is what makes it a fully watched ad. It ends with a
// line break so that further commands can be appended.
constexpr char watchAd[] = "until 4 text \"Reward granted\"\ntap \"Close Ad\"\n";

class AdsTest : public GameTest {
protected:
    /// Launches afresh with these remote values, and waits in the menu until the ads have loaded.
    void launch(const std::string& remoteValues = R"({"Min_Ads_Interval": 1})", const ServiceFailures& failures = {}) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the restart reads it.
        std::ofstream(data.path() / "remote_config.json") << remoteValues;
        DataHandler::Instance->IsTutorialCompleted.set(1);
        game.restart();
        // Set after the restart and before any time is played, so the failures already apply to
        // the first loads.
        serviceFailures() = failures;
        play("scene MainMenu_Scene\nwait 1.5");
    }

    MaxAdsManager& ads() { return *MaxAdsManager::Instance; }

    int recordsWith(const char* file, const std::string& text) {
        std::ifstream records(data.path() / file);
        int count = 0;
        for (std::string line; std::getline(records, line);)
            count += parseJsonObject(line) && line.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(AdsTest, OnlyTheLastCallerIsRewardedAndOnlyForWatching) {
    launch();
    std::string rewards;
    ads().ShowMaxRewardedAd([&] { rewards += "early "; });
    // The close button comes after about 2 s, before the reward is granted. Closing there must
    // leave the first caller with nothing.
    play("wait 1.9\nexpect no control \"Close Ad\"\nexpect timescale 0\nwait 0.3\ntap \"Close Ad\"\nwait 1");

    ads().ShowMaxRewardedAd([&] { rewards += "first "; });
    // Asking again before the ad is over replaces the caller and opens no second ad.
    ads().ShowMaxRewardedAd([&] { rewards += "second "; });
    play(watchAd + std::string("wait 3\nexpect timescale 1\nexpect no text \"Loading ad\""));
    EXPECT_EQ(rewards, "second ");
    // Two rewarded ads were shown in all. Each leaves two analytics events, the custom one and the
    // standard one, and one attribution record.
    EXPECT_EQ(recordsWith("analytics.jsonl", "REWARDED"), 4);
    EXPECT_EQ(recordsWith("attribution.jsonl", R"("ad_kind":1,)"), 2);
}

/// A service that grants the reward in the very call that shows the ad.
class PromptMediation final : public AdMediation {
    std::string platformName() const override { return "prompt"; }
    void setPrivacy(bool, bool) override {}
    void initialise(std::function<void()> done) override { done(); }
    void load(AdFormat, const std::string&) override {}
    bool ready(const std::string&) const override { return true; }
    // The reward arrives before this call returns, so a manager that stored the caller only
    // afterwards would have nobody to give it to.
    void show(AdFormat format, const std::string&) override { events(format).rewarded(); }
    void createView(AdFormat, const std::string&, AdPosition) override {}
    void destroyView(const std::string&) override {}
    void setViewParameter(const std::string&, const std::string&, const std::string&) override {}
    void setViewWidth(const std::string&, float) override {}
    void setViewBackground(const std::string&, Colour) override {}
    void setViewVisible(const std::string&, bool) override {}
    bool isTablet() const override { return false; }
    float screenDensity() const override { return 1; }
};

TEST_F(EngineTest, ARewardGrantedAsTheAdOpensGoesToItsCaller) {
    // The usual service is kept and put back at the end, since the services are shared with
    // whatever runs next.
    const auto before = std::exchange(services().mediation, std::make_shared<PromptMediation>());
    MaxAdsManager& ads = Object::create("Ads").add<MaxAdsManager>();
    // Lets the manager start up with the replaced service before an ad is requested.
    frame();
    int rewards = 0;
    ads.ShowMaxRewardedAd([&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    services().mediation = before;
}

TEST_F(AdsTest, AnImpressionGoesOutFieldByFieldInItsOwnOrder) {
    launch();
    ads().ShowMaxInterstitialAd();
    play("until 3 control \"Close Ad\"\ntap \"Close Ad\"");
    const auto inOrder = [&](const char* file, const std::string& record, const std::vector<std::string>& fields) {
        std::ifstream records(data.path() / file);
        for (std::string line; std::getline(records, line);) {
            if (line.find(record) == std::string::npos) continue;
            std::size_t at = 0;
            for (const std::string& field : fields) {
                // Each search begins where the last name was found, so a field standing too early
                // is missed and fails the check. The quotes and the colon keep a name from
                // matching inside a value or a longer name. Only the first fitting record is
                // judged.
                if ((at = line.find('"' + field + "\":", at)) == std::string::npos)
                    return testing::AssertionFailure() << line;
            }
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "no " << record;
    };
    EXPECT_TRUE(inOrder("analytics.jsonl", R"("event":"custom_ad_impression")",
                        {"event", "ad_network", "ad_unit_id", "ad_format", "value", "currency"}));
    EXPECT_TRUE(inOrder("analytics.jsonl", R"("event":"ad_impression")",
                        {"event", "ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_TRUE(inOrder("attribution.jsonl", R"("record":"ad_impression")",
                        {"network", "mediation_platform", "network_app_id", "placement", "ad_kind",
                         "revenue_per_thousand", "currency", "rendered"}));
}

TEST_F(AdsTest, TheBackfillStandsInAndFailedLoadsBackOff) {
    // Only the main unit fails to load, so the ad that appears has to come from the backfill unit,
    // as its record confirms.
    launch(R"({"Min_Ads_Interval": 1})", {.loads = {"interstitial"}});
    ads().ShowMaxInterstitialAd();
    play("until 3 control \"Close Ad\"");
    EXPECT_EQ(recordsWith("attribution.jsonl", "backfill"), 1);

    launch("{}", {.loads = {"rewarded"}});
    wait(7);  // tries have failed at about 0, 3 and 7 s; the next is 8 s on
    // The service recovers here, about 8.5 s after the start, but the next try is due at about 15
    // s. At 14.5 s the ad is therefore still missing, and at 16.5 s it is there.
    serviceFailures() = {};
    wait(6);
    EXPECT_FALSE(services().mediation->ready("rewarded"));
    wait(2);
    EXPECT_TRUE(services().mediation->ready("rewarded"));
}

TEST_F(AdsTest, ARewardForWhatHasGoneMeanwhileIsDropped) {
    launch();
    Object& shop = Object::create("Shop");
    bool rewarded = false;
    // The reward is tied to the shop as its owner. Once the shop is destroyed, watching the ad to
    // the end must not run the callback.
    ads().ShowMaxRewardedAd(shop, [&] { rewarded = true; });
    shop.destroy();
    play(watchAd);
    EXPECT_FALSE(rewarded);
}

TEST_F(AdsTest, ThreeInterstitialUnitsThatFailRetryTogether) {
    testing::internal::CaptureStderr();
    launch("{}", {.loads = {"interstitial", "backfill", "forced"}});
    wait(200);
    const std::string log = testing::internal::GetCapturedStderr();
    int failures = 0;
    for (std::size_t at = 0; (at = log.find("Interstitial failed to load", at)) != std::string::npos; ++at) ++failures;
    // Each try of the three comes 2, 4, 8, 16, 32 and then 64 s after the last.
    EXPECT_LE(failures, 3 * 9) << failures;
}

TEST_F(AdsTest, AnAdThatFailsToDisplayLeavesNoCoverAndNoMark) {
    // Both settings of the flag are tried, with both app-open units failing, so neither route may
    // leave the loading cover up. The ad on returning to the foreground shows that the failure
    // holds nothing back.
    for (const std::string flag : {"false", "true"}) {
        launch(R"({"Min_Ads_Interval": 1, "show_open_ad_admob": )" + flag + "}",
               {.displays = {"app-open", "display-app-open"}});
        ads().ShowAppOpenAd(true);
        play(R"(
            wait 0.1
            expect no text "Loading ad"
            background
            foreground
            until 1 text Advertisement)");
    }
}

TEST_F(AdsTest, RemoteValuesApplyUnlessTheyMakeNoSense) {
    struct Case {
        const char* file;
        float adsTimer;
        int breakInterval;
    };
    // 20.9 is cut to 20, and the interval missing from that file becomes 0. A word in place of a
    // number and a value too large for an int leave the built-in 15 and 30. The last text lacks
    // its closing brace, so even its readable 2 is not used.
    for (const Case& remote : {Case{R"({"Min_Ads_Interval": 20.9})", 20, 0},
                               Case{R"({"Min_Ads_Interval": "soon", "Forced_Ads_Interval": 1e12})", 15, 30},
                               Case{R"({"Min_Ads_Interval": 2)", 15, 30}}) {
        launch(remote.file);
        EXPECT_EQ(TimerChecker::instance->AdsTimer, remote.adsTimer) << remote.file;
        EXPECT_EQ(TimerChecker::instance->GamePlayAdInterval, remote.breakInterval) << remote.file;
    }
}

TEST_F(AdsTest, WithoutAFileTheShippedValuesApplyAndWithoutAFetchTheBuiltInOnes) {
    for (const bool fetchFails : {false, true}) {
        game.restart();
        // Set between the restart and the first wait, before the values have been fetched.
        serviceFailures().fetch = fetchFails;
        wait(1);
        const TimerChecker& pacing = *TimerChecker::instance;
        EXPECT_EQ(pacing.AdsTimer, fetchFails ? 15 : 90);
        EXPECT_EQ(pacing.GamePlayAdInterval, fetchFails ? 30 : 180);
        EXPECT_EQ(pacing.openWorldRewardedCarRemoteValue, fetchFails ? 0 : 5);
        const AdmobAdsManager& displayAds = *ads().admobAdsManager;
        EXPECT_FALSE(displayAds.isShowAdmobAppOpenAd || displayAds.isShowAdmobAdaptiveBannerAd ||
                     displayAds.isShowAdmobMrecBannerAd || ads().shouldSendTrackCustomIAPEvent);
    }
}

TEST_F(AdsTest, TheDisplayServiceTakesOverTheBannerByFlag) {
    launch(R"({"show_adaptive_banner_ad_admob": true})");
    // One banner from the display service and none from the usual unit: the flag swaps them rather
    // than showing both.
    EXPECT_EQ(recordsWith("attribution.jsonl", "display-banner"), 1);
    EXPECT_EQ(recordsWith("attribution.jsonl", "right-banner"), 0);
    play("expect text \"Banner placeholder\"\nbackground\nexpect no text \"Banner placeholder\"");
}

TEST_F(AdsTest, OnlyWellFormedEventNamesAndWebAddressesGetOut) {
    launch();
    // A name of 40 characters is the longest allowed. 41 characters, a space or a hyphen each stop
    // the event, so just one of the four is recorded.
    for (const std::string& name : {std::string(40, 'z'), std::string(41, 'z'), std::string("z z"), std::string("z-z")})
        ads().CallingFireBaseEvent(name);
    EXPECT_EQ(recordsWith("analytics.jsonl", R"("event":"z)"), 1);

    // An address that does not lead to the web is not opened, so the store page is the only one on
    // the list.
    ads().privacyUrl = "file:///etc/passwd";
    ads().OpenPrivacyPolicy();
    ads().OpenRateUs();
    EXPECT_EQ(game.device.openedUrls,
              std::vector<std::string>{"https://store.example.com/store/apps/details?id=games.kerbside.app"});
}

TEST_F(AdsTest, RecordFilesStayBoundedAndComplainOnce) {
    RecordFile file("test.jsonl"), blocked("folder");
    // 300 records of over 2000 characters make more than 600,000, enough to push the older ones
    // into the second file. Each of the two has to keep to the limit.
    for (int i = 0; i < 300; ++i) file.append({{"padding", std::string(2000, 'x')}});
    for (const char* name : {"test.jsonl", "test.jsonl.1"})
        EXPECT_LE(file_size(data.path() / name), RecordFile::largest);

    // As a full disk would fail them all, with the saved values among them.
    create_directory(data.path() / "folder");
    // On Linux each write to this device fails as if the disk were full, which makes the saving of
    // the preferences fail too. The directory above blocks the other file by bearing its name.
    create_symlink("/dev/full", data.path() / "preferences.json.tmp");
    prefs::setInt("coins", 1);
    testing::internal::CaptureStderr();
    // Six failures from two different sources must still produce a single line.
    for (int i = 0; i < 3; ++i) blocked.append({}), prefs::save();
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

TEST_F(AdsTest, ConsentIsAskedOnceAndNeverLeavesTimeStopped) {
    // The question slows time almost to a stop without reaching 0, and the answer sets it going
    // again. After a restart the stored answer is used and nothing is asked.
    play("until 1 control Decline\nexpect timescale 0.0001\ntap Decline\nexpect timescale 1");
    play("restart\nwait 1\nexpect no control Decline\nexpect timescale 1");

    prefs::remove("AdConsent");
    // Here nobody answers. The game still has to reach the menu within 16 s, and the silence is
    // stored as a refusal.
    play("restart\nuntil 1 control Decline\nuntil 16 scene MainMenu_Scene\nexpect pref AdConsent 0");
}

TEST_F(AdsTest, AConsentStepThatFailsAsksNothingAndLeavesTimeRunning) {
    serviceFailures().consent = true;
    testing::internal::CaptureStderr();
    play("wait 2\nexpect no control Decline\nexpect timescale 1");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the consent information could not be updated"), std::string::npos);
    // Only the display-ad manager's own start set the service going.
    const auto first = log.find("initialization complete");
    // Needed for the next check as well: had nothing been found, the position plus one would wrap
    // to 0, and that search would come up empty and pass.
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("initialization complete", first + 1), std::string::npos);
    EXPECT_EQ(log.find("already initialized"), std::string::npos);
}

TEST_F(AdsTest, AnImpressionBeforeTheAppServicesAreReadyGoesOnlyToAttribution) {
    launch();
    *ads().isFirebaseInitialized = false;
    ads().ShowMaxInterstitialAd();
    play("until 3 control \"Close Ad\"\ntap \"Close Ad\"");
    EXPECT_EQ(recordsWith("analytics.jsonl", "INTER"), 0);
    // Kind 3 marks the interstitial here, as kind 1 marks a rewarded ad. The impression reaches
    // attribution although no analytics event was sent.
    EXPECT_EQ(recordsWith("attribution.jsonl", R"("ad_kind":3,)"), 1);
}

TEST_F(AdsTest, TheRectangleTakesTheLeftBannersPlaceWhileItsPanelIsOpen) {
    launch();
    const auto adsOnShow = [](const Ref<Object>& spot) {
        return std::ranges::count_if(spot->children(), [](const Ref<Object>& card) { return card->active(); });
    };
    Object& panel = Object::create("Panel").add<NativeBannerAdSCript>().object();
    // Asking for the left banner while the panel is open must not bring it up: the row keeps one
    // banner, and the rectangle has the other's place.
    ads().ShowMaxLeftBanner();
    wait(1);
    EXPECT_EQ(adsOnShow(AdStage::instance->rectangleSpot), 1);
    EXPECT_EQ(adsOnShow(AdStage::instance->bannerRow), 1);
    panel.setActive(false);
    EXPECT_EQ(adsOnShow(AdStage::instance->rectangleSpot), 0);
    // The request was not lost, as closing the panel brings the left banner back beside the other.
    EXPECT_EQ(adsOnShow(AdStage::instance->bannerRow), 2);
}

TEST_F(AdsTest, TheOfflineNoticeSparesAFirstRunAndLeadsToTheSettings) {
    play("offline\nscene MainMenu_Scene\nwait 31\nexpect no control Fix");
    // The second start finds the tutorial state of a returning player, so being offline now leads
    // to the notice within 31 s.
    play("restart\nscene MainMenu_Scene\noffline\nuntil 31 control Fix\ntap Fix\ntap Wi-Fi\ntap \"Mobile data\"");
    EXPECT_EQ(game.device.openedSettings,
              (std::vector<std::string>{"android.settings.WIFI_SETTINGS", "android.settings.DATA_ROAMING_SETTINGS"}));
}

TEST_F(EngineTest, TheGameplayAdClockEndsSlowMotion) {
    auto& clock = Object::create("Clock").add<AdsCallingforOpenWorldGameplay>();
    time::setScale(0.5f);
    // The clock acts about 2 s after it is created and sets any slow motion back to normal speed.
    play("wait 1.9\nexpect timescale 0.5\nwait 0.2\nexpect timescale 1");
    time::setScale(0.5f);
    // Slow motion set again is left alone until the clock comes round the next time, a little over
    // 31 s later.
    play("wait 31\nexpect timescale 0.5\nuntil 1.5 timescale 1");
    // The warning before an ad is run directly, without waiting out the interval. It slows time to
    // a tenth for about 3 s.
    clock.run(clock.WaitToShowAD());
    play("wait 2.9\nexpect timescale 0.1\nuntil 0.2 timescale 1");
}

TEST_F(EngineTest, OnlyAResumeCounterOfOneMovesOn) {
    for (const auto [before, after] : {std::pair(0, 0), {1, 2}, {2, 2}}) {
        prefs::setInt("ResumeCounter", before);
        // No frame is played in between, so the counter must move as the component is added.
        // Starting again at 2 changes nothing.
        Object::create("Resume").add<ResumeAdsManager>();
        EXPECT_EQ(prefs::getInt("ResumeCounter"), after);
    }
}

class AdBreakTest : public AdsTest {
protected:
    void SetUp() override {
        // Offers come every five seconds here, which is why the tests below allow up to 6 s for
        // the next one.
        launch(R"({"Min_Ads_Interval": 1, "Forced_Ads_Interval": 5})");
        play("scene OpenWorld_Scene");
    }

    int coins() { return DataHandler::Instance->Currency(); }
};

TEST_F(AdBreakTest, TheThreeOffersComeInTurnAndPay) {
    play("wait 4.5\nexpect no text \"Coin bonus\"\nuntil 1 text \"Coin bonus\"\nwait 0.3");
    const int atFirst = coins();
    const int offered = std::stoi(findFirst<ForcedAdCashPanelHandler>()->rewardText->text);
    play("tap Claim\n" + std::string(watchAd) + "wait 4");
    // The coins are paid in whole fives, so the integer division drops the rest: an offer of 203
    // would pay 200.
    EXPECT_EQ(coins(), atFirst + offered / 5 * 5);

    play("until 6 text \"A free car\"\nwait 0.3\ntap Claim\n" + std::string(watchAd));
    const auto& cars = findFirst<ForcedAdCarsPanelHandler>()->carNames;
    // Claiming hands over exactly one car from the list.
    EXPECT_EQ(
        std::ranges::count_if(cars, [](const auto& name) { return DataHandler::Instance->GetUnlockedVehicles(name); }),
        1);

    const int before = coins();
    play("until 6 text \"Lucky spin\"\nwait 0.3\ntap Claim\n" + std::string(watchAd) +
         "expect no control Later\nwait 4.8");
    // Holds back the next offer while the wheel is being judged and the prize paid out.
    GameplayForcedAdScript::instance->IsGamePaused = true;
    const auto spin = findFirst<ForcedAdSpinPanelHandler>();
    // The prize that won is the one nearest the knob. It must sit within one unit of it, and its
    // index also picks the amount, as the two lists run in parallel.
    const auto won = std::ranges::min_element(spin->rewardItems, {}, [&](const auto& prize) {
        return std::abs(prize->screenPosition().x - spin->knob->screenPosition().x);
    });
    EXPECT_NEAR((*won)->screenPosition().x, spin->knob->screenPosition().x, 1);
    wait(5);
    EXPECT_EQ(coins(), before + spin->rewardCashValues[won - spin->rewardItems.begin()]);
}

TEST_F(AdBreakTest, WithEveryCarOwnedTheCoinsStandInForTheCar) {
    for (const std::string& name : findFirst<ForcedAdCarsPanelHandler>(Search::All)->carNames)
        DataHandler::Instance->SetUnlockedVehicles(name);
    // With the interval at 5 s, nothing may be offered by 6 s while offline. Declining the first
    // offer brings an ordinary ad instead. The next turn would be the car's, but with every car
    // owned it goes to the coins.
    play(R"(
        offline
        wait 6
        expect no control Later
        online
        until 5 text "Coin bonus"
        wait 0.3
        tap Later
        until 1 text Advertisement
        until 3 control "Close Ad"
        tap "Close Ad"
        until 0.1 timescale 1
        expect no text "Coin bonus"
        until 6 text "Coin bonus"
        expect no text "A free car"
        expect timescale 0)");
}

TEST_F(AdBreakTest, WithEveryCarOwnedTheCarOfferHandsOverWhereverItStands) {
    const auto cars = findFirst<ForcedAdCarsPanelHandler>(Search::All);
    for (const std::string& name : cars->carNames) DataHandler::Instance->SetUnlockedVehicles(name);
    auto& panels = GameplayForcedAdScript::instance->adBreakPanels;
    const auto car = std::ranges::find(panels, Ref<Object>(cars->object()));
    // The iterator must point at a real entry, as car + 1 would otherwise run past the end.
    // Standing first, the car offer has to hand over without any offer having been made before it.
    std::rotate(panels.begin(), car, car + 1);  // the car offer first, the rest in their order
    play(R"(
        until 6 text "Coin bonus"
        expect no text "A free car")");
}

TEST_F(AdBreakTest, ASpinThatStopsBetweenPrizesStillPaysTheOneDrawn) {
    GameplayForcedAdScript::instance->IsGamePaused = true;  // no other offer, please
    const auto spin = findFirst<ForcedAdSpinPanelHandler>(Search::All);
    spin->object().setActive(true);
    // With an empty balance, the coins at the end are exactly the prize.
    DataHandler::Instance->Currency.set(0);
    play("wait 0.3\ntap Claim\n" + std::string(watchAd) + "wait 1");
    // Moving the knob leaves no prize beneath it when the wheel stops. The payout then has to rely
    // on the prize drawn earlier, and the message shows that this path was taken.
    spin->knob->anchoredPosition.x += 100;  // half way to the next prize
    testing::internal::CaptureStderr();
    wait(8);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("No reward found under knob"), std::string::npos);
    EXPECT_NE(std::ranges::find(spin->rewardCashValues, coins()), spin->rewardCashValues.end());
    EXPECT_FALSE(spin->object().active());
}

TEST_F(AdBreakTest, TheCityWaitsUntilAnOfferIsTakenOrDeclined) {
    // Closing the ad as soon as possible earns no reward, so the offer stays up, with time stopped
    // and no other offer coming. Going offline before declining keeps the usual ad from following,
    // so time runs again at once.
    play(R"(
        until 6 text "Coin bonus"
        wait 0.3
        tap Claim
        until 3 control "Close Ad"
        tap "Close Ad"
        wait 6
        expect timescale 0
        expect no text "A free car"
        offline
        tap Later
        expect timescale 1)");
}

}  // namespace
}  // namespace kerb
