#pragma once

#include <span>

#include "content/scenes/race/circuits.h"
#include "race/framework/manager/race_manager.h"

namespace kerb {

/// The light and the weather over an event, where its venue's own will not do.
enum class Sky { Own, Morning, Golden, Sunset, Dusk, Dawn, Sandstorm, Overcast, Storm, Daylight };

/// What sets an event apart from the others at its venue.
struct Setting {
    float start = 0;  // metres round the lap from the venue's main straight to the event's line
    Sky sky = Sky::Own;
    float gridBearing = -28;  // whence the grid's camera first looks: degrees round from behind the line's heading
    int fieldShift = 0;       // how many of the cars nearest the player's in price sit this one out
};

/// One race that the phone offers. Each has a scene of its own.
struct RaceEvent {
    /// What the player races.
    enum class Entry {
        OwnVehicle,  // the showroom's choice, as it drives in the city
        TrackCar,    // the same car on the race's own physics
        SchoolCar,   // that again, shared with an instructor
        Formula,
        Motorbike,
    };

    const char* title;
    const char* blurb;
    const char* sceneName;
    const char* analyticsName;
    Venue venue;
    Pelto::RaceType type;
    int laps, racers;
    int prize;  // coins for the winner
    Entry entry = Entry::OwnVehicle;
    Pelto::AiDifficulty difficulty = Pelto::AiDifficulty::Meduim;
    int level = 0;
    Setting setting;

    int envIndex() const { return int(venue); }
    bool formula() const { return entry == Entry::Formula; }
    bool onMachine() const { return entry != Entry::OwnVehicle && entry != Entry::Motorbike; }
    bool solo() const { return racers == 1; }
    bool drift() const { return type == Pelto::RaceType::Drift; }
};

std::span<const RaceEvent> raceEvents();
/// Something of its venue under its sky, with the kind of vehicle that races there. It is 16:10.
TexturePtr pictureOf(const RaceEvent& event);
/// Its venue under its sky, with its own start line and whatever else the event brings.
void addSetting(Object& root, const RaceEvent& event);
/// The same, made for this once and held only by what it adds: for a photograph, whose model goes once it is taken.
void addSettingAfresh(Object& root, const RaceEvent& event);

/// Registers every event's scene.
void addRaceScenes();

}  // namespace kerb
