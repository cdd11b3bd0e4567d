#include "app/screen.h"

#include "engine/ui/ui_system.h"

namespace kerb {

DrawStats Screen::draw() {
    const Vec2 size = window_.size();
    return renderer_.draw(ui::buildOverlay(), int(size.x), int(size.y));
}

}  // namespace kerb
