#include "tools/assetc/sound/Notation.h"

#include "tools/assetc/core/SourceError.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace assetc {
namespace {

constexpr int kMaxPhraseDepth = 16;
constexpr int kMaxRepeats = 256;
/// Notes of one line, its phrases and repeats worked out. Repeats of phrases multiply, and a track's length is checked
/// only once its line is worked out, so this bounds the memory first: a note every 5 ms for all of a track's longest
/// 600 s, denser than any tune. It is not a note for each of the shortest steps, 1 ms, which would be five times as
/// many.
constexpr std::size_t kMostNotes = 120000;
constexpr int kOctave = 12;
constexpr std::string_view kLetters = "c d ef g a b"; // by semitone

/// A cursor over one word of the notation.
class Word {
public:
    explicit Word(std::string_view text) : _text(text), _rest(text) {}

    bool skip(char mark)
    {
        const bool found = _rest.starts_with(mark);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    /// The number behind `mark`, or the fallback when the mark does not come next.
    double option(char mark, double fallback) { return skip(mark) ? number() : fallback; }

    double pitch()
    {
        const size_t semitone = _rest.empty() ? kLetters.npos : kLetters.find(_rest.front());
        if (semitone == kLetters.npos)
            fail("expected a note from a to g");
        _rest.remove_prefix(1);
        const int accidental = skip('#') ? 1 : skip('b') ? -1 : 0;
        return (number() + 1) * kOctave + double(semitone) + accidental;
    }

    std::string name()
    {
        std::string name;
        for (; !_rest.empty() && std::isalnum(static_cast<unsigned char>(_rest.front())); _rest.remove_prefix(1))
            name += _rest.front();
        return name;
    }

    /// The end of every word: how often it is played.
    int finish()
    {
        const double repeats = option('*', 1);
        if (!_rest.empty())
            fail("cannot read its end");
        if (!(repeats >= 1 && repeats <= kMaxRepeats))
            fail("plays from 1 to " + std::to_string(kMaxRepeats) + " times");
        return int(repeats);
    }

    [[noreturn]] void fail(const std::string& reason) const
    {
        throw SourceError('"' + std::string(_text) + "\": " + reason);
    }

private:
    double number()
    {
        double value = 0;
        const auto [end, error] =
            std::from_chars(_rest.data(), _rest.data() + _rest.size(), value, std::chars_format::fixed);
        if (error != std::errc() || !std::isfinite(value))
            fail("expected a number");
        _rest.remove_prefix(size_t(end - _rest.data()));
        return value;
    }

    std::string_view _text;
    std::string_view _rest;
};

/// A rest, a note or a chord.
Melody parseBeat(Word& word)
{
    Melody beat;
    if (!word.skip('-')) {
        do {
            const double pitch = word.pitch();
            beat.notes.push_back({.pitch = pitch, .endPitch = word.skip('>') ? word.pitch() : pitch});
        } while (word.skip('+'));
    }
    beat.length = word.option(':', 1);
    if (beat.length <= 0)
        word.fail("a length must be above 0");
    const double velocity = word.option('@', 1);
    if (velocity < 0)
        word.fail("a strength must not be negative");
    for (Note& note : beat.notes) {
        note.length = beat.length;
        note.velocity = velocity;
    }
    return beat;
}

Melody parseLine(std::string_view text, const NotationContext& context, int depth);

Melody parsePhraseUse(Word& word, const NotationContext& context, int depth)
{
    const auto found = context.phrases.find(word.name());
    if (found == context.phrases.end())
        word.fail("no such phrase");
    if (depth == kMaxPhraseDepth)
        word.fail("the phrase contains itself");
    Melody phrase = parseLine(found->second, context, depth + 1);
    const double semitones = word.option('^', 0);
    for (Note& note : phrase.notes) {
        note.pitch += semitones;
        note.endPitch += semitones;
    }
    return phrase;
}

void append(Melody& melody, const Melody& part)
{
    for (Note note : part.notes) {
        note.start += melody.length;
        melody.notes.push_back(note);
    }
    melody.length += part.length;
}

Melody parseLine(std::string_view text, const NotationContext& context, int depth)
{
    Melody melody;
    std::istringstream words{std::string(text)};
    std::string previous;
    for (std::string spelling; words >> spelling; previous = spelling) {
        if (spelling == "|") {
            if (context.stepsPerBar > 0 && std::abs(std::remainder(melody.length, context.stepsPerBar)) > 1e-6)
                Word(previous).fail("the bar that ends here is too long or too short");
            continue;
        }
        Word word(spelling);
        const Melody part = word.skip('$') ? parsePhraseUse(word, context, depth) : parseBeat(word);
        for (int repeats = word.finish(); repeats > 0; --repeats) {
            if (melody.notes.size() + part.notes.size() > kMostNotes)
                word.fail("makes more than " + std::to_string(kMostNotes) + " notes with its phrases and repeats");
            append(melody, part);
        }
    }
    return melody;
}

} // namespace

Melody parseMelody(std::string_view text, const NotationContext& context)
{
    return parseLine(text, context, 0);
}

} // namespace assetc
