// How a cutscene is written: actors, and takes that each come with a line.
#pragma once

#include "content/scenes/city/stories/stories.h"
#include "kits/cutscene/cutscene.h"

namespace kerb::city {

/// Places are in metres from the set's origin, which is on the ground.
class FilmSet {
public:
    FilmSet(const Story& story, Vec3 origin);

    Cutscene& cutscene;
    std::vector<std::string> lines;

    /// `pose` is a bool of the animator, such as "Talk".
    Animator& actor(const people::Look& look, Vec2 where, float heading, std::string_view pose = {}) const;
    Animator& guard(const people::Look& look, Vec2 where, float heading) const;
    /// With a phone to one ear.
    Animator& caller(const people::Look& look, Vec2 where, float heading) const;
    void take(std::string line, Cutscene::Take take);
    /// Makes it the story's opening, after which the player has that to do.
    void open(std::string firstGoal) const;

private:
    Story story_;
};

/// To a place on the set.
void walk(Animator& actor, Vec2 to, float speed = 1.4f);

}  // namespace kerb::city
