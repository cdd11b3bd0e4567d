#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/texture.h"

namespace kerb::gl {

/// Somewhere to draw, whose picture can then be read as a texture.
class Surface {
public:
    struct Format {
        Size size{0};
        int samples = 1;
        bool depth = true;

        bool operator==(const Format&) const = default;
    };

    /// Makes it the place that is drawn to, all of it.
    void begin(const Format& format);
    /// What was drawn, with its samples averaged. Leaves it as the place that is read from.
    GLuint picture();
    Size size() const { return format_.size; }

private:
    void allocate();

    Format format_;
    Framebuffer drawn_, resolved_;
    Renderbuffer samples_, depth_;
    TextureName colour_;
};

/// The pixels of the framebuffer that is bound for reading.
Texture readPixels(Size size);

}  // namespace kerb::gl
