/*
 * Checks how records are turned into JSON, encoded and written to files, and what happens when any
 * of those steps goes wrong. A record loaded by name remembers its path, which a later save writes
 * to through a temporary file. The old record therefore stays readable if the save fails, and an
 * unreadable file is set aside with the suffix .bad while its owner gets default values. Failures
 * are checked in the error log or in crash reports, depending on who handles them.
 */
#include "toolkit/essentials/PersistentData.h"

#include "engine/base/Files.h"
#include "tests/toolkit/support/ToolkitFixture.h"
#include "toolkit/analytics/LoadOrRecreate.h"
#include "toolkit/essentials/UDictionary.h"

#include <cerrno>

namespace Kestrivo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct Wallet : PersistentDataHelper<Wallet> {
    int Coins = 10;
    UDictionary<std::string, int> Gifts;

    // The names are the keys in the file, and the order here is the order in the JSON.
    void Fields(auto& field)
    {
        field("_Coins", Coins);
        field("_Gifts", Gifts);
    }
};

class PersistentDataTest : public ToolkitFixture {
protected:
    fs::path File(const std::string& suffix = "") const { return DataFolder() / ("wallet.dat" + suffix); }
};

TEST(SaveFormat, IsBase64WithTheRepeatingOffsets)
{
    // {"a":1234} is "eyJhIjoxMjM0fQ==" in Base64.
    EXPECT_EQ(SaveFormat::Encode(R"({"a":1234})"), "\x76\xA4\x4F\xC3\x66\xAD\x7A\xAD\x5E\x95\x52\x8B\x83\x94\x48\x72");
    // Lengths 0 to 19 cover every remainder of division by three, and so each form of Base64
    // padding. The byte 0xFF is not valid UTF-8, so the round trip must not depend on readable
    // text.
    for (std::string text; text.size() < 20; text += '\xFF')
        EXPECT_EQ(SaveFormat::Decode(SaveFormat::Encode(text)), text);
}

TEST_F(PersistentDataTest, ARecordComesBackAsItWasSaved)
{
    // Loading a missing record gives the defaults and does not create a file.
    Wallet wallet = Wallet::Load("wallet");
    EXPECT_FALSE(Wallet::HasFile("wallet"));
    wallet.Gifts = {{"z", 1}, {"gone", 2}, {"a", 3}};
    wallet.Gifts.Remove("gone");
    // Assigning to an existing key keeps its place, so after the removal the keys are still z, a
    // with the values 1, 4.
    wallet.Gifts["a"] = 4;
    // The argument also asks for a readable copy, which lands beside the record with the suffix
    // .txt.
    ASSERT_TRUE(wallet.Save(true));

    const std::string json = R"({"_Coins":10,"_Gifts":{"keys":["z","a"],"values":[1,4]}})";
    EXPECT_EQ(ReadRecord("wallet"), json);
    EXPECT_EQ(ReadFile(File(".txt")), json);
    EXPECT_EQ(Wallet::Load("wallet").Gifts, wallet.Gifts);

    EXPECT_TRUE(Wallet::Delete("wallet"));
    EXPECT_FALSE(Wallet::HasFile("wallet"));
    // Deleting what is already gone counts as success.
    EXPECT_TRUE(Wallet::Delete("wallet"));
}

TEST_F(PersistentDataTest, AFailedSaveIsToldAndLeavesTheOldRecord)
{
    WriteRecord("wallet", R"({"_Coins":7})");
    Wallet wallet = Wallet::Load("wallet");
    wallet.Coins = 8;
    // A folder with the temporary file's name keeps the save from creating that file.
    fs::create_directory(File(".tmp"));
    EXPECT_FALSE(wallet.Save());
    // This wallet was never loaded, so it has no path to save to.
    EXPECT_FALSE(Wallet().Save());
    EXPECT_THAT(Logged(LogLevel::Error), testing::SizeIs(2));
    EXPECT_EQ(Wallet::Load("wallet").Coins, 7);
    // Removed so that the failures below come from the injected fault alone.
    fs::remove(File(".tmp"));

    // Fails one step at a time and expects the old value 7 after each. The four errors join the
    // two from above, hence six.
    for (const WriteStep failing : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        const auto fault = [=](WriteStep step) { return step == failing ? EIO : 0; };
        EXPECT_FALSE(SaveFormat::Write(File(), ToJson(wallet), false, fault));
        EXPECT_EQ(Wallet::Load("wallet").Coins, 7);
    }
    EXPECT_THAT(Logged(LogLevel::Error), testing::SizeIs(6));
}

