/*
 * Evaluates a smooth curve through keys kept sorted by time, with no two at the same time. Both
 * the lookup and the slope division rely on that order, so keys go in through add().
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace kerb {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) add(key);
}

Curve Curve::linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    for (std::size_t i = 1; i < curve.keys_.size(); ++i) {
        Key &a = curve.keys_[i - 1], &b = curve.keys_[i];
        // Equal slopes at both ends of a span make the cubic a straight line.
        a.outSlope = b.inSlope = (b.value - a.value) / (b.time - a.time);
    }
    return curve;
}

void Curve::add(Key key) {
    const auto at = std::ranges::lower_bound(keys_, key.time, {}, &Key::time);
    // A key at a time already taken replaces the old one.
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        keys_.insert(at, key);
    }
}

float Curve::operator()(float time) const {
    if (keys_.empty()) return 0;
    // The first key after `time`; outside the keys the end values hold.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, s = 1 - t;
    // Cubic Hermite.
    return s * s * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
           t * t * ((1 + 2 * s) * b.value - s * span * b.inSlope);
}

}  // namespace kerb
