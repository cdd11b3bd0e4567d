#pragma once

#include "engine/ui/graphics.h"
#include "openworld/missions/mission_data_handler.h"

namespace kerb {

class RouteLine;

/// Starts the contacts' missions, and owns what they share: fades, subtitles, the route and the passed panel.
class MissionHandler : public Component {
public:
    static inline Ref<MissionHandler> instance;

    std::vector<Ref<Object>> MissionArray;  // each has a `MissionOperator`
    std::shared_ptr<MissionDataHandler> _MissionDataHandler = MissionDataHandler::shared();
    bool IsPlayingMission = false;

    Ref<CanvasGroup> PlayerCanvas, ZavikCanvas, MiniMap;
    Ref<Object> CutsceneBrainCamera, SubtitlePanel, MissionPassedPanel;
    Ref<Label> SubtitleText;
    Ref<Image> FadeImage;
    float fadeInDuration = 2, stayDuration = 1, fadeOutDuration = 2;  // seconds to, at and from black
    Ref<RouteLine> PathDrawer, PathDrawerMiniMap;

    void ActiveMission(const std::string& missionName);
    void ActiveMission(int missionIndex);
    bool isMissionAlreadyPlayed(const std::string& missionName) const;
    bool isMissionAlreadyPlayed(const std::string& SceneName, int LeveIndex) const;
    /// Shows the panel and then reloads the city. False when the mission has been passed or failed already.
    bool MissionPassed();

    // Each goes through black, where `flag` turns the cutscene mode on or off.
    /// `OnComplete` runs as the picture starts to come back.
    void PlayCinematicFadeEffect(std::function<void()> OnComplete, bool flag, bool isPrisonEscapeMission);
    void PlayCinematicFadeEffect(bool flag);
    /// A short dip, which brings the next subtitle.
    void PlayCinematicFadeEffectDuringCutscene();
    void typeSubtitle(std::string line);

    void SetNavmeshPathDrawerTarget(Ref<Object> target);
    void SetNullTargetNavmeshPathDrawer() { SetNavmeshPathDrawerTarget({}); }
    void DebugMessage(const std::string& message);

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    void ReadyGameForCutscene(bool Flag, bool isPrisonEscapeMission);
    /// `pace` scales the three durations.
    void fadeThroughBlack(float pace, std::function<void()> atBlack, std::function<void()> onReturn);
    Routine MissionPassedCorountine();
    void BackHome();

    Ref<Object> Player, PlayerCamera;
    std::vector<Ref<Object>> offStage_;  // hidden for the cutscene that is running
    bool closingScene_ = false;          // nothing is left to drive to after it
};

}  // namespace kerb
