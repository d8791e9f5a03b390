// Component lookups remember their answers; every change to an object's components must show
// in the very next lookup, through the class itself and through an interface it implements.
#include "Engine/Core/GameObject.h"
#include "Tests/Support/EngineFixture.h"

#include <functional>
#include <vector>

namespace {

// Lookups by type on a GameObject are asked twice, once before and once after a change to its
// components, and the second answer must reflect the change. Each LookupCase supplies the change
// and what should be found afterwards, and the parameterized test does the asking by class, by
// interface and from a child object. Builder covers the remaining moment, a lookup made from
// inside Awake while AddComponent is still running. The fixture's engine state is shared by all
// objects a test creates.
class IPart {
public:
    virtual ~IPart() = default;
};
// With two bases, the IPart inside a Part generally has a different address from the Part itself,
// so expected pointers are converted with static_cast before they are compared.
class Part : public Engine::Component, public IPart {};
// Unrelated to Part, so adding it must leave the answers for Part alone.
class Other : public Engine::Component {};

struct LookupCase {
    const char* name;
    int partsBefore;
    // Changes the object after its lookups were answered; returns the part now expected first.
    std::function<Part*(Engine::GameObject*, std::vector<Part*>&)> change;
    // Counts what GetComponents<Part> returns, so a part that is marked for destruction but not
    // yet freed is left out.
    size_t partsAfter;
};

class LookupAfterChange : public Testing::EngineFixture, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupAfterChange, SeesTheChangeAtOnce) {
    auto* go = Engine::GameObject::Create("A");
    std::vector<Part*> parts;
    for (int i = 0; i < GetParam().partsBefore; ++i)
        parts.push_back(go->AddComponent<Part>());
    // Answered (and remembered) before the change, found or not.
    ASSERT_EQ(go->GetComponent<Part>(), parts.empty() ? nullptr : parts[0]);
    ASSERT_EQ(go->GetComponent<IPart>(), parts.empty() ? nullptr : static_cast<IPart*>(parts[0]));
    // A miss is asked for too, so the object has answered "none" for a type before the change is
    // made.
    ASSERT_EQ(go->GetComponent<Other>(), nullptr);

    // No frame runs between the two rounds of lookups, so the change itself has to make the new
    // answer visible.
    Part* expected = GetParam().change(go, parts);
    EXPECT_EQ(go->GetComponent<Part>(), expected);
    EXPECT_EQ(go->GetComponent<IPart>(), expected ? static_cast<IPart*>(expected) : nullptr);
    EXPECT_EQ(go->GetComponents<Part>().size(), GetParam().partsAfter);
    // The child has no Part of its own, so the search must climb to the changed object and meet
    // the same answer there.
    auto* child = Engine::GameObject::Create("Child", go->GetTransform());
    EXPECT_EQ(child->GetComponentInParent<Part>(), expected);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Lookups, LookupAfterChange,
                         ::testing::Values(LookupCase{"FirstAdded", 0,
                                                      [](Engine::GameObject* go, std::vector<Part*>&) {
                                                          // Both the class and the interface lookup had
                                                          // answered null, and this first part must replace
                                                          // both answers.
                                                          return go->AddComponent<Part>();
                                                      },
                                                      1},
                                           LookupCase{"SecondAddedLeavesTheFirst", 1,
                                                      [](Engine::GameObject* go, std::vector<Part*>& parts) {
                                                          // The earlier part stays first in line; only the
                                                          // count grows, from 1 to 2.
                                                          go->AddComponent<Part>();
                                                          return parts[0];
                                                      },
                                                      2},
                                           LookupCase{"MarkedIsPassedOverAtOnce", 2,
                                                      [](Engine::GameObject*, std::vector<Part*>& parts) {
                                                          // Destroy only marks the part here, as nothing
                                                          // flushes afterwards. The lookup must skip it anyway
                                                          // and go on to the second one, and the count drops
                                                          // from 2 to 1.
                                                          Engine::Object::Destroy(parts[0]);
                                                          return parts[1];
                                                      },
                                                      1},
                                           LookupCase{"FreedAtTheFrameEnd", 1,
                                                      [](Engine::GameObject*, std::vector<Part*>& parts) {
                                                          Engine::Object::Destroy(parts[0]);
                                                          // Frees marked objects directly, with no need to run
                                                          // a frame. parts[0] dangles from here on, so the
                                                          // expected answer is null.
                                                          Engine::Object::FlushDestroyed();
                                                          return static_cast<Part*>(nullptr);
                                                      },
                                                      0},
                                           LookupCase{"DestroyedImmediately", 2,
                                                      [](Engine::GameObject*, std::vector<Part*>& parts) {
                                                          // Needs neither a mark nor a flush: the part is gone
                                                          // when the call returns, so its pointer must not be
                                                          // used again.
                                                          Engine::Object::DestroyImmediate(parts[0]);
                                                          return parts[1];
                                                      },
                                                      1},
                                           LookupCase{"OtherKindAdded", 1,
                                                      [](Engine::GameObject* go, std::vector<Part*>& parts) {
                                                          go->AddComponent<Other>();
                                                          return parts[0];
                                                      },
                                                      1}),
                         [](const auto& test) { return std::string(test.param.name); });

// A component's own Awake already finds it, and what Awake adds is found by the next lookup.
class Builder : public Engine::Component {
public:
    void Awake() override {
        // The component has to be registered with its object before Awake is called, or this
        // lookup would miss it.
        foundSelf = GetComponent<Builder>() == this;
        GetGameObject()->AddComponent<Other>();
        // The test has already asked for Other and got null, so this also shows that adding a
        // component during Awake overturns a remembered miss.
        foundAdded = GetComponent<Other>() != nullptr;
    }
    bool foundSelf = false, foundAdded = false;
};

using ComponentLookup = Testing::EngineFixture;

TEST_F(ComponentLookup, AwakeSeesItselfAndWhatItAdds) {
    auto* go = Engine::GameObject::Create("A");
    // Asking for both types first leaves two misses behind, which the lookups inside Awake then
    // have to correct.
    ASSERT_EQ(go->GetComponent<Builder>(), nullptr);
    ASSERT_EQ(go->GetComponent<Other>(), nullptr);
    // The object is active and no ConstructionScope is open, so Awake runs inside this call and
    // the flags can be read without running a frame.
    auto* builder = go->AddComponent<Builder>();
    EXPECT_TRUE(builder->foundSelf);
    EXPECT_TRUE(builder->foundAdded);
}

} // namespace
