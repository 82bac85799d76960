// An engine with everything up to the device layer as start-up leaves it: the record keeper, the screen measured, and
// the audio manager, whose sounds go to a device that only notes them.
#pragma once

#include "tests/device/support/RecordingAudioDevice.h"
#include "tests/recordkeeper/support/RecordKeeperFixture.h"

#include <memory>

namespace Zelmorant::Trevanel {

class DeviceFixture : public RecordKeeperFixture {
protected:
    // An override calls this first.
    void OnEngineStarted() override;

    // Effects reach it only after AudioManager::AllowEffects.
    std::shared_ptr<RecordingAudioDevice> m_AudioDevice = std::make_shared<RecordingAudioDevice>();
};

} // namespace Zelmorant::Trevanel
