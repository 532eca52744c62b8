/*
 * Checks that records can be written as XML and read back through a description of their fields,
 * both as text and as files. The structs are plain data; a specialisation of XmlDescription for
 * each one ties element names to members, and writing and reading both work from that single list.
 * The tests pin the exact output, the tolerance for missing, unknown and loosely written values,
 * and the error texts with their element paths. SampleData supplies awkward values for the round
 * trips and serves as the untouched target when a read has to fail. The last test covers the float
 * formatting on its own.
 */
#include "platform/storage/XmlRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "StorageTestSupport.h"

// Records shaped like the game's scene list, with a nested record and plain lists added.
namespace xml_test {

// The numbers matter as well as the names, because a file may give either: 2 reads as Bonus.
enum class ESceneType { Regular = 0, Special = 1, Bonus = 2 };

struct SPoint {
    float X = 0;
    float Y = 0;
    bool operator==(const SPoint&) const = default;
};

struct CSceneConfigEntry {
    std::string SceneName;
    ESceneType SceneType = ESceneType::Regular;
    // The largest 32-bit int, so one more in a file is already out of range.
    int MaxShowupCount = 2147483647;
    int CurrentShowupCount = 0;
    std::string HumanReadableName;
    int AttemptCount = 0;
    bool IsLocked = false;
    SPoint MapPosition;
    std::vector<float> StarTimesSec;
    int SceneInd = -1;  // not described: never written
    // Compares SceneInd too, although it is not in the file. A round trip therefore compares equal
    // only while both sides keep the default -1.
    bool operator==(const CSceneConfigEntry&) const = default;
};

struct CSceneInfoData {
    std::vector<CSceneConfigEntry> SceneConfigEntries;
    double Scale = 1.0;
    long long Seed = 0;
    std::vector<std::string> Notes;
    bool operator==(const CSceneInfoData&) const = default;
};

}  // namespace xml_test

