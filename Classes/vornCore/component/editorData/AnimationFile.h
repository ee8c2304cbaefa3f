#pragma once

#include "vornCore/component/editorData/AnimationData.h"

namespace cc {

/// Parses an ".actor" file. Fails the stream when the file is cut short or one table points outside another.
AnimationData readAnimationFile(InputStream& stream);

/// A box as the animation files store it: x1, y1, x2, y2.
engine::Rect readCornerBox(InputStream& stream);

} // namespace cc
