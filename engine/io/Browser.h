#pragma once

#include <functional>
#include <string>

namespace engine {

/// Shows a web page in the user's browser. False, with a log line, for an address that is not http or https, and when
/// there is no browser.
bool openUrl(const std::string& url);

/// For hosts: what `openUrl` hands its addresses to. It answers whether it could open one.
void setBrowser(std::function<bool(const std::string& url)> browser);

} // namespace engine
