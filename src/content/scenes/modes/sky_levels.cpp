/*
 * Holds the ten stunt race levels as data, each with a function that draws its middle stretch with
 * a TrackPen. skyTrack gives every level the same run-up and finish and calls that function in
 * between, so a plan starts with road behind it and need not draw a finish straight. The order of
 * the pen calls is the order along the track.
 */
#include "content/scenes/modes/sky_levels.h"

#include "content/scenes/modes/mode_parts.h"

namespace kerb {
namespace {

using enum Hour;
using enum StuntTrack::Item;

constexpr float startHeight = 230, finishWidth = 32;  // metres
constexpr Colour slate = rgb(0x3f4658), navy = rgb(0x27396b), plum = rgb(0x48345e), teal = rgb(0x1f5560);

// A ramp wants 100 m or more of clear road before it, so that a car that has been stopped can still make the gap.
// clang-format off
const SkyLevel levels[modeLevelCount] = {
    {Noon, {navy, rgb(0xff8a1e)}, 0, [](TrackPen& pen) {
        // Two rows of Coins put at 4 and -4 with no road between them run side by side.
        pen.put(Coins).straight(50).put(Gate).straight(50).leap(30, 5).put(Magnet).straight(40).put(Coins, 4).put(Coins, -4);
        pen.straight(40).loop(1).put(Coins).straight(60).put(Nitro).straight(120, -10).put(PaintShop);
    }},
    {Morning, {slate, rgb(0xe8392b)}, 41, [](TrackPen& pen) {
        // A level with a rival puts its first coins at -3, the lane that the player starts in.
        pen.put(Coins, -3).bend(35).put(Checkpoint).straight(50).put(Gem).straight(40).leap(36, 6).put(Coins, 3).bend(-50, -8);
        pen.straight(20).put(Slider).straight(50).put(Refill, -3).loop(-1).put(Nitro, -3).straight(130).put(Coins).straight(50);
    }},
    {Sunset, {plum, rgb(0xffc21a)}, 0, [](TrackPen& pen) {
        pen.put(Coins).straight(60).put(Hammer).bend(-40, -6).put(Magnet, 3).straight(40).put(Coins, 4).put(Coins, -4).loop(1);
        pen.straight(30).put(PaintShop).bend(40).straight(40).put(Coins).straight(60).glide();
    }},
    {Night, {slate, rgb(0x18c8f0)}, 42, [](TrackPen& pen) {
        pen.put(Coins, -3).straight(40).loop(1).loop(-1).put(Gem, -3).bend(45, -10).put(Checkpoint).straight(30).put(Windmill);
        // The two straights after the Windmill give the leap 60 + 50 = 110 m of run-up.
        pen.straight(60).put(Coins).straight(50).leap(40, 7).put(Nitro).straight(110).bend(-30).put(Slider).straight(40);
    }},
    {Noon, {teal, rgb(0x7ddc2e)}, 0, [](TrackPen& pen) {
        pen.put(Coins).open(90).leap(38, 6).put(Magnet).bend(55, 8).put(Coins, 4).straight(30).put(Hammer).straight(60).put(Hammer);
        pen.put(Refill, 4).bend(-55, -14).put(Coins).open(80).put(Gem).straight(50).glide();
    }},
    {Morning, {navy, rgb(0xf04f9a)}, 0, [](TrackPen& pen) {
        pen.straight(30).put(Gate).bend(-35).put(Coins).straight(70).leap(42, 8).put(PaintShop).straight(20).leap(42, 8);
        // A width lasts until the next one is set, so the narrow stretch is put back to 14 here.
        pen.put(Slider).straight(40).put(Checkpoint).bend(60, -8).loop(-1).put(Coins).width(10).open(110).put(Nitro).width(14).straight(150);
    }},
    {Sunset, {slate, rgb(0xff5a2a)}, 43, [](TrackPen& pen) {
        pen.put(Coins, -3).bend(40, -6).bend(-60, -6).put(Windmill).straight(50).put(Magnet, -3).loop(1).put(Coins, 3).open(90);
        pen.leap(46, 8).put(Refill).bend(45).put(Hammer).straight(50).put(Slider).put(Gem, 4).straight(50).put(Nitro, -3).straight(130);
    }},
    {Night, {plum, rgb(0xe83cf0)}, 0, [](TrackPen& pen) {
        pen.straight(30).put(Slider).straight(55).put(Slider).put(Coins).bend(50, 10).put(Checkpoint).width(11).open(100).leap(46, 9);
        pen.put(Magnet).bend(-45, -10).put(Coins, 4).put(Coins, -4).loop(1).put(Windmill).straight(70).put(Gem).straight(60).glide();
    }},
    {Noon, {slate, rgb(0xffc21a)}, 44, [](TrackPen& pen) {
        // The 70 m here would be short for the leap, but skyTrack's 160 m come before them.
        pen.put(Coins, -3).straight(70).leap(48, 9).loop(-1).put(Hammer).straight(55).put(Windmill).put(Refill, -4).bend(-55, -8);
        pen.put(Coins).open(100).leap(52, 10).put(PaintShop).bend(60).put(Slider).straight(30).loop(1).put(Nitro).straight(130);
    }},
    {Sunset, {navy, rgb(0x1fd8b0)}, 0, [](TrackPen& pen) {
        pen.put(Gem).straight(20).loop(1).put(Hammer).straight(50).put(Hammer).put(Coins).bend(50, -8).width(9).open(120).leap(52, 10);
        pen.put(Windmill).straight(40).put(Checkpoint).bend(-70, 8).put(Magnet).loop(-1).put(Coins, 4).put(Slider).straight(50);
        pen.width(10).open(110).leap(55, 12).put(Refill).straight(40).put(Gate).straight(40).glide();
    }},
};
// clang-format on

}  // namespace

// `level` counts from 0 and indexes the array as it is, so it has to be below 10, as the entries
// of levelRota are.
const SkyLevel& skyLevel(int level) { return levels[level]; }

StuntTrack skyTrack(int level) {
    TrackPen pen(axis::up * startHeight);
    pen.straight(50).straight(110, -18);
    levels[level].draw(pen);
    // The finish line stands where the last straight begins, so the car has 45 m of wide deck
    // before it and 70 m to run out on.
    return pen.width(finishWidth).straight(45).straight(skyFinishSetBack).finish();
}

}  // namespace kerb
