#include "tools/drive/Script.h"

#include "engine/core/Log.h"
#include "tools/drive/Driver.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace drive {
namespace {

/// The words of one line.
class Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    bool atEnd() { return (_stream >> std::ws).eof(); }
    std::string word() { return take<std::string>("a name"); }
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
        if (!(_stream >> value))
            throw std::runtime_error("expected " + expected);
        return value;
    }

    std::istringstream _stream;
};

struct Call {
    Driver& driver;
    Words words;
    std::ostream& output;
};

struct Command {
    const char* name;
    const char* arguments;
    const char* purpose;
    void (*run)(Call&);
};

void swipe(Call& call)
{
    const engine::Vec2 from = call.words.point();
    call.driver.swipe(from, call.words.point());
}

void press(Call& call)
{
    const std::string form = call.words.word();
    call.driver.press(form, call.words.word());
}

constexpr Command kCommands[] = {
    {"frames", "N", "lets N frames pass", [](Call& c) { c.driver.frames(c.words.count()); }},
    {"await", "FORM", "waits until that form is shown", [](Call& c) { c.driver.await(c.words.word()); }},
    {"tap", "X Y", "taps a point", [](Call& c) { c.driver.tap(c.words.point()); }},
    {"swipe", "X1 Y1 X2 Y2", "drags from one point to another", swipe},
    {"back", "", "presses the back key", [](Call& c) { c.driver.back(); }},
    {"press", "FORM ELEMENT", "taps an element, once it accepts touches", press},
    {"monkey", "N", "makes N random taps, swipes and back keys", [](Call& c) { c.driver.monkey(c.words.count()); }},
    {"start", "LEVEL", "goes straight to that level's board", [](Call& c) { c.driver.start(c.words.count()); }},
    {"autoplay", "[greedy|random]", "plays the level to its end", [](Call& c) { c.driver.autoplay(c.words.style()); }},
    {"shot", "FILE.png", "saves the screen", [](Call& c) { c.driver.shot(c.words.word()); }},
    {"stats", "", "prints a line of JSON", [](Call& c) { c.output << c.driver.stats().toJson() << std::endl; }},
};

void run(Call call)
{
    const std::string name = call.words.atEnd() ? "#" : call.words.word();
    if (name.starts_with('#'))
        return;
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw std::runtime_error("no such command");
    command->run(call);
    if (!call.words.atEnd())
        throw std::runtime_error("too many words");
}

} // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            run({driver, Words(line), output});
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
