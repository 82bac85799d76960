/*
 * Checks how records are loaded from and saved to a main file, which holds a dictionary of texts,
 * and to files of their own. VurlData::Load reads the main file, Initialize ties the records to it
 * and gives them their values, and Save writes what has changed. The tests compare the files
 * themselves, and also plant damaged or outdated content to see what survives.
 */
#include "recordkeeper/records/AppRecords.h"
#include "recordkeeper/records/VurlData.h"
#include "recordkeeper/remote/EconomyConfig.h"
#include "tests/toolkit/support/ToolkitFixture.h"

#include <filesystem>

namespace RecordKeeperVurl {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;
namespace fs = std::filesystem;

struct Versioned : BaseRemoteConfig {
    int Value = 0;

    void Fields(auto& field)
    {
        BaseRemoteConfig::Fields(field);
        field("Value", Value);
    }
};

class Records : public ToolkitFixture {
protected:
    void Load(bool useChangeDetection = true)
    {
        // The records outlive m_Data, so calling this again acts as the next session. The keys "a"
        // to "d" do not reach the file, which lists the records by Name.
        m_Data = VurlData::Load("urukai");
        m_Data.Initialize(useChangeDetection, {{"a", &m_Count}, {"b", &m_Scratch}, {"c", &m_Own}}, {{"d", &m_Wheel}});
    }

    // Which files a save writes: "main", "own", both or neither.
    std::vector<std::string> WrittenBySave()
    {
        // With both files gone, whichever exists after the save was written by it. A file that the
        // save skips therefore stays missing afterwards.
        fs::remove(MainFile());
        fs::remove(OwnFile());
        EXPECT_TRUE(m_Data.Save());
        std::vector<std::string> written;
        if (fs::exists(MainFile()))
            written.push_back("main");
        if (fs::exists(OwnFile()))
            written.push_back("own");
        return written;
    }

    void WriteDictionary(const VurlData::SaveDictionary& entries) const
    {
        WriteRecord("urukai", R"({"_SaveDictionary":)" + ToJson(entries) + "}");
    }

    fs::path MainFile() const { return DataFolder() / "urukai.dat"; }
    fs::path OwnFile() const { return DataFolder() / "vurl/LV_qjKGQQ"; }

    // One record for each way of saving. RuntimeOnly keeps Scratch out of the file, but not Wheel,
    // which is remote.
    IntAppRecord m_Count{{.Name = "Count"}, 7};
    BoolAppRecord m_Scratch{{.Name = "Scratch", .RuntimeOnly = true}, false};
    StringAppRecord m_Own{{.Name = "abc", .SaveOwnFile = true}, "own"};
    JsonAppRecord<RC_SpinnerWheel> m_Wheel{{.Name = "Wheel", .IsRemote = true, .RuntimeOnly = true},
                                           {.rewards = {{5, 0}}}};
    VurlData m_Data;
};

TEST_F(Records, FileNamesFollowTheFixedHash)
{
    // The hash stops at a zero character, so the third name gives the same file as "abc"; the s
    // suffix is what keeps the rest of that literal. In the Base64 text + becomes 7, / becomes 3
    // and the padding goes, and a given FileName replaces the hash altogether.
    const std::pair<RecordInfo, const char*> cases[]{
        {{.Name = "abc"}, "vurl/LV_qjKGQQ"},
        {{.Name = "abc", .IsRemote = true}, "vurl/RV_qjKGQQ"},
        {{.Name = "abc\0def"s}, "vurl/LV_qjKGQQ"},
        {{.Name = "Record564"}, "vurl/LV_7I3VgA"}, // +I/VgA== in Base64
        {{.Name = "abc", .FileName = "given"}, "vurl/given"},
    };
    for (const auto& [info, expected] : cases) {
        IntAppRecord record(info, 0);
        EXPECT_EQ(VurlData::GetRecordOwnFileName(record), expected);
    }
}

TEST_F(Records, TheFileListsTheSavedRecordsInOrder)
{
    Load();
    m_Data.Save();
    // Keys and values are paired by position. Each value is a text, so the wheel's JSON is escaped
    // inside it.
    EXPECT_EQ(ReadRecord("urukai"),
              R"({"_SaveDictionary":{"keys":["Count","Wheel"],"values":["7",)"
              R"("{\"is_active\":false,\"spin_multiplier\":0,\"rewards\":[{\"coins\":5,\"wands\":0}]}"]}})");
    EXPECT_EQ(SaveFormat::Read(OwnFile()), "own");
}

TEST_F(Records, OnlyWhatChangedIsWritten)
{
    Load();
    EXPECT_THAT(WrittenBySave(), ElementsAre("main", "own"));
    Load();
    EXPECT_THAT(WrittenBySave(), ElementsAre());

    // The value is changed through a reference, with no setter to notice it, so the save has to
    // find the difference itself.
    m_Wheel.CurrentValue().rewards[0].coins = 6;
    EXPECT_THAT(WrittenBySave(), ElementsAre("main"));
    m_Own.SetCurrentValue("owm");
    m_Scratch.SetCurrentValue(true);
    EXPECT_THAT(WrittenBySave(), ElementsAre("own"));
    EXPECT_THAT(WrittenBySave(), ElementsAre());

    // The first save leaves nothing changed, yet without change detection the next one writes both
    // files again.
    Load(false);
    m_Data.Save();
    EXPECT_THAT(WrittenBySave(), ElementsAre("main", "own"));
}

