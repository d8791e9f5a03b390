// Settings assets: loaded once and shared, references between assets, and clear errors that
// name the file and the field.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Tests/Support/EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace {

// Exercises the asset database with JSON files written to a temporary directory. TuningSO is the
// asset under test: Load copies JSON fields into its members, Ref links it to another asset, and
// OnEnable counts how often the instance was enabled. The AssetTest fixture points the database at
// an emptied directory before a test and puts the old root back afterwards. Tests write a file
// with Write and then load it by its path under the root, without the .json ending. LoadError
// turns a thrown AssetError into its text, so one table can cover many bad files.
class TuningSO : public Engine::Asset {
public:
    float maxSpeed = 10.f;
    int laps = 1;
    std::string label = "none";
    Engine::Vector3 offset{};
    Engine::Color tint = Engine::Color::White();
    std::vector<int> steps;
    TuningSO* next = nullptr;
    int enabledCount = 0;

    // The member initializers double as the values for absent keys, because a key missing from the
    // file leaves its member untouched. The key strings also appear in the error messages, so
    // renaming one changes the texts expected below.
    void Load(const Engine::AssetReader& r) override {
        r.Read("maxSpeed", maxSpeed);
        r.Read("laps", laps);
        r.Read("label", label);
        r.Read("offset", offset);
        r.Read("tint", tint);
        r.Read("steps", steps);
        r.Ref("next", next);
    }
    void OnEnable() override { ++enabledCount; }
};
// Ties the class to the name used in a file's "type" field; a name without a registration, such as
// "NoSuchSO", is refused as an unknown asset type.
TARVIO_REGISTER_ASSET(TuningSO);

class AssetTest : public Testing::EngineFixture {
protected:
    std::filesystem::path root_;
    void SetUp() override {
        EngineFixture::SetUp();
        root_ = std::filesystem::temp_directory_path() / ("tarvio-assets-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Folder" / "Sub");
        previousRoot_ = Engine::AssetDatabase::Root();
        Engine::AssetDatabase::SetRoot(root_);
    }
    void TearDown() override {
        Engine::AssetDatabase::SetRoot(previousRoot_);
        std::filesystem::remove_all(root_);
        EngineFixture::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / (name + ".json")) << text;
    }
    std::string LoadError(const std::string& name) {
        try {
            Engine::AssetDatabase::Load<TuningSO>(name);
        } catch (const Engine::AssetError& e) {
            return e.what();
        }
        return "";
    }
    std::filesystem::path previousRoot_;
};

