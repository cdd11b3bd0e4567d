#pragma once

#include "engine/scene/template.h"

namespace kerb {

class CarController;
class Image;
class Label;

/// A sheet of a car's inner numbers, for tuning it.
class TelemetryOverlay : public Component {
public:
    Ref<CarController> car;  // the sheet goes when it does
    Ref<Object> sheet;
    Template line;  // a `Label` hung by its top left corner from the middle of the sheet's top edge
    Ref<Image> gasBar, brakeBar, clutchBar;

private:
    void onLateFrame() override;
    void writeCar();
    void writeWheels();
    /// `x` is from the middle of the sheet and `y` down from its top.
    void write(float x, float y, std::string text);

    std::vector<Ref<Label>> lines_;
    std::size_t written_ = 0;
};

}  // namespace kerb
