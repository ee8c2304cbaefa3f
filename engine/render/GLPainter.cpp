/*
 * Uploads the whole draw list of a pass once, then walks its batches in order, setting clip and
 * blend state before each. A custom batch runs its own function in that sequence, and from there
 * may call resetShapeBit and drawMesh. As such a function can change any binding, draw sets
 * program, texture and buffers afresh for every batch.
 */
#include "engine/render/GLPainter.h"

#include "engine/render/QuadMesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {
namespace {

constexpr GLuint kAllStencilBits = 0xff;

void setEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

void setBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& box)
{
    setter(GLint(box.origin.x), GLint(box.origin.y), GLsizei(box.size.width), GLsizei(box.size.height));
}

void applyClip(const ClipState& clip)
{
    setEnabled(GL_SCISSOR_TEST, clip.scissor.has_value());
    if (clip.scissor)
        setBox(glScissor, *clip.scissor);

    const bool drawsColor = clip.shapeBit == 0;
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    setEnabled(GL_STENCIL_TEST, clip.requiredBits || clip.shapeBit);
    glStencilMask(clip.shapeBit);
    // The reference holds both the bits to compare and the value to write, while the last argument
    // limits the comparison to the required bits. With requiredBits 1 and shapeBit 2 the reference
    // is 3: pixels pass where the bit of value 1 is set, and GL_REPLACE sets the bit of value 2.
    // When inverted, the reference is 1 and that bit is cleared instead.
    glStencilFunc(GL_EQUAL, clip.requiredBits | (clip.inverted ? 0 : clip.shapeBit), clip.requiredBits);
    glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : GL_REPLACE);
}

void applyBlend(BlendFunc blend)
{
    setEnabled(GL_BLEND, blend != BlendFunc::opaque());
    glBlendFunc(GLenum(blend.src), GLenum(blend.dst));
}

const void* bufferOffset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

// OpenGL ES 2 has no base vertex for a draw call. Moving the attribute pointers to the first
// vertex takes its place, and lets 16-bit indices count from there.
void pointAtVertices(size_t firstVertex)
{
    const auto point = [&](VertexAttribute attribute, int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Colour bytes are normalized, so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              bufferOffset(firstVertex * sizeof(Vertex) + offset));
    };
    point(kPositionAttribute, 3, GL_FLOAT, offsetof(Vertex, position));
    point(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(kTexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, texCoords));
}

void fillBuffer(gl::Handle& buffer, GLenum kind, std::span<const std::byte> bytes, GLenum usage = GL_STREAM_DRAW)
{
    // The handle is empty at first and again after its context is lost, so this also restores the
    // buffer in a new context.
    if (!buffer) {
        GLuint name = 0;
        glGenBuffers(1, &name);
        buffer.reset(name, [](GLuint old) { glDeleteBuffers(1, &old); });
    }
    glBindBuffer(kind, buffer.get());
    glBufferData(kind, GLsizeiptr(bytes.size()), bytes.data(), usage);
}

void bindBuffers(GLuint vertices, GLuint indices)
{
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void bindTexture(Texture2D* texture)
{
    (texture ? texture : TextureCache::getInstance().getWhiteTexture())->bind();
}

void drawIndexed(size_t firstVertex, size_t firstIndex, size_t indexCount)
{
    pointAtVertices(firstVertex);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_SHORT, bufferOffset(firstIndex * sizeof(uint16_t)));
}

void drawCustom(const Batch& batch)
{
    // With buffer 0 bound, a function that draws from client memory has its pointers read as
    // addresses, not as offsets into our buffers.
    bindBuffers(0, 0);
    for (const GLuint attribute : {kPositionAttribute, kColorAttribute, kTexCoordAttribute})
        glDisableVertexAttribArray(attribute);
    batch.custom();
    glActiveTexture(GL_TEXTURE0);
}

