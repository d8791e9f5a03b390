// Subscriptions held by a component let go by themselves: one taken in OnEnable is released as
// the component is disabled and taken again as it is enabled; one taken in Awake lasts until the
// component is destroyed; and a source that goes first is never touched again.
#include "Engine/Core/Subscription.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/EngineFixture.h"

#include <memory>

namespace {

// A source in the channels' manner: Register and Unregister, and a life token.
class Channel : public Engine::Object {
public:
    void Register(const Engine::Delegate<void(int)>& handler) { heard.Add(handler); }
    void Unregister(const Engine::Delegate<void(int)>& handler) { heard.Remove(handler); }
    Engine::Event<int> heard;

protected:
    // Nothing to free: the fixture holds its channel by value, so it goes with the fixture.
    void DestroyNow() override {}
};

class Listener : public Engine::Component {
public:
    struct Wiring {
        Channel* channel = nullptr;
        // Both events are Optional because the tests leave one or the other null; subscribing to a
        // null one must simply bind nothing.
        Engine::Optional<Engine::Event<>*> poke = nullptr;
        Engine::Optional<Engine::Event<>*> lasting = nullptr;
    };
    Wiring wiring;

    // Bound in Awake and not in OnEnable, so switching the object off and on neither drops this
    // subscription nor adds a second.
    void Awake() override { ListenWhileAlive(wiring.lasting, &Listener::OnLasting); }
    void OnEnable() override {
        ListenWhileEnabled(wiring.channel, &Listener::OnValue);
        ListenWhileEnabled(wiring.poke, &Listener::OnPoke);
    }

    void OnValue(int value) { total += value; }
    void OnPoke() { ++pokes; }
    void OnLasting() { ++lasting; }
    int total = 0;
    int pokes = 0;
    int lasting = 0;
};

class SubscriptionTest : public Testing::EngineFixture {
protected:
    Listener* Build(Engine::Event<>* pokeSource, Engine::Event<>* lastingSource = nullptr) {
        // The wiring is filled in after AddComponent, yet Awake and OnEnable read it. The scope
        // holds those callbacks back until it closes as Build returns, so the assignment must stay
        // inside it.
        Engine::ConstructionScope building;
        auto* listener = Engine::GameObject::Create("Listener")->AddComponent<Listener>();
        listener->wiring = {.channel = &channel_, .poke = pokeSource, .lasting = lastingSource};
        return listener;
    }
    Channel channel_;
    Engine::Event<> poke_;
    Engine::Event<> lasting_;
};

TEST_F(SubscriptionTest, AnEnabledSpanSubscriptionLetsGoOnDisableAndBindsAgainOnEnable) {
    Listener* listener = Build(&poke_);
    channel_.heard.Invoke(2);
    poke_.Invoke();
    EXPECT_EQ(listener->total, 2);
    EXPECT_EQ(listener->pokes, 1);

    listener->SetEnabled(false);
    EXPECT_EQ(channel_.heard.Count(), 0u);
    EXPECT_EQ(poke_.Count(), 0u);
    // Nobody should hear this 5: the total stays at 2 from the first call.
    channel_.heard.Invoke(5);
    EXPECT_EQ(listener->total, 2);

    listener->GetGameObject()->SetActive(false); // a disabled one inactive too: nothing doubles
    listener->GetGameObject()->SetActive(true);
    listener->SetEnabled(true);
    // Activating the object while the component was disabled must not have bound anything. A
    // double binding would show here as 2, and the next call would bring the total to 8 instead of
    // 2 + 3 = 5.
    EXPECT_EQ(channel_.heard.Count(), 1u) << "bound once again";
    channel_.heard.Invoke(3);
    EXPECT_EQ(listener->total, 5);

    Engine::Object::DestroyImmediate(listener->GetGameObject());
    EXPECT_EQ(channel_.heard.Count(), 0u);
    EXPECT_EQ(poke_.Count(), 0u);
}

TEST_F(SubscriptionTest, ALifeSpanSubscriptionHearsWhileDisabledAndLetsGoOnDestroy) {
    Listener* listener = Build(nullptr, &lasting_);
    listener->GetGameObject()->SetActive(false);
    lasting_.Invoke();
    EXPECT_EQ(listener->lasting, 1);
    listener->GetGameObject()->SetActive(true);
    // Still one handler after the object went inactive and came back, so the return did not
    // subscribe again.
    EXPECT_EQ(lasting_.Count(), 1u);
    Engine::Object::Destroy(listener->GetGameObject());
    // Destroy, unlike DestroyImmediate in the test above, is given a frame to take effect before
    // the count is read.
    RunFrames(1);
    EXPECT_EQ(lasting_.Count(), 0u);
}

TEST_F(SubscriptionTest, ASourceThatGoesFirstIsLeftAlone) {
    auto early = std::make_unique<Engine::Event<>>();
    auto earlyLasting = std::make_unique<Engine::Event<>>();
    Listener* listener = Build(early.get(), earlyLasting.get());
    // Both events die while the listener is still subscribed: one subscription would be released
    // on disable, the other on destruction, so the two calls below cover both paths.
    early.reset();
    earlyLasting.reset();
    listener->SetEnabled(false); // would release on the freed event (the sanitizer build sees it)
    Engine::Object::DestroyImmediate(listener->GetGameObject());
    // The channel outlives the listener, so its handler must still be removed; sources that died
    // early do not keep the others from being released.
    EXPECT_EQ(channel_.heard.Count(), 0u);
}

TEST(SubscriptionHandleTest, ReleasesOnceWhenDroppedMovedOrReleased) {
    Engine::Event<int> event;
    int heard = 0;
    auto handler = Engine::Delegate<void(int)>::Bind(&heard, [&heard](int v) { heard += v; });
    {
        Engine::Subscription held = Engine::Subscription::Bind(event, handler);
        EXPECT_EQ(event.Count(), 1u);
        // Moving hands over the duty to release: held is left unbound, so when the block ends the
        // handler is removed once, through moved.
        Engine::Subscription moved = std::move(held);
        EXPECT_FALSE(held.Bound());
        EXPECT_TRUE(moved.Bound());
        event.Invoke(1);
    }
    EXPECT_EQ(event.Count(), 0u) << "dropped";
    Engine::Subscription released = Engine::Subscription::Bind(event, handler);
    released.Release();
    // A second Release finds nothing bound and does nothing.
    released.Release();
    EXPECT_EQ(event.Count(), 0u);
    event.Invoke(1);
    // The 1 comes from the call inside the block. A handler left behind by either subscription
    // would have made it 2.
    EXPECT_EQ(heard, 1);
}

} // namespace
