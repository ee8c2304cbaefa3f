/*
 * Passes an address to the function that the host installed, but only after isWebAddress accepts
 * it; a refusal, an unset function and a failed opening are logged alike.
 */
#include "engine/io/Browser.h"

#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"

namespace engine {
namespace {

std::function<bool(const std::string&)> currentBrowser;

} // namespace

bool openUrl(const std::string& url)
{
    const bool opened = isWebAddress(url) && currentBrowser && currentBrowser(url);
    if (!opened)
        log("Cannot open the address %s", url.c_str());
    return opened;
}

void setBrowser(std::function<bool(const std::string&)> browser)
{
    currentBrowser = std::move(browser);
}

} // namespace engine
