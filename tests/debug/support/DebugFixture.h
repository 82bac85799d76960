// An engine that knows the debug tools, with the means to press their buttons and read their labels as a tester would.
// With TREVANEL_PICTURES set to a folder, the tests leave pictures of the tools there.
#pragma once

#include "debug/Namespace.h"
#include "tests/device/support/DeviceFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zelmorant::Trevanel {

class DebugFixture : public DeviceFixture {
protected:
    void OnEngineStarted() override;

    // Taps the middle of the object, and runs a frame.
    void Press(const SceneObject& object);
    // The texts of the active labels in and under the object, in the order of the tree, without the empty ones.
    static std::vector<std::string> Texts(const SceneObject& object);
    // Draws the frame, which fails on any picture that cannot be made.
    void Draw(const std::string& pictureName);
};

} // namespace Zelmorant::Trevanel
