/*
 * Lets GL draw into a texture and copies the result out again. The framebuffer and its stencil are
 * made at the first bind(), so a target can be constructed without a context. Both ways of copying
 * read whichever framebuffer is current, which is why read() binds first.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

namespace engine {

void RenderTarget::bind()
{
    if (_framebuffer)
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.get());
    else
        create();
}

void RenderTarget::create()
{
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    _stencil.reset(name, [](GLuint buffer) { glDeleteRenderbuffers(1, &buffer); });
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _texture->getPixelsWide(), _texture->getPixelsHigh());

    // The stencil's name now belongs to _stencil, so the variable can be used again.
    glGenFramebuffers(1, &name);
    _framebuffer.reset(name, [](GLuint buffer) { glDeleteFramebuffers(1, &buffer); });
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->bind(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil.get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log("Cannot draw into a texture of %d by %d pixels", _texture->getPixelsWide(), _texture->getPixelsHigh());
}

RefPtr<Texture2D> RenderTarget::snapshot() const
{
    const int width = _texture->getPixelsWide(), height = _texture->getPixelsHigh();
    const auto copy = makeRef<Texture2D>(width, height);
    copy->bind();
    // Copies from the current framebuffer into the texture bound just above.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, width, height, 0);
    return copy;
}

Image RenderTarget::read()
{
    if (!gl::hasContext())
        return Image(_texture->getPixelsWide(), _texture->getPixelsHigh());
    bind();
    Image image = readPixels(_texture->getPixelsWide(), _texture->getPixelsHigh());
    // Goes back to framebuffer 0, whatever was bound before the call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

Image readPixels(int width, int height)
{
    const gl::DriverTimer timer;
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL delivers the bottom row first, while an upright image starts with the top one.
    image.flipVertically();
    return image;
}

} // namespace engine
