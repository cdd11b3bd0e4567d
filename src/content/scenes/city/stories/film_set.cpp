/*
 * Stages a story's short films: it puts actors under a hidden cutscene object, collects takes with
 * a subtitle each, and hands the result to the story's mission script. A set borrows the shared
 * cutscene camera from the mission handler, so that camera must exist before a set is made. Actors
 * and takes come first and open() last, since it copies the subtitles as they stand. The actors
 * belong to the cutscene object, so they outlive the FilmSet that placed them.
 */
#include "content/scenes/city/stories/film_set.h"

#include "content/models/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/time/tween.h"

namespace kerb::city {

FilmSet::FilmSet(const Story& story, Vec3 origin)
    : cutscene(story.root.addChild("Cutscene", origin).add<Cutscene>()), story_(story) {
    cutscene.object().setActive(false);
    cutscene.camera = story.handler.CutsceneBrainCamera->get<Camera>();
}

Animator& FilmSet::actor(const people::Look& look, Vec2 where, float heading, std::string_view pose) const {
    Object& root = cutscene.object().addChild("Actor", {where.x, 0, where.y}, euler(0, heading, 0));
    Animator& animator = people::build(root, look);
    root.add<Pedometer>();
    if (!pose.empty()) animator.setBool(pose, true);
    return animator;
}

Animator& FilmSet::guard(const people::Look& look, Vec2 where, float heading) const {
    Animator& armed = actor(look, where, heading);
    characters::addGun(armed, slots::rifle);
    return armed;
}

Animator& FilmSet::caller(const people::Look& look, Vec2 where, float heading) const {
    const MeshPtr handset = resources::cached(
        "Handset", [] { return MeshBuilder().paint({rgb(0x1c1f24), 0.8f}).box({}, {0.02f, 0.17f, 0.075f}).build(); });
    Animator& talker = actor(look, where, heading, "OnPhone");
    talker.bone(Bone::RightHand).addChild("Handset", {-0.035f, -0.1f, 0}).add<MeshRenderer>(handset);
    return talker;
}

void FilmSet::take(std::string line, Cutscene::Take take) {
    // Lines and takes grow together, so a line and its take share an index.
    lines.push_back(std::move(line));
    cutscene.takes.push_back(std::move(take));
}

void FilmSet::open(std::string firstGoal) const {
    MissionOperator& script = story_.script;
    script.Cutscene = cutscene.object();
    script.MissionSubtitle = lines;
    cutscene.cut.add(script, &MissionOperator::ChangeSubtitle);
    cutscene.ended.add(script, &MissionOperator::OnDisableCutscene);
    cutscene.ended.add(script, [&card = story_.card, firstGoal] { card.show(firstGoal); });
}

void walk(Animator& actor, Vec2 to, float speed) {
    constexpr float turnTime = 0.35f;  // seconds
    Object& body = actor.object();
    // Both are in the set's own space. From (2.6, 0) to (0.5, 0) at 1.4 the way is 2.1 m and takes
    // 1.5 s.
    const Vec3 goal(to.x, 0, to.y), way = goal - body.localPosition();
    tween::rotateLocal(body, lookRotation(way), turnTime);
    tween::moveLocal(body, goal, length(way) / speed).ease(Ease::Linear);
}

}  // namespace kerb::city
