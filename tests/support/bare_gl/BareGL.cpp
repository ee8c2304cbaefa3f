/*
 * Draws each batch of quads from client memory with one indexed call, and times a frame until GL
 * is done. The constructor builds the indices once for all frames. beginFrame() sets the blending,
 * shader state and buffer bindings that draw() relies on, so it comes first.
 */
#include "tests/support/bare_gl/BareGL.h"

#include "engine/render/DrawList.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>

using namespace engine;

namespace test {
namespace {

void point(GLuint attribute, int count, GLenum type, const void* data)
{
    glEnableVertexAttribArray(attribute);
    // Bytes are normalized, so a colour's 255 arrives as 1; floats pass unchanged.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), data);
}

} // namespace

BareGL::BareGL(int mostQuads)
{
    for (int quad = 0; quad < mostQuads; ++quad) {
        for (const uint16_t corner : kQuadIndices)
            _indices.push_back(uint16_t(quad * kQuadVertices + corner));
    }
}

void BareGL::beginFrame() const
{
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ProgramState::getDefault()->apply(glm::ortho<float>(0, kWidth, 0, kHeight));
    // With no buffer bound, GL takes the pointers in draw() as memory addresses, not as offsets
    // into a buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void BareGL::draw(Texture2D& texture, std::span<const Quad> quads) const
{
    texture.bind();
    // Needs at least one quad, and at most mostQuads, as there are no indices for more.
    const Vertex& first = quads.front().topLeft;
    point(kPositionAttribute, 3, GL_FLOAT, &first.position);
    point(kColorAttribute, 4, GL_UNSIGNED_BYTE, &first.color);
    point(kTexCoordAttribute, 2, GL_FLOAT, &first.texCoords);
    glDrawElements(GL_TRIANGLES, GLsizei(quads.size() * std::size(kQuadIndices)), GL_UNSIGNED_SHORT, _indices.data());
}

std::chrono::duration<double> timeFrame(const std::function<void()>& drawFrame)
{
    const auto start = std::chrono::steady_clock::now();
    drawFrame();
    const gl::DriverTimer timer;
    // GL may only have queued the commands; this waits until they are done.
    glFinish();
    return std::chrono::steady_clock::now() - start;
}

} // namespace test
