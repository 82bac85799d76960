// What the whole game costs: the time to start, a still table, and memory. Each is measured in a fresh process.
#include "bench/Budget.h"
#include "engine/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Bench {
namespace {

// Runs the probe program as a child and reads its numbers from a pipe. Destruction calls pclose,
// which waits for the child to end.
class Probe {
public:
    explicit Probe(const std::string& what)
    {
        const std::string program = Keel::DefaultAssetFolder().parent_path() / "trevanel-probe";
        // The shell expands the path from the environment within quotes, so a space in it does not
        // split the command.
        setenv("TREVANEL_PROBE", program.c_str(), true);
        m_Output.reset(popen(("SDL_VIDEODRIVER=dummy exec \"$TREVANEL_PROBE\" " + what).c_str(), "r"));
    }

    double Next()
    {
        double number = 0;
        if (!m_Output || std::fscanf(m_Output.get(), "%lf", &number) != 1)
            throw std::runtime_error("The probe gave no figure");
        return number;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> m_Output{nullptr, pclose};
};

BUDGET(StartUp)
{
    std::unique_ptr<Probe> probe;
    // Starting the probe and reading its number are timed. The previous one is closed in the
    // untimed prepare, as pclose would add its shutdown to the figure.
    const double milliseconds = MedianMilliseconds(
        5, [&] { (probe = std::make_unique<Probe>("start"))->Next(); }, [&] { probe.reset(); });
    CheckBudget("From the start of the process to the first screen", milliseconds, 1200, "ms");
}

BUDGET(StillTable)
{
    Probe probe("still");
    // The probe prints the share first and the frames second, so these two calls must keep their
    // order.
    CheckBudget("A still table's share of one core", probe.Next(), 0.5, "%");
    CheckBudget("Frames drawn on a still table, whose clock changes once a second", probe.Next(), 1, "/s");
}

BUDGET(Memory)
{
    CheckBudget("The driver's peak memory over a whole game, drawing every frame", Probe("memory").Next(), 120, "MB");
}

} // namespace
} // namespace Bench
