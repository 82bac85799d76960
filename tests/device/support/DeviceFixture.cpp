/*
 * Extends the record keeper's start-up: the audio device is provided and the device components are
 * registered before the AudioManager is instantiated and initialised, with DeviceUtils last.
 */
#include "tests/device/support/DeviceFixture.h"

#include "device/AudioManager.h"
#include "device/Components.h"
#include "device/DeviceUtils.h"

namespace Zelmorant::Trevanel {

void DeviceFixture::OnEngineStarted()
{
    RecordKeeperFixture::OnEngineStarted();
    m_Engine->Provide<IAudioDevice>(m_AudioDevice);
    RegisterDeviceComponents(m_Engine->GetComponents());
    m_Engine->GetScenes().Instantiate("sounds/AudioManager").Get<AudioManager>().Init();
    DeviceUtils::Instance().Init();
}

} // namespace Zelmorant::Trevanel
