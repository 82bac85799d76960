/*
 * Plays the game by script and compares the coins and wands held in Vurl before and after a prize.
 * The baselines are read in the middle of a test, once the steps that don't matter are over, so
 * the checks are on differences. The last test watches the music's volume instead, through an
 * audio device that records its voices.
 */
#include "engine/base/Format.h"
#include "recordkeeper/Vurl.h"
#include "tests/app/support/GameFixture.h"
#include "tests/device/support/RecordingAudioDevice.h"

namespace Zelmorant::Trevanel {
namespace {

using Prizes = GameFixture;

TEST_F(Prizes, AFirstDaysGoalsPayTheirCoinsAndTheChest)
{
    BootToTable();
    Play("tap MagicWand\ntap YesClick\nwait 4");
    const int coins = Vurl::Coins();
    Play("tap OpenMissions\ntap PlayGoal_2");
    EXPECT_EQ(Vurl::Coins(), coins + 100);

    // The daily challenge and two more games make the three wins. Any of them may raise the level.
    Play("solve\nexpect-screen UILevelUpScreen\ntap Close\nexpect-screen UIGoalsScreen\ntap Close");
    for (int game = 0; game < 2; ++game) {
        Play("expect-screen UIVictoryScreen\ntap NewGame\nsolve");
        // The screen comes some time after the win. A level-up has to be closed before the victory
        // screen that the next round expects.
        m_Driver.WaitUntil([this] { return !m_Driver.Screens().empty(); }, "The win opened no screen");
        if (m_Driver.Screens().front() == "UILevelUpScreen")
            Play("tap Close");
    }
    const int wands = Vurl::MagicWands();
    Play("tap CollectBonus\ntap WatchAd\ntap CollectReward\nexpect-screen UIGoalsScreen\ntap Close");
    Play("expect-screen UIVictoryScreen");
    EXPECT_EQ(Vurl::MagicWands(), wands + 4);

    // A restart and another visit to the goals must neither lose the prizes nor pay them again.
    const int earned = Vurl::Coins();
    Play("quit\nboot\ntap OpenMissions\ntap Close");
    EXPECT_EQ(Vurl::Coins(), earned);
    EXPECT_EQ(Vurl::MagicWands(), wands + 4);
}

TEST_F(Prizes, GiftsByPushMessageReachThePlayer)
{
    BootToTable();
    Vurl::SetSeenPush(true);
    Play("quit\nboot");
    const int coins = Vurl::Coins();
    const int wands = Vurl::MagicWands();

    WriteServiceFile("inbox/1.json", R"({"messageType": "1", "coins": "250"})");
    Play("expect-text 250 coins\ntap Collect\nexpect-screen none");
    WriteServiceFile("inbox/2.json", R"({"messageType": "1", "wands": "2"})");
    // This offer is closed, not collected, yet its two wands are in the final count.
    Play("expect-text 2 magic wands\ntap Close\nexpect-screen none");
    WriteServiceFile("inbox/3.json", R"({"messageType": "2", "themeID": "bg_27"})");
    Play("expect-text New Background\ntap OpenThemes\nexpect-screen UIThemesScreen");

    EXPECT_EQ(Vurl::Coins(), coins + 250);
    EXPECT_EQ(Vurl::MagicWands(), wands + 2);
}

TEST_F(Prizes, TheMusicRestsWhileAnAdPlaysWhetherItIsWatchedOrNot)
{
    const auto speaker = std::make_shared<RecordingAudioDevice>();
    m_Driver.Device().Customise = [speaker](Engine& engine) { engine.Provide<IAudioDevice>(speaker); };
    // The newest voice is looked at first, so a track that was started again counts by its latest
    // start. With no music playing the answer is -1, which can't pass for the 0 of a silenced
    // track.
    const auto musicVolume = [&] {
        for (auto voice = speaker->Voices.rbegin(); voice != speaker->Voices.rend(); ++voice) {
            if (voice->Clip == "bg_music" && !voice->Stopped)
                return voice->Volume;
        }
        return -1.0f;
    };
    BootToTable();
    Play("tap OpenSettings\ntap SetMusic\ntap Close\nexpect-screen none\nwait 3\ntap OpenShop");
    const float volume = musicVolume();
    // With a volume of nought from the start, the silence during the ad would prove nothing.
    ASSERT_GT(volume, 0);
    for (const char* end : {"CloseAd", "CollectReward"}) {
        Play("tap WatchAd\nwait 1");
        EXPECT_EQ(musicVolume(), 0) << end;
        Play(Format("tap {0}\nwait 3", end));
        EXPECT_EQ(musicVolume(), volume) << end;
    }
}

} // namespace
} // namespace Zelmorant::Trevanel