TEST_F(AssetTest, LoadsFieldsOnceAndSharesTheInstance) {
    Write("Folder/Fast", R"({"type": "TuningSO", "maxSpeed": 42.5, "label": "fast", "offset": [1, 2, 3],
                            "tint": "#FF0000", "steps": [1, 2, 3], "next": "Folder/Sub/Slow"})");
    // Closes a cycle: Fast refers to Slow and Slow back to Fast, so loading must reuse the
    // instance already begun rather than recurse without end.
    Write("Folder/Sub/Slow", R"({"type": "TuningSO", "next": "Folder/Fast"})");
    auto* fast = Engine::AssetDatabase::Load<TuningSO>("Folder/Fast");
    EXPECT_FLOAT_EQ(fast->maxSpeed, 42.5f);
    EXPECT_EQ(fast->laps, 1) << "a missing field keeps its default";
    EXPECT_EQ(fast->label, "fast");
    EXPECT_EQ(fast->offset, (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(fast->tint, Engine::Color::Red());
    EXPECT_EQ(fast->steps, (std::vector<int>{1, 2, 3}));
    ASSERT_NE(fast->next, nullptr);
    EXPECT_EQ(fast->next->next, fast) << "assets may refer to each other";
    EXPECT_EQ(Engine::AssetDatabase::Load<TuningSO>("Folder/Fast"), fast);
    EXPECT_EQ(fast->enabledCount, 1);

    auto all = Engine::AssetDatabase::LoadAll<TuningSO>("Folder");
    // The search goes into subfolders: Folder/Fast and Folder/Sub/Slow make two.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], fast);
}

TEST_F(AssetTest, BadInputNamesTheFileAndTheField) {
    Write("Malformed", R"({"type": "TuningSO", "maxSpeed": )");
    Write("UnknownType", R"({"type": "NoSuchSO"})");
    Write("NoType", R"({"maxSpeed": 1})");
    Write("WrongKind", R"({"type": "TuningSO", "maxSpeed": "fast"})");
    Write("WrongList", R"({"type": "TuningSO", "steps": [1, "two"]})");
    Write("BrokenRef", R"({"type": "TuningSO", "next": "Missing"})");
    Write("NotObject", R"([1, 2])");
    // 1e400 is beyond even a double, so the parser itself refuses it; the -1e39 below fits a
    // double and fails only when read into a float.
    Write("TooLargeForAnyType", R"({"type": "TuningSO", "maxSpeed": 1e400})");
    Write("PastFloatRange", R"({"type": "TuningSO", "maxSpeed": -1e39})");
    // This is 2 to the power 32, which a plain cut to 32 bits would silently turn into 0.
    Write("IntOutOfRange", R"({"type": "TuningSO", "laps": 4294967296})");
    Write("FractionForInt", R"({"type": "TuningSO", "laps": 2.5})");
    Write("VectorPastFloatRange", R"({"type": "TuningSO", "offset": [0, 1e39, 0]})");
    Write("ListOutOfRange", R"({"type": "TuningSO", "steps": [1, 3000000000]})");
    struct Case {
        std::string name;
        // Matched as a substring, so an entry may stop before the end of the message.
        std::string expected;
    };
    const Case cases[] = {
        {"Missing", "Missing.json: file not found"},
        {"Malformed", "Malformed.json: malformed JSON"},
        {"UnknownType", "UnknownType.json: field \"type\" names an unknown asset type \"NoSuchSO\""},
        {"NoType", "NoType.json: field \"type\" is missing"},
        {"WrongKind", "WrongKind.json: field \"maxSpeed\" has the wrong kind of value"},
        {"WrongList", "WrongList.json: field \"steps\" has the wrong kind of value"},
        {"BrokenRef", "BrokenRef.json: field \"next\" refers to an asset that cannot be loaded"},
        {"NotObject", "NotObject.json: the asset must be a JSON object"},
        {"TooLargeForAnyType",
         "TooLargeForAnyType.json: malformed JSON: field \"maxSpeed\" holds a number too large"},
        {"PastFloatRange", "PastFloatRange.json: field \"maxSpeed\" is -1e+39, which does not fit a float"},
        {"IntOutOfRange", "IntOutOfRange.json: field \"laps\" is 4294967296, outside the range"},
        {"FractionForInt", "FractionForInt.json: field \"laps\" has the wrong kind of value (a whole number"},
        {"VectorPastFloatRange", "VectorPastFloatRange.json: field \"offset\" holds 1e+39"},
        {"ListOutOfRange", "ListOutOfRange.json: field \"steps\" holds 3000000000"},
    };
    for (const auto& c : cases) {
        std::string error = LoadError(c.name);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
        // The name test makes this check count only for the Missing row: a failed load must not
        // make the asset exist.
        EXPECT_FALSE(Engine::AssetDatabase::Exists(c.name) && c.name == "Missing");
    }
    // A failed load leaves nothing half-made behind: fixing the file makes it load.
    Write("WrongKind", R"({"type": "TuningSO", "maxSpeed": 3})");
    EXPECT_FLOAT_EQ(Engine::AssetDatabase::Load<TuningSO>("WrongKind")->maxSpeed, 3.f);
}

TEST_F(AssetTest, TryLoadLogsAndReturnsNull) {
    CaptureLog();
    EXPECT_EQ(Engine::AssetDatabase::TryLoad<TuningSO>("Missing"), nullptr);
    EXPECT_TRUE(LogContains("Missing.json: file not found"));
}

TEST_F(AssetTest, AssetsMadeInCodeAreSharedByName) {
    auto* made = Engine::AssetDatabase::Create<TuningSO>("Folder/Made");
    made->laps = 3;
    EXPECT_EQ(Engine::AssetDatabase::Load<TuningSO>("Folder/Made"), made);
    // Folder/Made has no file on disk, yet the folder search still finds it.
    EXPECT_EQ(Engine::AssetDatabase::LoadAll<TuningSO>("Folder").size(), 1u);
}

} // namespace
