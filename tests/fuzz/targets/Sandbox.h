#pragma once

#include "tests/fuzz/targets/Target.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace engine {
class Node;
}

namespace fuzz {

/// Where the targets run: a silent game without GL, whose files are all in memory. One to a process.
class Sandbox {
public:
    /// A small picture, at the top of the assets and in "vfs".
    static constexpr const char* kPicture = "p.png";
    static constexpr int kPictureSide = 64;

    /// `resources` is the folder of the compiled assets, which an input may refer to.
    explicit Sandbox(const std::string& resources);
    ~Sandbox();

    /// Each input finds an empty stage, on which the clock and the random numbers start over.
    bool run(const Target& target, Input input);
};

/// Makes `content` the file at `path`, which it returns.
std::string asFile(Input content, const std::string& path = "input.bin");
/// The same for each of an input's files. Those that it lacks are empty.
void asFiles(Input input, std::initializer_list<const char*> paths);

/// The running scene.
engine::Node& stage();
/// Puts a node, unless it is null, on the stage. Tells whether there was one.
bool show(engine::Node* node);
void draw();
/// Steps through about two seconds in a few frames of growing length, and draws them.
void play(const std::function<void()>& eachFrame = {});

} // namespace fuzz
