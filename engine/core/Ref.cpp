#include "engine/core/Ref.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

// Destructors may take and drop references to the dying object; from this count they never reach 0 again.
constexpr int kCountWhileDying = 1 << 30;

std::vector<Ref*>& releasePool()
{
    static auto* pool = new std::vector<Ref*>;
    return *pool;
}

} // namespace

void Ref::release()
{
    assert(_referenceCount > 0);
    if (--_referenceCount > 0)
        return;
    _referenceCount = kCountWhileDying;
    expireLifeTokens();
    delete this;
}

void Ref::autorelease()
{
    releasePool().push_back(this);
}

void drainReleasePool()
{
    // By index: a destructor may add to the pool.
    std::vector<Ref*>& pool = releasePool();
    for (size_t i = 0; i < pool.size(); ++i)
        pool[i]->release();
    pool.clear();
}

} // namespace engine
