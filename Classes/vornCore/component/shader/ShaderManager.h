#pragma once

#include "engine/core/Ref.h"
#include "vornCore/component/base/SingletonT.h"

#include <map>
#include <string>

namespace engine {
class ProgramState;
class Sprite;
} // namespace engine

/// Shader sources and program states by file name, kept until exit: they are the asset folder's, the same for every
/// game of the process, and a lost context rebuilds the programs. A file that does not exist gives null, silently.
class ShaderManager : public cc::SingletonT<ShaderManager> {
public:
    bool checkShaderSourceCached(const std::string& name) const { return _sources.contains(name); }
    /// Empty when it is not cached.
    std::string getCachedShaderSource(const std::string& name) const;
    void addShaderSource(const std::string& name, std::string source);

    bool checkShaderGLProgramStateCached(const std::string& key) const { return _states.contains(key); }
    engine::ProgramState* getCachedGLProgramState(const std::string& key) const;
    /// Ignores a null state.
    void addShaderProgramState(const std::string& key, engine::ProgramState* state);

    /// With the built-in vertex shader. Without `cacheState` each call gives a state with uniforms of its own.
    engine::ProgramState* getOrCreateWithGLProgram(const std::string& fragmentFile, bool cacheState);
    engine::ProgramState* getOrCreateWithGLProgram(const std::string& vertexFile, const std::string& fragmentFile,
                                                   bool cacheState);
    /// Gives the sprite a program of its own from the fragment shader; a missing file leaves it as it is.
    void initGLProgram(engine::Sprite* sprite, const std::string& fragmentFile);

private:
    /// From the cache, or else from the file and into the cache.
    const std::string* loadSource(const std::string& file);
    engine::ProgramState* keepIf(bool cacheState, const std::string& key, engine::ProgramState* state);

    std::map<std::string, std::string> _sources;
    std::map<std::string, engine::RefPtr<engine::ProgramState>> _states;
};
