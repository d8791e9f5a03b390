// Weak handles, transforms and the object hierarchy.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Weak.h"
#include "Tests/Support/EngineFixture.h"

namespace {

// Exercises weak handles, transforms, the hierarchy and templates directly, mostly without running
// frames. Marker supplies a component to find, destroy and watch: its Awake copies value into
// valueAtAwake, which shows what had been set by the time it woke. Where destruction matters, a
// test marks an object and then flushes by hand, so that the state between the two steps can be
// checked.
class Marker : public Engine::Component {
public:
    int value = 0;
    // Stays at -1 until Awake has run, which tells "not woken" apart from "woken with the default
    // value 0".
    int valueAtAwake = -1;
    void Awake() override { valueAtAwake = value; }
};

using ObjectTest = Testing::EngineFixture;

TEST_F(ObjectTest, WeakHandlesReadAbsentOnceDestroyed) {
    auto* go = Engine::GameObject::Create("A");
    auto* child = Engine::GameObject::Create("B", go->GetTransform());
    auto* marker = child->AddComponent<Marker>();
    Engine::Weak<Engine::GameObject> weakGo(go);
    Engine::Weak<Marker> weakMarker(marker);

    // Only the parent is marked. The child and its marker must go with it when the flush runs.
    Engine::Object::Destroy(go);
    EXPECT_TRUE(weakGo) << "destruction waits for the end of the frame";
    EXPECT_TRUE(weakMarker);
    Engine::Object::FlushDestroyed();
    EXPECT_FALSE(weakGo);
    EXPECT_FALSE(weakMarker) << "children's components go with their parent";
    EXPECT_EQ(weakMarker.Get(), nullptr);
}

TEST_F(ObjectTest, DestroyingAComponentLeavesItsObject) {
    auto* go = Engine::GameObject::Create("A");
    Engine::Weak<Marker> marker(go->AddComponent<Marker>());
    // Between this call and the flush the two views differ: lookups on the object already skip the
    // marker, although it has not been destroyed yet.
    Engine::Object::Destroy(marker.Get());
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr) << "a marked component is no longer found";
    Engine::Object::FlushDestroyed();
    EXPECT_FALSE(marker);
    EXPECT_NE(go->GetTransform(), nullptr);
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPlacement) {
    auto* parent = Engine::GameObject::Create("P");
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto* child = Engine::GameObject::Create("C");
    child->GetTransform()->SetPosition({10, 0, 4});

    // By default the world position is kept and the local one recomputed.
    child->GetTransform()->SetParent(parent->GetTransform());
    EXPECT_EQ(child->GetTransform()->Position(), (Engine::Vector3{10, 0, 4}));
    // 4 units forward in world = 4 units along the parent's -x (it faces +x), halved by its scale.
    EXPECT_EQ(child->GetTransform()->LocalPosition(), (Engine::Vector3{-2, 0, 0}));

    auto* other = Engine::GameObject::Create("O");
    // Passing false keeps the local position instead: the object stays at local zero, so in the
    // world it moves to the parent's position, (10, 0, 0).
    other->GetTransform()->SetParent(parent->GetTransform(), false);
    EXPECT_EQ(other->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(other->GetTransform()->Position(), (Engine::Vector3{10, 0, 0}));
}

TEST_F(ObjectTest, SiblingOrderAndLookups) {
    auto* root = Engine::GameObject::Create("Root");
    auto* a = Engine::GameObject::Create("A", root->GetTransform());
    auto* b = Engine::GameObject::Create("B", root->GetTransform());
    auto* c = Engine::GameObject::Create("C", root->GetTransform());
    // The order goes from A, B, C to C, A, B, which puts A at index 1. Moving B to index 0 then
    // gives B, C, A.
    c->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(root->GetTransform()->GetChild(0), c->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
    b->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(root->GetTransform()->GetChild(0), b->GetTransform());

    auto* deep = b->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), deep);
    EXPECT_EQ(b->GetComponentInParent<Engine::Transform>(), b->GetTransform());
    // The search includes the object it starts from: the root and three children make 4. The
    // parent lookup above likewise finds b's own transform first.
    EXPECT_EQ(root->GetComponentsInChildren<Engine::Transform>().size(), 4u);
    b->SetActive(false);
    // An inactive object is passed over unless the argument asks for inactive ones too.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), deep);
}

TEST_F(ObjectTest, ReparentingIntoOwnSubtreeIsRefused) {
    auto* a = Engine::GameObject::Create("A");
    auto* b = Engine::GameObject::Create("B", a->GetTransform());
    // Accepting this would close a loop, with each object the parent of the other. The call leaves
    // both links as they were.
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(b->GetTransform()->Parent(), a->GetTransform());
}

TEST_F(ObjectTest, TemplatesBuildUnderTheParentBeforeAwake) {
    Engine::Templates::Register("Marked", [](Engine::GameObject& root) {
        // The value is set after AddComponent has returned, so reading 7 in Awake proves that
        // waking waits for the builder to finish; otherwise valueAtAwake would be 0.
        root.AddComponent<Marker>()->value = 7;
        root.SetTag("Player");
    });
    auto* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject* made =
        Engine::Templates::Instantiate("Marked", {1, 2, 3}, {}, parent->GetTransform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<Marker>()->valueAtAwake, 7);
    EXPECT_EQ(made->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(made->GetTransform()->Position(), (Engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(made->CompareTag("Player"));

    // Must come before the failing call, so that its message is captured.
    CaptureLog();
    EXPECT_EQ(Engine::Templates::Instantiate("Missing"), nullptr);
    EXPECT_TRUE(LogContains("Object template 'Missing' is not registered"));
    // Registrations are shared by the whole program, so "Marked" would otherwise outlast this
    // test.
    Engine::Templates::Clear();
}

} // namespace
