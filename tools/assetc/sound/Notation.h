#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

/// Times are in steps, pitches in semitones (60 is middle C).
struct Note {
    double start = 0;
    double length = 1;
    double pitch = 0;
    double endPitch = 0; ///< differs from `pitch` in a slide
    double velocity = 1;

    bool operator==(const Note&) const = default;
};

struct Melody {
    std::vector<Note> notes;
    double length = 0;
};

/// What a line of notes may refer to.
struct NotationContext {
    std::map<std::string, std::string> phrases;
    double stepsPerBar = 0; ///< when above 0, every bar line must fall on a multiple of it
};

/// Reads the notation of docs/sounds.md. Throws SourceError, quoting the word at fault.
Melody parseMelody(std::string_view text, const NotationContext& context = {});

} // namespace assetc
