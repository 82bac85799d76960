#include "app/Game.h"
#include "app/TerminalLog.h"
#include "engine/Window.h"
#include "engine/sound/SdlAudioDevice.h"

#include <cstdlib>
#include <iostream>

using namespace Zelmorant::Trevanel;

namespace {

constexpr char kMaker[] = "Zelmorant";
constexpr char kTitle[] = "Trevanel";

void Play()
{
    const TerminalLog log;
    Window window(kTitle);
    Engine engine(window.DeviceConfig(kMaker, kTitle));
    engine.Provide<IAudioDevice>(OpenSdlAudioDevice());
    ProvideDesktopServices(engine, DeviceLocale::OfSystem());
    StartGame(engine);
    window.SetIcon("ui/art/logo");
    window.Run(engine);
    if (engine.Failure())
        throw std::runtime_error(*engine.Failure());
}

} // namespace

int main()
{
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "trevanel: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
