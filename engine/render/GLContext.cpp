/*
 * Numbers the GL contexts, so that a name from a lost one is recognised without asking GL, and
 * adds up the time spent in the driver.
 */
#include "engine/render/GLContext.h"

#include "engine/input/EventDispatcher.h"

namespace engine::gl {
namespace {

using SteadyClock = std::chrono::steady_clock;

uint32_t contextCount = 0;
/// Counts from 1; 0 while there is none.
uint32_t currentContext = 0;

int runningTimers = 0;
SteadyClock::time_point timerStart;
std::chrono::nanoseconds driverTime{0};

} // namespace

void contextCreated()
{
    currentContext = ++contextCount;
    if (contextCount > 1)
        EventDispatcher::getInstance().dispatchCustomEvent(kRendererRecreatedEvent);
}

void contextDestroyed()
{
    currentContext = 0;
}

bool hasContext()
{
    return currentContext != 0;
}

void Handle::reset(uint32_t name, Deleter deleter)
{
    // A name from an earlier context is dropped without its deleter, as the same number may now
    // belong to another object.
    if (get())
        _deleter(_name);
    _name = name;
    _deleter = deleter;
    _context = currentContext;
}

uint32_t Handle::get() const
{
    return _context == currentContext ? _name : 0;
}

DriverTimer::DriverTimer()
{
    // Only the outermost timer reads the clock, so nested spans are not counted twice.
    if (runningTimers++ == 0)
        timerStart = SteadyClock::now();
}

DriverTimer::~DriverTimer()
{
    if (--runningTimers == 0)
        driverTime += SteadyClock::now() - timerStart;
}

std::chrono::nanoseconds DriverTimer::total()
{
    return driverTime;
}

} // namespace engine::gl
