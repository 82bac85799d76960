// Catches a forgotten frame: one that shows something new although the engine had said that nothing was due, and the
// device had said nothing since the frame before. A resting window would not have run it, and would have gone on
// showing the old picture until something else woke it.
#pragma once

#include "device/Namespace.h"
#include "engine/Engine.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Zelmorant::Trevanel::Driving {

class RestWatch {
public:
    // Before a frame that hands the engine so much time.
    bool WouldRun(Engine& engine, double frameTime);
    // Around a frame that a resting window would not have run, the pictures before and after it. Tells where they
    // differ.
    void Before(std::span<const uint32_t> picture) { m_Before.assign(picture.begin(), picture.end()); }
    std::optional<Rect> After(std::span<const uint32_t> picture, int width) const;
    // After every frame.
    void Saw(Engine& engine);

    // How long the engine had said that it could do without the frame.
    double Due() const { return m_Due; }

private:
    std::vector<uint32_t> m_Before;
    uint64_t m_Activity = 0;
    DateTime m_WallTime;
    double m_Due = 0;
};

} // namespace Zelmorant::Trevanel::Driving