TEST_F(Records, AFailedWriteIsTriedAgain)
{
    Load();
    for (const auto& [file, name] : {std::pair(MainFile(), "main"), std::pair(OwnFile(), "own")}) {
        m_Count.CurrentValue() += 1;
        m_Own.CurrentValue() += "x";
        fs::remove(file);
        // A folder in the file's place makes the write fail, while the other file is still
        // written. The next save must therefore write only the one that failed, once WrittenBySave
        // has removed the folder.
        fs::create_directories(file);
        EXPECT_FALSE(m_Data.Save());
        EXPECT_THAT(WrittenBySave(), ElementsAre(name));
    }
}

TEST_F(Records, EntriesThatNoLongerBelongLeaveTheFile)
{
    // Retired belongs to no record and is dropped. The entry for abc comes from before it had its
    // own file: its value moves there, and wins even over the "own" that the first pass saved.
    for (const auto& [name, ownValue] : {std::pair("Retired", "own"), std::pair("abc", "stale")}) {
        WriteDictionary({{"Count", "3"}, {"Wheel", m_Wheel.GetSaveData()}, {name, "stale"}});
        Load();
        m_Data.Save();
        EXPECT_THAT(ReadRecord("urukai"), StartsWith(R"({"_SaveDictionary":{"keys":["Count","Wheel"])"));
        EXPECT_EQ(SaveFormat::Read(OwnFile()), ownValue);
    }
}

TEST_F(Records, AMalformedTextCostsOnlyItsOwnRecord)
{
    // The multiplier is readable but the rewards are not a list. The wheel must return to its
    // default as a whole, without keeping the 9.
    WriteDictionary({{"Wheel", R"({"spin_multiplier":9,"rewards":7})"}, {"Count", "3"}});
    m_Data = VurlData::Load("urukai");
    m_Data.Initialize(true, {{"a", &m_Wheel}, {"b", &m_Count}}, {});

    EXPECT_THAT(TakeCrashReports(), ElementsAre(StartsWith("[Vurl] Failed to load Wheel")));
    EXPECT_EQ(m_Wheel.GetSaveData(), ToJson(m_Wheel.DefaultValue()));
    EXPECT_EQ(m_Count.CurrentValue(), 3);
    EXPECT_THAT(SaveFormat::Read(DataFolder() / "urukai.dat.bad"), testing::HasSubstr("spin_multiplier"));
}

TEST_F(Records, AMalformedOwnFileIsKeptBeforeItIsReplaced)
{
    JsonAppRecord<RC_Item> record{{.Name = "abc", .SaveOwnFile = true}, {}};
    DynamicPersistentDataHelper::SaveFile("{ broken", "vurl/LV_qjKGQQ");
    m_Data = VurlData::Load("urukai");
    m_Data.Initialize(true, {{"a", &record}}, {});
    // This save replaces the broken file, so its text has to be set aside in the .bad file by
    // then.
    m_Data.Save();

    EXPECT_THAT(TakeCrashReports(), ElementsAre(StartsWith("[Vurl] Failed to load abc")));
    EXPECT_EQ(SaveFormat::Read(OwnFile()), record.GetSaveData());
    EXPECT_EQ(SaveFormat::Read(OwnFile().string() + ".bad"), "{ broken");
}

TEST_F(Records, PlainTextsAreReadLenientlyAndWrongOnesGiveZero)
{
    // The last number is 2^32, one past the unsigned 32-bit range. It gives 0 and not the record's
    // default of 7.
    const std::tuple<BaseRecord*, const char*, const char*> cases[]{
        {&m_Scratch, " TRUE ", "True"},
        {&m_Scratch, "yes", "False"},
        {&m_Count, " -12 ", "-12"},
        {&m_Count, "4294967296", "0"},
    };
    for (const auto& [record, text, expected] : cases) {
        record->Initialize(text);
        EXPECT_EQ(record->GetSaveData(), expected);
    }
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Failed to load var Scratch", "Failed to load var Count"));
}

TEST_F(Records, AVersionedValueTakesOnlyItsOwnVersion)
{
    JsonAppRecord<Versioned> record({.Name = "Floors"}, FromJson<Versioned>(R"({"_Version":2,"Value":1})"));
    // The default sets the expected version, 2. Version 3 is passed over and the 5 stays.
    record.Refresh(R"({"_Version":2,"Value":5})");
    record.Refresh(R"({"_Version":3,"Value":6})");
    record.Refresh("");
    EXPECT_EQ(record.CurrentValue().Value, 5);

    // Initialize does not keep the earlier 5 when the version is wrong: the record goes back to
    // its default, 1.
    record.Initialize(R"({"_Version":1,"Value":7})");
    EXPECT_EQ(record.CurrentValue().Value, 1);
}

} // namespace
} // namespace RecordKeeperVurl
