#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class RenderTexture;
enum class PixelFormat;
} // namespace engine

namespace cc {

/// Small helpers of the framework and the game.
class Tools {
public:
    /// Cuts at every character of `separators` and keeps empty parts, so there is always at least one.
    static std::vector<std::string> split(std::string_view text, std::string_view separators);
    /// Appends the parts to `parts`.
    static void split(std::string_view text, std::string_view separators, std::vector<std::string>* parts);

    /// As an output stream writes it. For int, unsigned, unsigned long, unsigned short and float.
    template <class T>
    static std::string toString(T value);

    /// The number at the start of the text, or 0.
    static int toInt(const std::string& text);
    static unsigned toUInt(const std::string& text);
    static uint64_t toUInt64(const std::string& text);
    static float toFloat(const std::string& text);

    /// "mm:ss", and from an hour on the hours rounded up, as " 2 h".
    static std::string convertSecondToMinuteFormat(int seconds);

    /// Between the editor's coordinates (y down from the top) and the engine's; it is its own inverse.
    static engine::Vec2 ConvertPointFromGL(engine::Vec2 point);

    /// The path is empty unless the picture was saved.
    using ScreenShotCallback = std::function<void(engine::RenderTexture*, const std::string& path)>;
    /// Draws `node`, or the running scene for null, into a new texture of the window's size; `save` also writes it to
    /// a numbered PNG file. When no texture can be made, the callback and the caller both get null.
    static engine::RenderTexture* screenShot(bool save, const ScreenShotCallback& callback, engine::Node* node,
                                             engine::PixelFormat format);
    /// The same into a texture of the caller's, with file numbers of its own.
    static engine::RenderTexture* screenShot(engine::RenderTexture* texture, bool save,
                                             const ScreenShotCallback& callback, engine::Node* node);
    /// The next file that either call saves is numbered 0001 again, as when the library is loaded; whatever has that
    /// name in the writable folder is replaced. The numbers count over the process, but the game saves no screenshot.
    static void restartScreenShotNumbers();

    /// Runs `function` at the start of a later frame. The only helper that other threads may call.
    static void pushFunctionToGameThread(std::function<void()> function);
};

} // namespace cc