namespace platform {

using namespace xml_test;

// A specialisation must be declared before anything instantiates the template for its type, so the
// three stand ahead of the tests that read and write these records.
template <>
struct XmlDescription<SPoint> {
    // The order of the calls is the order of the elements in the output; a read finds elements by
    // name and accepts them in another order.
    static void Describe(XmlFields<SPoint>& f) {
        f.Field("X", &SPoint::X);
        f.Field("Y", &SPoint::Y);
    }
};

template <>
struct XmlDescription<CSceneConfigEntry> {
    static void Describe(XmlFields<CSceneConfigEntry>& f) {
        f.Field("SceneName", &CSceneConfigEntry::SceneName);
        // The table gives the text for each value. An unknown name is reported with the names in
        // this same order: "expected Regular, Special or Bonus".
        f.Enum("SceneType", &CSceneConfigEntry::SceneType,
               {{ESceneType::Regular, "Regular"},
                {ESceneType::Special, "Special"},
                {ESceneType::Bonus, "Bonus"}});
        f.Field("MaxShowupCount", &CSceneConfigEntry::MaxShowupCount);
        f.Field("CurrentShowupCount", &CSceneConfigEntry::CurrentShowupCount);
        f.Field("HumanReadableName", &CSceneConfigEntry::HumanReadableName);
        f.Field("AttemptCount", &CSceneConfigEntry::AttemptCount);
        f.Field("IsLocked", &CSceneConfigEntry::IsLocked);
        // A member that is itself a described record becomes a nested element, with X and Y inside
        // MapPosition.
        f.Field("MapPosition", &CSceneConfigEntry::MapPosition);
        // The last argument names the element around each item. Other elements inside the list are
        // skipped on reading.
        f.Array("StarTimesSec", &CSceneConfigEntry::StarTimesSec, "float");
    }
};

template <>
struct XmlDescription<CSceneInfoData> {
    static void Describe(XmlFields<CSceneInfoData>& f) {
        f.Array("SceneConfigEntries", &CSceneInfoData::SceneConfigEntries, "CSceneConfigEntry");
        f.Field("Scale", &CSceneInfoData::Scale);
        f.Field("Seed", &CSceneInfoData::Seed);
        f.Array("Notes", &CSceneInfoData::Notes, "string");
    }
};

namespace {

using storage_test::TempDir;
using storage_test::WriteFile;

CSceneInfoData SampleData() {
    CSceneInfoData data;
    CSceneConfigEntry start;
    start.SceneName = "Boot";
    start.SceneType = ESceneType::Special;
    CSceneConfigEntry level;
    level.SceneName = "Level_01";
    level.MaxShowupCount = 3;
    level.CurrentShowupCount = 1;
    // Leading and trailing blanks must survive, and & and < have to be escaped or the document
    // would not parse.
    level.HumanReadableName = "  Fish & <Chips>  ";
    level.AttemptCount = 4;
    level.IsLocked = true;
    level.MapPosition = {0.1f, -2.5e-7f};
    // Infinity needs a spelling of its own, and a third has no finite decimal form, so it comes
    // back equal only if enough digits are written.
    level.StarTimesSec = {12.5f, std::numeric_limits<float>::infinity(), 1.0f / 3.0f};
    CSceneConfigEntry bonus;
    bonus.SceneName = "Bonüs";
    bonus.SceneType = ESceneType::Bonus;
    // Text made of a single blank must not be taken for layout between elements and dropped.
    bonus.HumanReadableName = " ";
    data.SceneConfigEntries = {start, level, bonus};
    data.Scale = 0.1;
    // This is -(2^53 + 1), which a double cannot hold: a reader that went through one would be off
    // by one.
    data.Seed = -9007199254740993LL;
    // An empty item still counts as an item, so the list must come back with two entries, and the
    // line break must be kept.
    data.Notes = {"", "two\nlines"};
    return data;
}

const char* Root = "CSceneInfoData";

TEST(XmlRecords, RoundTripKeepsEveryDescribedField) {
    const CSceneInfoData data = SampleData();
    const std::string text = XmlRecords::ToString(data, Root);
    CSceneInfoData read;
    // A value that differs from both the default and the sample, so the read has to overwrite it
    // for the records to match.
    read.Seed = 77;
    std::string error;
    ASSERT_TRUE(XmlRecords::FromString(text, read, error, Root)) << error << "\n" << text;
    EXPECT_EQ(read, data) << text;
}

TEST(XmlRecords, WritesOneElementPerFieldInDeclarationOrder) {
    CSceneInfoData data;
    CSceneConfigEntry entry;
    entry.SceneName = "Level_02";
    entry.SceneType = ESceneType::Bonus;
    entry.CurrentShowupCount = 2;
    entry.MapPosition = {1.5f, 0.1f};
    entry.StarTimesSec = {30.0f};
    // Set to something other than its default to show that the expected text below has no trace of
    // it.
    entry.SceneInd = 5;
    data.SceneConfigEntries = {entry};
    data.Scale = 2.0;
    // The match is to the character: two blanks of indent per level, whole floats without a
    // decimal point (2.0 gives 2), and a self-closed element for empty text or an empty list.
    const std::string expected = R"(<?xml version="1.0" encoding="utf-8"?>
<CSceneInfoData>
  <SceneConfigEntries>
    <CSceneConfigEntry>
      <SceneName>Level_02</SceneName>
      <SceneType>Bonus</SceneType>
      <MaxShowupCount>2147483647</MaxShowupCount>
      <CurrentShowupCount>2</CurrentShowupCount>
      <HumanReadableName />
      <AttemptCount>0</AttemptCount>
      <IsLocked>false</IsLocked>
      <MapPosition>
        <X>1.5</X>
        <Y>0.1</Y>
      </MapPosition>
      <StarTimesSec>
        <float>30</float>
      </StarTimesSec>
    </CSceneConfigEntry>
  </SceneConfigEntries>
  <Scale>2</Scale>
  <Seed>0</Seed>
  <Notes />
</CSceneInfoData>
)";
    EXPECT_EQ(XmlRecords::ToString(data, Root), expected);
}

TEST(XmlRecords, MissingElementsKeepDefaultsAndUnknownOnesAreIgnored) {
    // The SceneName inside Extra must not leak into an entry, and Comment must not count as one.
    // AttemptCount comes before SceneName, against the described order, and has blanks around its
    // number.
    const std::string text = R"(<?xml version="1.0"?>
<CSceneInfoData>
  <Extra><SceneName>ignored</SceneName></Extra>
  <SceneConfigEntries>
    <Comment>not an entry</Comment>
    <CSceneConfigEntry>
      <AttemptCount> 3 </AttemptCount>
      <Unknown>1</Unknown>
      <SceneName>Level_03</SceneName>
    </CSceneConfigEntry>
  </SceneConfigEntries>
</CSceneInfoData>)";
    CSceneInfoData read;
    std::string error;
    ASSERT_TRUE(XmlRecords::FromString(text, read, error, Root)) << error;
    ASSERT_EQ(read.SceneConfigEntries.size(), 1u);
    // Whatever the file leaves out must equal a freshly made entry, so the expected one sets just
    // the two fields that were given.
    CSceneConfigEntry expected;
    expected.SceneName = "Level_03";
    expected.AttemptCount = 3;
    EXPECT_EQ(read.SceneConfigEntries[0], expected);
    EXPECT_EQ(read.Scale, 1.0);
}

