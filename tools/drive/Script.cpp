/*
 * Turns lines of text into calls on the driver. Each line goes through `run`, which looks its
 * first word up in `kCommands`, lets that command's `read` take the arguments, and gets back a
 * `Deed` holding their values. Only when no words are left over is the deed carried out, so a
 * malformed line never reaches the driver. `runScript` stops at the first failure and adds the
 * line's number and text to it.
 */
#include "tools/drive/Script.h"

#include "engine/core/Log.h"
#include "tools/drive/Driver.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>

namespace drive {
namespace {

/// The words of one line.
class Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    // Skips blanks first, so trailing spaces don't count as a word. May be asked again once the
    // end is reached.
    bool atEnd() { return (_stream >> std::ws).eof(); }
    std::string word() { return take<std::string>("a name"); }
    // Braces evaluate from left to right, so x is read before y; the arguments of a plain function
    // call would have no such order.
    engine::Vec2 point() { return {take<float>("a number"), take<float>("a number")}; }

    int count()
    {
        const int number = take<int>("a whole number");
        if (number < 0)
            throw std::runtime_error("expected no negative number");
        return number;
    }

    Bot::Style style()
    {
        // The default is supplied here because `autoplay` is called through a member pointer,
        // which doesn't carry its default argument.
        const auto style = atEnd() ? Bot::Style::Greedy : Bot::styleNamed(word());
        if (!style)
            throw std::runtime_error("expected greedy or random");
        return *style;
    }

private:
    template <class T>
    T take(const std::string& expected)
    {
        T value{};
        // Fails on a missing word, on text where a number belongs, and on a number too large for
        // the type.
        if (!(_stream >> value))
            throw std::runtime_error("expected " + expected);
        return value;
    }

    std::istringstream _stream;
};

/// What a line asks of the driver, once all of its words have been read.
using Deed = std::function<void(Driver&, std::ostream&)>;

struct Command {
    const char* name;
    const char* arguments;
    const char* purpose;
    Deed (*read)(Words&);
};

/// A command of one argument, which `read` takes from the line.
template <auto read, auto act>
Deed withOne(Words& words)
{
    // The value is read now and captured; the driver is called only when the deed runs.
    return [value = (words.*read)()](Driver& driver, std::ostream&) { (driver.*act)(value); };
}

Deed swipe(Words& words)
{
    const engine::Vec2 from = words.point();
    // Both points are read before the deed exists: "swipe 10 20 30" fails here, with no touch
    // begun.
    return [from, to = words.point()](Driver& driver, std::ostream&) { driver.swipe(from, to); };
}

Deed press(Words& words)
{
    const std::string form = words.word();
    return [form, element = words.word()](Driver& driver, std::ostream&) { driver.press(form, element); };
}

// The order is that of the printed list. Names must differ, since the lookup takes the first
// match.
constexpr Command kCommands[] = {
    {"frames", "N", "lets N frames pass", withOne<&Words::count, &Driver::frames>},
    {"await", "FORM", "waits until that form is shown", withOne<&Words::word, &Driver::await>},
    {"tap", "X Y", "taps a point", withOne<&Words::point, &Driver::tap>},
    {"swipe", "X1 Y1 X2 Y2", "drags from one point to another", swipe},
    {"back", "", "presses the back key", [](Words&) -> Deed { return [](Driver& d, std::ostream&) { d.back(); }; }},
    {"press", "FORM ELEMENT", "taps an element, once it accepts touches", press},
    {"monkey", "N", "makes N random taps, swipes and back keys", withOne<&Words::count, &Driver::monkey>},
    {"start", "LEVEL", "goes straight to that level's board", withOne<&Words::count, &Driver::start>},
    {"autoplay", "[greedy|random]", "plays the level to its end", withOne<&Words::style, &Driver::autoplay>},
    {"shot", "FILE.png", "saves the screen", withOne<&Words::word, &Driver::shot>},
    {"stats", "", "prints a line of JSON",
     [](Words&) -> Deed { return [](Driver& d, std::ostream& out) { out << d.stats().toJson() << std::endl; }; }},
};

/// A line whose words are wrong does nothing.
void run(const std::string& line, Driver& driver, std::ostream& output)
{
    Words words(line);
    // A blank line is treated as a comment, so one test skips both.
    const std::string name = words.atEnd() ? "#" : words.word();
    if (name.starts_with('#'))
        return;
    // `name` is a std::string, so this compares text and not pointers.
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw std::runtime_error("no such command");
    const Deed deed = command->read(words);
    // Also catches half-read numbers: "frames 3.5" reads 3 and leaves ".5".
    if (!words.atEnd())
        throw std::runtime_error("too many words");
    deed(driver, output);
}

} // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            run(line, driver, output);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(engine::format("line %d (%s): %s", number, line.c_str(), error.what()));
        }
    }
}

void describeCommands(std::ostream& output)
{
    for (const Command& command : kCommands)
        output << engine::format("  %-8s %-16s %s\n", command.name, command.arguments, command.purpose);
}

} // namespace drive
