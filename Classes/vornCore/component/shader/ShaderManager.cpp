/*
 * Loads shader text and builds program states from it, with a map for each. Both
 * `getOrCreateWithGLProgram` overloads look for a cached state if asked to, then fetch the sources
 * through `loadSource` and pass the new state through `keepIf`. File sources are cached on every
 * path, states only on request.
 */
#include "vornCore/component/shader/ShaderManager.h"

#include "engine/io/FileUtils.h"
#include "engine/render/ProgramState.h"
#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/base/Lookup.h"

using engine::Program;
using engine::ProgramState;

std::string ShaderManager::getCachedShaderSource(const std::string& name) const
{
    return cc::orEmpty(cc::valueAt(_sources, name));
}

void ShaderManager::addShaderSource(const std::string& name, std::string source)
{
    _sources[name] = std::move(source);
}

ProgramState* ShaderManager::getCachedGLProgramState(const std::string& key) const
{
    return cc::orEmpty(cc::valueAt(_states, key));
}

void ShaderManager::addShaderProgramState(const std::string& key, ProgramState* state)
{
    // A stored null would make the cached check say yes for a key without a state.
    if (state)
        _states[key] = state;
}

ProgramState* ShaderManager::getOrCreateWithGLProgram(const std::string& fragmentFile, bool cacheState)
{
    if (cacheState && checkShaderGLProgramStateCached(fragmentFile))
        return getCachedGLProgramState(fragmentFile);
    const std::string* fragment = loadSource(fragmentFile);
    if (!fragment)
        return nullptr;
    return keepIf(cacheState, fragmentFile, ProgramState::create(Program::createWithFragmentShader(*fragment)));
}

ProgramState* ShaderManager::getOrCreateWithGLProgram(const std::string& vertexFile, const std::string& fragmentFile,
                                                      bool cacheState)
{
    // The vertex name comes first, with nothing between: "a.vert" and "b.frag" give
    // "a.vertb.frag".
    const std::string key = vertexFile + fragmentFile;
    if (cacheState && checkShaderGLProgramStateCached(key))
        return getCachedGLProgramState(key);
    const std::string* fragment = loadSource(fragmentFile);
    // The vertex file is loaded only once the fragment is there, so a non-null `vertex` means that
    // both are. `fragment` stays valid through the second load, because inserting into a std::map
    // moves no entries.
    const std::string* vertex = fragment ? loadSource(vertexFile) : nullptr;
    if (!vertex)
        return nullptr;
    return keepIf(cacheState, key, ProgramState::getOrCreate(Program::create(*vertex, *fragment)));
}

void ShaderManager::initGLProgram(engine::Sprite* sprite, const std::string& fragmentFile)
{
    if (const std::string* fragment = sprite ? loadSource(fragmentFile) : nullptr)
        sprite->setGLProgramState(ProgramState::getOrCreate(Program::createWithFragmentShader(*fragment)));
}

const std::string* ShaderManager::loadSource(const std::string& file)
{
    // An empty result is not stored, so the lookup below gives null and the next call tries the
    // file again.
    if (!checkShaderSourceCached(file))
        if (std::string source = engine::FileUtils::getInstance().getStringFromFile(file); !source.empty())
            addShaderSource(file, std::move(source));
    return cc::valueAt(_sources, file);
}

ProgramState* ShaderManager::keepIf(bool cacheState, const std::string& key, ProgramState* state)
{
    if (cacheState)
        addShaderProgramState(key, state);
    return state;
}
