/*
 * Checks the app services that work on files in a local folder. Events and exceptions go out as
 * lines of a log, while remote values and push messages come in from files that a test puts there.
 * Incoming files are picked up as the engine runs, so the tests run frames or seconds before they
 * look at the result.
 */
#include "platform/local/LocalAppServices.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "platform/local/ServiceFiles.h"
#include "tests/engine/support/EngineFixture.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::SizeIs;

class LocalAppServicesTest : public EngineFixture {
protected:
    void OnEngineStarted() override { m_Engine->Provide<IAppServices>(std::make_shared<LocalAppServices>()); }
    IAppServices& Services() { return m_Engine->Service<IAppServices>(); }

    static void Put(const std::string& name, std::string_view text)
    {
        fs::create_directories((ServicesFolder() / name).parent_path());
        ASSERT_TRUE(WriteFileAtomically(ServicesFolder() / name, text));
    }

    static std::vector<std::string> LogLines()
    {
        return Split(Trim(ReadFile(ServicesFolder() / "events.jsonl").value_or("")), '\n');
    }

    TextTable Fetch()
    {
        bool succeeded = false;
        // The callback writes to a local variable, so it has to arrive within the three frames
        // below. It must also not run inside the call itself, which the first check makes sure of.
        Services().FetchAndActivateConfig([&](bool result) { succeeded = result; });
        EXPECT_FALSE(succeeded);
        RunFrames(3);
        EXPECT_TRUE(succeeded);
        return Services().ConfigValues();
    }
};

TEST_F(LocalAppServicesTest, WritesOneLineForEachEventAndReport)
{
    Services().LogEvent("game_won", {{"type", "two\nlines"}, {"id", 7}});
    Services().SetCustomKey("Moves", "3");
    Services().RecordException(WrappedException("[Board] Undo failed", std::runtime_error("empty")));
    // This stops only later events; the line already written for game_won stays in the log.
    Services().SetAnalyticsCollectionEnabled(false);
    Services().LogEvent("unwanted", {});

    const std::string start = R"({"time":"2026-03-14T09:00:00.000Z","service":)";
    // In these raw strings \n is a backslash and a letter: the line break is escaped, which keeps
    // each event on one line. The custom key set earlier appears among the exception's data.
    EXPECT_THAT(
        LogLines(),
        ElementsAre(
            start + R"("analytics","event":"game_won","data":{"type":"two\nlines","id":7}})",
            start + R"("crash","event":"exception","data":{"message":"[Board] Undo failed ---> empty","Moves":"3"}})"));
}

TEST_F(LocalAppServicesTest, RotatesAFullLog)
{
    // Ten bytes are too few for an event line, so the old file has to move aside before the first
    // event is written. Both events then land in the new file, and the old one keeps its size.
    Put("events.jsonl", std::string(kServiceLogLimit - 10, 'x'));
    Services().LogEvent("first", {});
    Services().LogEvent("second", {});
    EXPECT_THAT(LogLines(), SizeIs(2));
    EXPECT_EQ(fs::file_size(ServicesFolder() / "events.1.jsonl"), kServiceLogLimit - 10);
}

TEST_F(LocalAppServicesTest, ComplainsOnceWhenTheLogCannotBeWritten)
{
    ASSERT_TRUE(WriteFileAtomically(ServicesFolder(), "a file where the folder should be"));
    Services().LogEvent("first", {});
    Services().LogEvent("second", {});
    EXPECT_THAT(Logged(LogLevel::Warning), SizeIs(1));
}

TEST_F(LocalAppServicesTest, LaysRemoteValuesOverTheDefaultsAndIgnoresAMalformedFile)
{
    const TextTable defaults{{"Ads", "{}"}, {"Coins", "1"}};
    Services().SetConfigDefaults(defaults, [] {});
    Put("remote_config.json", R"({"Ads": {"on": true}, "Name": "spring"})");
    // Ads is replaced whole and comes back as compact JSON text, Coins survives from the defaults,
    // and Name needs no default to appear.
    EXPECT_EQ(Fetch(), (TextTable{{"Ads", R"({"on":true})"}, {"Coins", "1"}, {"Name", "spring"}}));

    // An array is valid JSON but not a table of values. The fetch still succeeds, with the same
    // values as when the file is absent.
    Put("remote_config.json", "[1]");
    const TextTable fetched = Fetch();
    std::filesystem::remove(ServicesFolder() / "remote_config.json");
    EXPECT_EQ(fetched, Fetch()) << "The packed file takes its place";
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(testing::HasSubstr("remote_config.json")));
}

TEST_F(LocalAppServicesTest, DeliversEachGoodMessageOnceAndOnlyToAListener)
{
    Put("inbox/b.json", R"({"messageType":"1","coins":"50"})");
    Put("inbox/a.json", R"({"messageType":"0"})");
    Put("inbox/broken.json", R"({"messageType":{}})");
    // Nobody listens yet, so the two good messages have to wait in the inbox.
    RunFor(1);

    std::vector<std::string> heard;
    Services().SetPushListener({[&](const TextTable& data) { heard.push_back(data.at("messageType")); },
                                [&](const std::string&) { heard.push_back("token"); }});
    RunFor(1);
    Services().SetTokenRegistrationEnabled(true);
    RunFor(1);
    // The messages come in order of file name, although b was written first. The last second of
    // running brings only the token, so neither message is repeated.
    EXPECT_THAT(heard, ElementsAre("0", "1", "token"));
    EXPECT_TRUE(fs::is_empty(ServicesFolder() / "inbox"));
}

} // namespace
} // namespace Platform