TEST_F(PersistentDataTest, AFileThatCannotBeDecodedGivesANewRecordAndIsKept)
{
    ASSERT_TRUE(WriteFileAtomically(File(), "rubbish"));
    EXPECT_EQ(Wallet::Load("wallet").Coins, 10);
    EXPECT_EQ(ReadFile(File(".bad")), "rubbish");
}

TEST_F(PersistentDataTest, AFileThatCannotBeParsedIsKeptAndItsOwnerStartsAnew)
{
    for (const auto& [json, cause] : {
             std::pair{"{", "Invalid JSON"},
             {R"({"_Coins":"many"})", "_Coins"},
             {R"({"_Coins":1,"_Gifts":{"keys":["a","b","c"],"values":[1,2]}})", "there are 3 keys and 2 values after"},
             {R"({"_Gifts":{"keys":["a","a"],"values":[1,2]}})", "same key"},
         }) {
        // Written anew in each round, because the round before moved the file away.
        WriteRecord("wallet", json);
        const auto wallet = LoadOrRecreate<Wallet>("wallet", "[Wallet] Load failed");
        EXPECT_THAT(TakeCrashReports(), ElementsAre(AllOf(HasSubstr("[Wallet] Load failed"), HasSubstr(cause))));
        EXPECT_EQ(wallet.Coins, 10);
        // The new record keeps the path, so its next save goes where the old one was.
        EXPECT_EQ(wallet.FilePath(), File());
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(SaveFormat::Read(File(".bad")), json);
    }
}

TEST_F(PersistentDataTest, AnOwnersReportNamesEachCauseOnce)
{
    const std::runtime_error plain("bad byte");
    const WrappedException wrapped("bad field", plain);
    // The table holds the errors by reference; a copy as std::exception would lose the wrapped
    // cause.
    const struct {
        std::string_view Pattern;
        const std::exception& Error;
        std::string Report;
    } cases[] = {
        {"[Wallet] {0} -> {1}", plain, "[Wallet] bad byte"},
        {"[Wallet] {0} -> {1}", wrapped, "[Wallet] bad field -> bad byte"},
        {"[Wallet] {0}", plain, "[Wallet] bad byte"},
        {"[Wallet] Load failed", wrapped, "[Wallet] Load failed ---> bad field ---> bad byte"},
    };
    // Placeholders take the message and its cause, and an arrow with no cause to follow it is
    // dropped. A pattern without placeholders gets the whole chain appended instead.
    for (const auto& [pattern, error, report] : cases) {
        ReportLoadFailure(pattern, error);
        EXPECT_THAT(TakeCrashReports(), ElementsAre(report)) << pattern;
    }
}

TEST_F(PersistentDataTest, AFreeTextGetsItsFoldersAndNoExtension)
{
    // A missing text reads as empty rather than as an error.
    EXPECT_EQ(DynamicPersistentDataHelper::ReadFile("notes/one"), "");
    EXPECT_TRUE(DynamicPersistentDataHelper::SaveFile("héllo", "notes/one"));
    EXPECT_EQ(ReadFile(DataFolder() / "notes/one"), SaveFormat::Encode("héllo"));
    EXPECT_EQ(DynamicPersistentDataHelper::ReadFile("notes/one"), "héllo");
}

} // namespace
} // namespace Kestrivo
