/*
 * Draws into one framebuffer and is read through another. With one sample both share the colour
 * texture; with more, drawing goes to a renderbuffer that picture() resolves into the texture.
 * Call begin(), draw, then picture(), and only then readPixels().
 */
#include "engine/render/gl/surface.h"

namespace kerb::gl {

void Surface::begin(const Format& format) {
    // Stores the new format before allocate() reads it, and compares the old one.
    if (std::exchange(format_, format) != format) allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    glViewport(0, 0, format.size.x, format.size.y);
}

void Surface::allocate() {
    const auto [size, samples, depth] = format_;
    const auto attach = [&](GLuint buffer, GLenum attachment, GLenum layout) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A count of 0 matches the plain texture, as attachments must agree on their samples.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, layout, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    bind(Unit::Picture, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // `drawn_` comes last so that it is still bound when the renderbuffers are attached below.
    for (const GLuint framebuffer : {GLuint(resolved_), GLuint(drawn_)}) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    }
    if (samples > 1) attach(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    if (depth) attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

GLuint Surface::picture() {
    if (const Size size = format_.size; format_.samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // After a resolve `resolved_` is bound for drawing too, so more drawing needs begin() first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    return colour_;
}

Texture readPixels(Size size) {
    Texture picture{size.x, size.y, std::vector<Pixel>(std::size_t(size.x) * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace kerb::gl
