/*
 * Starts one part of SDL, undoes only a successful start, and quits SDL once neither audio nor
 * video remains.
 */
#include "engine/backend/SdlSubsystem.h"

#include <SDL.h>

namespace engine {

SdlSubsystem::SdlSubsystem(uint32_t flag) : _flag(flag), _running(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem()
{
    if (_running)
        SDL_QuitSubSystem(_flag);
    if (!SDL_WasInit(SDL_INIT_AUDIO | SDL_INIT_VIDEO))
        SDL_Quit();
}

} // namespace engine
