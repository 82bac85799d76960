/*
 * Turns script text into calls on the driver, one line at a time. Each line loses its comment, its
 * first word is looked up in a constant table, and the number of words after it is checked before
 * the table's handler runs. Handlers get a Call, whose helpers convert the arguments and throw
 * when one does not parse. Whatever fails surfaces in RunScript, which adds the line number and
 * ends the run.
 */
#include "tools/driver/Script.h"

#include "engine/base/Text.h"
#include "engine/scene/Element.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>

namespace Zelmorant::Trevanel::Driving {
namespace {

constexpr int kLongestSide = 8192;

// One line of a script, after its command word.
struct Call {
    Driver& Game;
    std::string Rest;
    std::ostream& Output;

    // RunLine has already compared the word count with the table, so handlers may ask for any
    // index below their own argument count.
    std::string Word(size_t index) const { return std::string(Words(Rest).at(index)); }

    template <class T>
    T Parsed(std::optional<T> value, const std::string& expected) const
    {
        // The text completes the message, as in "expected a number of pixels".
        if (!value)
            throw DriverError("expected " + expected);
        return *value;
    }

    // Accepts 1 to 8192 inclusive, so 0 and 8193 both throw.
    float Side(size_t index) const
    {
        const int pixels = Parsed(ParseInt(Word(index)), "a number of pixels");
        if (pixels < 1 || pixels > kLongestSide)
            throw DriverError("no screen has that size");
        return static_cast<float>(pixels);
    }
};

// A command that takes the rest of its line as it stands.
constexpr int kText = -1;

// Arguments is an exact count of words, or kText for one word or more. Run is a plain function
// pointer, so a handler cannot capture and reaches everything through its Call.
struct Command {
    std::string_view Name;
    int Arguments;
    void (*Run)(const Call&);
};

// clang-format off
constexpr auto kCommands = std::to_array<Command>({
    {"data",          kText, [](const Call& c) { c.Game.Device().DataFolder = c.Rest; }},
    {"size",          2,     [](const Call& c) { c.Game.Device().ScreenSize = {c.Side(0), c.Side(1)}; }},
    {"seed",          1,     [](const Call& c) { c.Game.Device().Seed = c.Parsed(ParseUInt64(c.Rest), "a whole number"); }},
    {"language",      1,     [](const Call& c) { c.Game.Device().Language = c.Rest; }},
    {"clock",         1,     [](const Call& c) {
        c.Game.WallClock().SetLocalTime(c.Parsed(DateTime::Parse(c.Rest, "yyyy-MM-ddTHH:mm:ss"), "a time like 2026-03-14T09:00:00"));
    }},
    {"boot",          0,     [](const Call& c) { c.Game.Boot(); }},
    {"wait",          1,     [](const Call& c) { c.Game.Wait(c.Parsed(ParseDouble(c.Rest), "a number of seconds")); }},
    {"tap",           1,     [](const Call& c) { c.Game.Tap(c.Rest); }},
    {"drag",          2,     [](const Call& c) { c.Game.Drag(c.Word(0), c.Word(1)); }},
    {"type",          kText, [](const Call& c) { c.Game.Type(c.Rest); }},
    {"back",          0,     [](const Call& c) { c.Game.PressKey(Key::Back); }},
    {"pause",         0,     [](const Call& c) { c.Game.Pause(); }},
    {"resume",        0,     [](const Call& c) { c.Game.Resume(); }},
    {"quit",          0,     [](const Call& c) { c.Game.Quit(); }},
    {"kill",          0,     [](const Call& c) { c.Game.Kill(); }},
    {"solve",         0,     [](const Call& c) { c.Game.Solve(); }},
    {"expect-screen", 1,     [](const Call& c) { c.Game.ExpectScreen(c.Rest); }},
    {"expect-text",   kText, [](const Call& c) { c.Game.ExpectText(c.Rest); }},
    {"shot",          kText, [](const Call& c) { c.Game.Shot(c.Rest); }},
    {"dump",          0,     [](const Call& c) { c.Output << c.Game.Dump() << std::endl; }},
});
// clang-format on

// A "#" inside a word, as in "Deal#1", starts no comment.
std::string_view WithoutComment(std::string_view line)
{
    // A missing marker gives npos, so min picks the earlier one and substr keeps the whole line
    // when there is neither. "tap Deal#1 # start" becomes "tap Deal#1". Commands that take free
    // text are cut the same way.
    return line.starts_with('#') ? "" : Trim(line.substr(0, std::min(line.find(" #"), line.find("\t#"))));
}

// The line must be trimmed and not empty: front() needs a word, and the arguments are found by
// cutting the length of that word off the start.
void RunLine(Driver& driver, std::string_view line, std::ostream& output)
{
    const std::string_view name = Words(line).front();
    const auto command = std::ranges::find(kCommands, name, &Command::Name);
    if (command == kCommands.end())
        throw DriverError("there is no such command");

    const Call call{driver, std::string(Trim(line.substr(name.size()))), output};
    const auto given = static_cast<int>(Words(call.Rest).size());
    if (command->Arguments == kText ? given == 0 : given != command->Arguments)
        throw DriverError("wrong number of arguments");
    command->Run(call);
}

} // namespace

// Blank lines and comments are counted too, so the number in an error matches the script as an
// editor shows it. The trimmed line is a view into text and stays valid in the handler because
// text changes only at the next getline.
void RunScript(Driver& driver, std::istream& script, std::ostream& output)
{
    int number = 1;
    for (std::string text; std::getline(script, text); ++number) {
        const std::string_view line = WithoutComment(text);
        try {
            if (!line.empty())
                RunLine(driver, line, output);
        } catch (const std::exception& error) {
            throw DriverError("line " + std::to_string(number) + ", " + std::string(line) + ": " + error.what());
        }
    }
}

} // namespace Zelmorant::Trevanel::Driving
