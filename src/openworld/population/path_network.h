// The roads as the traffic knows them: chains of nodes that meet at junctions.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

enum class TrafficMode { Go = 1, Wait, Stop };

inline constexpr char twoWayRoad[] = "TwoWay", oneWayRoad[] = "OnWay";
inline constexpr char nextPoint[] = "NextPoint", previousPoint[] = "PreviousPoint";

/// A point on a road's centre line. Its object is named for its place in the path: "1", "2", and so on.
class Node : public Component {
public:
    Ref<Object> previousNode, nextNode;  // either may be a junction
    float widthDistance = 5;             // metres that cars may keep from the centre line
    TrafficMode trafficMode = TrafficMode::Go;
    std::string nodeState;  // `nextPoint` when a junction comes next, else `previousPoint`
    std::string mode = oneWayRoad;
    std::string parentPath;
    bool trafficNode = false;  // a junction's lights govern it
    bool NodeTaken = false;    // a car has just been created here

    void TakeNode();

private:
    void onCreate() override;
    Routine lockForAMoment();
};

/// Holds a path's nodes as its children, and gives them all the mode of the first.
class VehiclePath : public Component {
    void onStart() override;
};

/// Marks the object that holds the paths.
class SortPaths : public Component {};

/// A junction of up to four ways, and the phases of its lights.
class WaysControl : public Component {
public:
    static constexpr float waitBetweenPhases = 3;  // seconds

    struct Way {
        Ref<Object> node;
        bool twoWay = false;
    };

    int ways = 1;  // how many are in use
    Ref<Object> way1, way2, way3, way4;
    int way1Mode = 0, way2Mode = 0, way3Mode = 0, way4Mode = 1;  // 1 two-way, 0 one-way

    bool TCActive = false;
    std::vector<int> trafficNumbers{0, 0, 0};  // a phase's ways, as bits from way 1 up
    int TrafficNumber = 1, TrafficWays = 2;    // the present phase, from 1, and how many there are
    float TrafficTime = 0;                     // seconds of green
    float TrafficTimer = 0, TrafficWaitTimer = waitBetweenPhases;

    /// Counting from 1.
    Way way(int number) const;
    /// Brings another way into use.
    void addWay(Object& node, bool twoWay);
    /// Writes the present phase into the way nodes.
    void TrafficController();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    std::array<Ref<Node>, 4> waysConnected;
};

/// Shows a node's mode.
class TrafficLight : public Component {
public:
    Ref<Node> nodeComponent;
    Ref<Object> redLight, yellowLight, greenLight;

private:
    void onFrame() override;
};

}  // namespace kerb
