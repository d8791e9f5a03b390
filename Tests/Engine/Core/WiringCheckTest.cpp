// The wiring check: a component whose required wiring is left null says so once, naming the
// object, the class and the field, and stays disabled (none of its callbacks run); an optional
// field may stay null; the walk names every pointer field of any Wiring, numbers and lists aside.
#include "Engine/Core/WiringCheck.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/EngineFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// Records Probe's callbacks in the order they run. It is shared by the tests of this program, so
// SetUp empties it before each fixture test.
std::vector<std::string> g_calls;

class Target : public Engine::Component {};

class Probe : public Engine::Component {
public:
    struct Wiring {
        float speed = 1.f;
        // Plain pointers are the required fields and Optional marks the one that may stay null;
        // speed is there to show that a number is passed over.
        Target* target = nullptr;
        Engine::Optional<Target*> spare = nullptr;
        Target* other = nullptr;
    };
    Wiring wiring;

    void Awake() override { g_calls.push_back("awake"); }
    void OnEnable() override { g_calls.push_back("enable"); }
    void Start() override { g_calls.push_back("start"); }
    void Update() override { g_calls.push_back("update"); }
    void OnDisable() override { g_calls.push_back("disable"); }
    void OnDestroy() override { g_calls.push_back("destroy"); }
};

// A Wiring inside a template, with no component around it, so the walk is tested on a plain
// struct. It mixes required pointers, one of them to const, with an Optional, a string, a list and
// a number.
template <class T> struct Owner {
    struct Wiring {
        std::string key = "k";
        std::vector<T*> list = {};
        T* first = nullptr;
        const T* secondOne = nullptr;
        Engine::Optional<T*> third = nullptr;
        int count = 0;
    };
};

class WiringCheckTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
        CaptureLog();
    }
    Probe* Build(bool target, bool other) {
        Engine::ConstructionScope building;
        auto* go = Engine::GameObject::Create("Rig");
        auto* probe = go->AddComponent<Probe>();
        // The Target is added whatever the flags say; they decide just whether the fields point to
        // it. The fields are set while the construction scope is open, so the check sees the final
        // wiring as the scope closes.
        Target* t = go->AddComponent<Target>();
        probe->wiring = {.target = target ? t : nullptr, .other = other ? t : nullptr};
        return probe;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : logLines_)
            if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
        return errors;
    }
};

TEST_F(WiringCheckTest, AMissingRequiredFieldIsOneErrorAndTheComponentNeverRuns) {
    Probe* probe = Build(false, true);
    RunFrames(2);
    ASSERT_EQ(Errors().size(), 1u);
    const std::string error = Errors()[0];
    for (const char* part : {"Rig", "Probe", "wiring.target"})
        EXPECT_NE(error.find(part), std::string::npos) << part << " in: " << error;
    EXPECT_EQ(error.find("wiring.other"), std::string::npos) << error;
    EXPECT_FALSE(probe->Enabled());
    EXPECT_FALSE(probe->Wired());
    probe->SetEnabled(true); // asked to run anyway, it stays off
    EXPECT_FALSE(probe->Enabled());
    RunFrames(1);
    Engine::Object::DestroyImmediate(probe->GetGameObject());
    // Even destruction adds no call: a component that never woke gets neither OnDisable nor
    // OnDestroy. The message may use front() because gtest evaluates it when the expectation
    // fails, and then the list is not empty.
    EXPECT_TRUE(g_calls.empty()) << g_calls.front();
    EXPECT_EQ(Errors().size(), 1u) << "said once";
}

TEST_F(WiringCheckTest, SeveralMissingFieldsAreNamedInTheOneError) {
    Build(false, false);
    ASSERT_EQ(Errors().size(), 1u);
    // The fields appear in declaration order, joined by a comma; spare is null as well but stands
    // between them without being named.
    EXPECT_NE(Errors()[0].find("wiring.target, wiring.other"), std::string::npos) << Errors()[0];
}

TEST_F(WiringCheckTest, AnOptionalFieldLeftOutIsNoError) {
    Probe* probe = Build(true, true);
    RunFrames(1);
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(probe->Enabled());
    // One frame gives one update, and Start comes after OnEnable and before that first Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake", "enable", "start", "update"}));
}

TEST(WiringWalkTest, NamesTheNullPointerFieldsOfAnyWiringAndNothingElse) {
    int value = 0;
    struct Case {
        Owner<int>::Wiring wiring;
        std::vector<std::string_view> missing;
    };
    // The null third is missing from the expected lists because it is Optional. The last case puts
    // a null pointer inside list: the walk looks at fields, not at the elements of a container.
    // Names are expected in declaration order.
    const Case cases[] = {
        {{}, {"first", "secondOne"}},
        {{.first = &value}, {"secondOne"}},
        {{.first = &value, .secondOne = &value}, {}},
        {{.list = {nullptr}, .first = &value, .secondOne = &value, .third = nullptr}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::WiringCheck::Missing(c.wiring), c.missing);
}

} // namespace