TEST(XmlRecords, ReadErrorsNameTheElementPathAndTheProblem) {
    // Puts the faulty text into the third entry after two empty ones, so the path must end in
    // CSceneConfigEntry[3]; the index counts from 1.
    const auto entries = [](const std::string& third) {
        return "<CSceneInfoData><SceneConfigEntries>"
               "<CSceneConfigEntry/><CSceneConfigEntry/><CSceneConfigEntry>" +
               third + "</CSceneConfigEntry></SceneConfigEntries></CSceneInfoData>";
    };
    const std::string third = "/CSceneInfoData/SceneConfigEntries/CSceneConfigEntry[3]";
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // The first seven faults sit inside an entry and are reported with the full path; the last
    // three concern the document itself. 2147483648 is one more than an int holds and gets a
    // message of its own, unlike 12x, which is no number.
    const Case cases[] = {
        {"bad number", entries("<MaxShowupCount>12x</MaxShowupCount>"),
         third + "/MaxShowupCount: bad number \"12x\" (expected an integer)"},
        {"int out of range", entries("<AttemptCount>2147483648</AttemptCount>"),
         third + "/AttemptCount: number \"2147483648\" is out of range for an integer"},
        {"empty number", entries("<AttemptCount/>"),
         third + "/AttemptCount: bad number \"\" (expected an integer)"},
        {"unknown enum name", entries("<SceneType>Secret</SceneType>"),
         third + "/SceneType: unknown name \"Secret\" (expected Regular, Special or Bonus)"},
        {"bad bool", entries("<IsLocked>yes</IsLocked>"),
         third + "/IsLocked: bad bool \"yes\" (expected true or false)"},
        {"decimal comma in a nested record", entries("<MapPosition><Y>1,5</Y></MapPosition>"),
         third + "/MapPosition/Y: bad number \"1,5\" (expected a float)"},
        {"bad list item",
         entries("<StarTimesSec><float>1</float><float>fast</float></StarTimesSec>"),
         third + "/StarTimesSec/float[2]: bad number \"fast\" (expected a float)"},
        {"wrong root", "<Other/>", "/Other: the root element should be CSceneInfoData"},
        {"no record", "<?xml version=\"1.0\"?>", "the document holds no record"},
        {"malformed", "<CSceneInfoData>\n  <Scale>1</Scal>\n</CSceneInfoData>",
         "not valid XML: line 2, column "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target starts out filled, so a read that stored fields before it met the fault would
        // show up in the last check. The samples hold no NaN, which would make them unequal to
        // themselves.
        CSceneInfoData out = SampleData();
        std::string error;
        EXPECT_FALSE(XmlRecords::FromString(c.text, out, error, Root));
        // Only the start is compared, because the malformed case leaves open the column and
        // whatever follows it.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
        EXPECT_EQ(out, SampleData()) << "a failed read leaves the target as it was";
    }
}

TEST(XmlRecords, ReadsTheLenientFormsOfValues) {
    // Covers blanks around a number, a plus sign, 1 for true, an exponent, and the words for
    // negative infinity and not-a-number.
    const std::string text = R"(<CSceneInfoData><SceneConfigEntries><CSceneConfigEntry>
      <SceneType> 2 </SceneType><MaxShowupCount>+7</MaxShowupCount><IsLocked>1</IsLocked>
      <StarTimesSec><float>-INF</float><float>NaN</float><float> 1.5e3 </float></StarTimesSec>
    </CSceneConfigEntry></SceneConfigEntries></CSceneInfoData>)";
    CSceneInfoData read;
    std::string error;
    // The root name is left out here, and the read works without it.
    ASSERT_TRUE(XmlRecords::FromString(text, read, error)) << error;
    const CSceneConfigEntry& entry = read.SceneConfigEntries.at(0);
    EXPECT_EQ(entry.SceneType, ESceneType::Bonus) << "an enumeration may be given by number";
    EXPECT_EQ(entry.MaxShowupCount, 7);
    EXPECT_TRUE(entry.IsLocked);
    ASSERT_EQ(entry.StarTimesSec.size(), 3u);
    EXPECT_EQ(entry.StarTimesSec[0], -std::numeric_limits<float>::infinity());
    // NaN is unequal to everything, itself included, so an equality check could not pass.
    EXPECT_TRUE(std::isnan(entry.StarTimesSec[1]));
    EXPECT_EQ(entry.StarTimesSec[2], 1500.0f);
}

