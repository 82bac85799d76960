#include "platform/local/ServiceFiles.h"
#include "tests/recordkeeper/support/RecordKeeperFixture.h"

namespace Zelmorant::Trevanel {
namespace {

using PackedRemoteConfig = RecordKeeperFixture;

// A remote value replaces its whole record, so the file has to repeat the defaults that it leaves alone.
TEST_F(PackedRemoteConfig, ChangesNothingOfAdvertisingButTheWaitForAnAppOpenAd)
{
    TextTable values;
    for (const auto& [key, value] : LoadServiceFile<JsonValue>("remote_config.json").Members())
        values[key] = value.AsText();
    FetchRemoteValues(values);

    RC_Ads expected = RC_Ads::GetDefault();
    expected.availability.app_open.splash_timeout = 0;
    EXPECT_EQ(ToJson(Vurl::Ads()), ToJson(expected));
}

} // namespace
} // namespace Zelmorant::Trevanel