/// GL leaves it undefined what is read from a texture that is being drawn into, so such batches read a copy.
void avoidFeedback(const RenderTarget& target, DrawList& list)
{
    RefPtr<Texture2D> copy;
    for (Batch& batch : list.batches()) {
        if (batch.texture != target.getTexture())
            continue;
        // Taken on first need and shared by all such batches. It precedes the clear, so it shows
        // the target as it was before this pass.
        if (!copy)
            copy = target.snapshot();
        batch.texture = copy;
    }
}

} // namespace

void GLPainter::paint(RenderPass& pass)
{
    const gl::DriverTimer timer;
    if (pass.target) {
        pass.target->bind();
        avoidFeedback(*pass.target, pass.list);
    }
    // glClear obeys the scissor and the colour mask, so this counts on the neutral clip that the
    // previous pass left behind.
    if (const auto& color = pass.clearColor) {
        glClearColor(color->r, color->g, color->b, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    setBox(glViewport, pass.viewport);
    upload(pass.list);

    for (const Batch& batch : pass.list.batches()) {
        applyClip(batch.clip);
        applyBlend(batch.blend);
        if (batch.custom)
            drawCustom(batch);
        else
            draw(batch, pass.viewProjection);
    }

    applyClip({});
    if (pass.target)
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// glClear writes through the stencil mask, which applyClip has set to the batch's shapeBit, so the
// bits of other clips survive. It obeys the scissor but not the stencil test. Inverted, the bit
// starts out set and drawing the shape then clears it.
void GLPainter::resetShapeBit(bool inverted)
{
    glClearStencil(inverted ? kAllStencilBits : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void GLPainter::upload(const DrawList& list)
{
    // A pass of custom batches alone needs no buffers.
    if (list.indices().empty())
        return;
    fillBuffer(_vertexBuffer, GL_ARRAY_BUFFER, std::as_bytes(list.vertices()));
    fillBuffer(_indexBuffer, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(list.indices()));
}

void GLPainter::draw(const Batch& batch, const Mat4& viewProjection)
{
    getProgramState(batch).apply(viewProjection);
    bindTexture(batch.texture);
    bindBuffers(_vertexBuffer.get(), _indexBuffer.get());
    drawIndexed(batch.firstVertex, batch.firstIndex, batch.indexCount);
}

void GLPainter::upload(QuadMesh& mesh)
{
    if (!mesh._vertexBuffer)
        fillBuffer(mesh._vertexBuffer, GL_ARRAY_BUFFER, std::as_bytes(std::span(mesh._quads)), GL_STATIC_DRAW);
    // The exchange stands first so that the flag is cleared even when the buffer is missing too;
    // the other way round, the next draw would upload the same indices again.
    if (std::exchange(mesh._indicesStale, false) || !mesh._indexBuffer)
        fillBuffer(mesh._indexBuffer, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(mesh._indices)), GL_STATIC_DRAW);
}

void GLPainter::drawMesh(QuadMesh& mesh, const Material& material, const Mat4& matrix)
{
    upload(mesh);
    applyBlend(material.blend);
    (material.programState ? material.programState : ProgramState::getDefault())->apply(matrix);
    bindTexture(material.texture);
    bindBuffers(mesh._vertexBuffer.get(), mesh._indexBuffer.get());
    // Every run counts its indices from its own first vertex, so the pointers move each time.
    for (const QuadMesh::Run& run : mesh._runs)
        drawIndexed(run.firstVertex, run.firstIndex, run.indexCount);
}

ProgramState& GLPainter::getProgramState(const Batch& batch)
{
    // A threshold of 1 or more means no alpha test. Below that, one shared state takes the place
    // of the batch's own, and its uniform has to be set for each batch before draw applies it.
    if (batch.clip.alphaThreshold >= 1)
        return batch.programState ? *batch.programState : *ProgramState::getDefault();
    if (!_alphaTest)
        _alphaTest = ProgramState::create(Program::getAlphaTest());
    _alphaTest->setUniformFloat("u_alphaThreshold", batch.clip.alphaThreshold);
    return *_alphaTest;
}

} // namespace engine
