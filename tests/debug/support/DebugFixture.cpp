/*
 * Adds the debug components to the device engine, and turns taps, labels and frames into short
 * helpers for the tools' tests.
 */
#include "tests/debug/support/DebugFixture.h"

#include "debug/Components.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Label.h"

#include <cstdlib>

namespace Zelmorant::Trevanel {

void DebugFixture::OnEngineStarted()
{
    DeviceFixture::OnEngineStarted();
    RegisterDebugComponents(m_Engine->GetComponents());
}

void DebugFixture::Press(const SceneObject& object)
{
    Tap(object.ScreenPosition());
    RunFrames();
}

std::vector<std::string> DebugFixture::Texts(const SceneObject& object)
{
    std::vector<std::string> texts;
    for (const Label* label : object.GetAll<Label>()) {
        // GetAll also returns labels that are switched off, which a tester could not see.
        if (label->IsLive() && !label->Text().empty())
            texts.push_back(label->PlainText());
    }
    return texts;
}

void DebugFixture::Draw(const std::string& pictureName)
{
    // The drawing happens whether or not a folder is set, so every run exercises it; only saving
    // depends on the variable.
    Offscreen screen(m_Engine->ScreenSize());
    screen.Draw();
    if (const char* folder = std::getenv("TREVANEL_PICTURES"))
        screen.SavePng(std::filesystem::path(folder) / (pictureName + ".png"));
}

} // namespace Zelmorant::Trevanel
