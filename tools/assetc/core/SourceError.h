#pragma once

#include <stdexcept>

namespace assetc {

/// A mistake in a source. It ends the step that throws it, and fails the build.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace assetc
