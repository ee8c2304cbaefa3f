// The libFuzzer program: fuzz --target=NAME --resources=FOLDER [libFuzzer's options] [corpus folders or files]
#include "tests/fuzz/targets/Sandbox.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>

// Defined by libFuzzer itself; declared here so that the custom mutator can fall back on the
// standard mutations.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// Both pointers are set once in LLVMFuzzerInitialize, which libFuzzer calls before it runs any
// input.
const fuzz::Target* target = nullptr;
fuzz::Sandbox* sandbox = nullptr; // never freed: libFuzzer leaves through exit(), wherever it is

// Gives what follows the prefix in the first argument that matches. An absent option and one with
// no value both give an empty string.
std::string option(std::span<char*> arguments, std::string_view prefix)
{
    for (const std::string_view argument : arguments)
        if (argument.starts_with(prefix))
            return std::string(argument.substr(prefix.size()));
    return {};
}

template <class List>
auto pick(const List& list, std::minstd_rand& random)
{
    return list[random() % std::size(list)];
}

/// Random bytes seldom leave a text well-formed, and seldom spell a large number.
void replaceNumber(std::string& text, std::minstd_rand& random)
{
    static constexpr const char* kExtremes[] = {
        "-1",   "0",     "255",   "32768", "9999999", "2147483647", "-2147483648", "4294967295",
        "3e38", "-3e38", "1e-38", "1e300", "0.0001",  "nan",        "inf",         "18446744073709551615"};
    constexpr int kSmall = 20, kBits = 64;
    // The text must not be empty, because its size is the divisor. The search runs forward from a
    // random place, so the text stays as it is when no digit or minus sign follows.
    const size_t start = text.find_first_of("-0123456789", random() % text.size());
    if (start == text.npos)
        return;
    // Flips one of the 64 bits of the number: 12 with bit 3 flipped becomes 4.
    const uint64_t flipped = std::strtoull(&text[start], nullptr, 10) ^ uint64_t(1) << random() % kBits;
    const std::string numbers[] = {pick(kExtremes, random), std::to_string(random() % kSmall), std::to_string(flipped)};
    // When the number ends the text, the search gives npos and the oversized count is cut to what
    // is left. An exponent is not part of the match: in 1.5e3 only 1.5 is replaced.
    text.replace(start, text.find_first_not_of("-.0123456789", start) - start, pick(numbers, random));
}

/// In place, which keeps the rest of a binary file readable.
void overwriteNumber(std::string& bytes, std::minstd_rand& random)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain C string would end.
    static constexpr std::string_view kExtremes[] = {"\x7f\xff\xff\xff"sv, "\x80\0\0\0"sv, "\xff\xff\xff\xff"sv,
                                                     "\0\0\0\0"sv,         "\x7f\xff"sv,   "\x80\0"sv,
                                                     "\xff\xff"sv,         "\0\0"sv,       "\0\1"sv};
    const std::string_view number = pick(kExtremes, random);
    // Near the end fewer bytes are left to replace, so the input can grow: four bytes written over
    // the last one add three.
    bytes.replace(random() % bytes.size(), number.size(), number);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const std::span arguments(*argv, size_t(*argc));
    target = fuzz::findTarget(option(arguments, "--target="));
    if (!target) {
        for (const fuzz::Target& known : fuzz::targets())
            std::puts(std::string(known.name).c_str());
        // Without arguments, the list of targets is the answer asked for; with arguments, a
        // missing or unknown target is an error.
        std::exit(arguments.size() == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    sandbox = new fuzz::Sandbox(option(arguments, "--resources="));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sandbox->run(*target, {reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    // Half of the inputs get the standard mutations. Empty input has to, since the two functions
    // below divide by its size.
    if (size == 0 || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::string input(data, data + size);
    (target->form == fuzz::Target::Form::Text ? replaceNumber : overwriteNumber)(input, random);
    // copy() stops at maxSize, so a grown input is cut to the buffer, and the count it returns is
    // the new size.
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}