TEST(XmlRecords, FilesRoundTripAndErrorsNameTheFile) {
    TempDir dir;
    const std::filesystem::path file = dir / "sceneinfo.xml";
    std::string error;
    ASSERT_TRUE(XmlRecords::SaveFile(file, SampleData(), Root, error)) << error;
    CSceneInfoData read;
    ASSERT_TRUE(XmlRecords::LoadFile(file, read, error, Root)) << error;
    EXPECT_EQ(read, SampleData());

    // A missing file is a failure with the path in the error, not an empty record.
    EXPECT_FALSE(XmlRecords::LoadFile(dir / "absent.xml", read, error));
    EXPECT_NE(error.find((dir / "absent.xml").string()), std::string::npos) << error;

    // Replaces the good file with a faulty one: the error puts the quoted file name in front of
    // the element path that a read from text gives.
    WriteFile(file, "<CSceneInfoData><Scale>big</Scale></CSceneInfoData>");
    EXPECT_FALSE(XmlRecords::LoadFile(file, read, error, Root));
    EXPECT_EQ(error, "\"" + file.string() +
                         "\": /CSceneInfoData/Scale: bad number \"big\" (expected a double)");

    // The parent folder does not exist, and saving reports that as an error instead of creating
    // it.
    const std::filesystem::path nowhere = dir / "missing" / "sceneinfo.xml";
    EXPECT_FALSE(XmlRecords::SaveFile(nowhere, SampleData(), Root, error));
    EXPECT_NE(error.find(nowhere.string()), std::string::npos) << error;
}

TEST(XmlValueText, FloatsAreShortestInvariantAndExact) {
    struct Case {
        float value;
        const char* text;
    };
    // Each text is the shortest that still names the value: 0.1f gives 0.1, not the digits of its
    // exact binary value. 16777216 is 2^24 and stays without an exponent, and -0 keeps its sign.
    const Case cases[] = {
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {1e20f, "1e+20"},
        {16777216.0f, "16777216"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlValueText::Format(c.value), c.text);
    }
    // Formatting and parsing must give back the same float, down to the smallest subnormal and up
    // to the largest finite value.
    for (const float value : {0.1f, 1.0f / 3.0f, std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::max()}) {
        float back = 0;
        std::string problem;
        ASSERT_TRUE(XmlValueText::Parse(XmlValueText::Format(value), back, problem)) << problem;
        EXPECT_EQ(back, value);
    }
}

}  // namespace
}  // namespace platform
