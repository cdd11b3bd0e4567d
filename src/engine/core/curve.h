#pragma once

#include <initializer_list>
#include <vector>

namespace kerb {

/// A smooth curve through keys, level beyond its ends. An empty curve is 0 everywhere.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;  // with both slopes at 0 the curve eases in and out of the key
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    /// Straight lines between the keys.
    static Curve linear(std::initializer_list<Key> keys);

    /// Inserts a key, replacing one at the same time.
    void add(Key key);
    const std::vector<Key>& keys() const { return keys_; }
    float operator()(float time) const;

private:
    std::vector<Key> keys_;  // by time
};

}  // namespace kerb
