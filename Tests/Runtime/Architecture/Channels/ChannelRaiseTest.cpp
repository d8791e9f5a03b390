// Raise order, LastValue timing, nested raises, failing handlers and changes of the listener set
// while it is being walked.
#include "Engine/Core/AssetReader.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Tests/Support/EngineFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using SOArchitecture::Channels::IntChannelSO;
using SOArchitecture::Channels::VoidChannelSO;
using IntHandler = IntChannelSO::ValueHandler;
using PlainHandler = SOArchitecture::BaseChannelSO::Handler;

// A listener whose value and plain handlers write what they saw into a shared log.
struct Listener {
    std::string name;
    std::vector<std::string>* log_;
    // OnValue dereferences this without a null check, so a listener registered for values needs
    // its channel set. OnRaised never touches it.
    IntChannelSO* channel_ = nullptr;

    // Reads LastValue() while the raise is still running, so the log line shows whether the new
    // value was stored before or after the handlers. With 3 already stored, Raise(7) logs "a:7
    // last=3".
    void OnValue(int v) {
        log_->push_back(name + ":" + std::to_string(v) + " last=" + std::to_string(channel_->LastValue()));
    }
    void OnRaised() { log_->push_back(name + ":raised"); }
};

class ChannelRaiseTest : public Testing::EngineFixture {
protected:
    // The test framework builds a new fixture object for each test, so each one starts with an
    // empty set, an empty log and a last value of 0.
    IntChannelSO channel_;
    std::vector<std::string> log_;
    // Both listeners write to the same log, which makes the call order between them visible as
    // well as the calls themselves.
    Listener a_{"a", &log_, &channel_};
    Listener b_{"b", &log_, &channel_};
};

TEST_F(ChannelRaiseTest, ValueHandlersRunBeforePlainOnesAndSeeThePreviousValue) {
    // The plain handler is registered first on purpose: it still has to run after both value
    // handlers, so the two kinds are ordered by kind first and by registration only within a kind.
    channel_.Register(&a_, &Listener::OnRaised);
    channel_.Register(&a_, &Listener::OnValue);
    channel_.Register(&b_, &Listener::OnValue);
    channel_.Raise(3);
    channel_.Raise(7);
    EXPECT_EQ(log_, (std::vector<std::string>{"a:3 last=0", "b:3 last=0", "a:raised", "a:7 last=3",
                                              "b:7 last=3", "a:raised"}));
    EXPECT_EQ(channel_.LastValue(), 7);
}

TEST_F(ChannelRaiseTest, RaiseWithoutListenersStillStoresTheValue) {
    channel_.Raise(42);
    EXPECT_EQ(channel_.LastValue(), 42);
}

TEST_F(ChannelRaiseTest, RegisteringTwiceHoldsOnceAndOneUnregisterRemoves) {
    channel_.Register(&a_, &Listener::OnValue);
    // The same target and method, this time wrapped in a ready-made handler. It must compare equal
    // to the pair registered above, or Raise(1) would log two lines.
    channel_.Register(IntHandler(&a_, &Listener::OnValue));
    channel_.Raise(1);
    EXPECT_EQ(log_.size(), 1u);
    channel_.Unregister(&a_, &Listener::OnValue);
    channel_.Raise(2);
    // Still one line: a single Unregister was enough although Register was called twice, so
    // registrations are not counted.
    EXPECT_EQ(log_.size(), 1u);
    // Unregistering what is not registered does nothing.
    channel_.Unregister(&b_, &Listener::OnValue);
    EXPECT_EQ(channel_.ValueListeners.Count(), 0u);
}

TEST_F(ChannelRaiseTest, ADerivedTargetWithAnInheritedMethodIsOneHandler) {
    struct Derived : Listener {};
    // The outer braces initialise Derived, the inner ones its Listener base.
    Derived d{{"d", &log_, &channel_}};
    channel_.Register(&d, &Listener::OnRaised);
    // The same object seen through its base pointer. Both registrations must reduce to one target
    // and method, so Raise(1) logs a single line. Unregistering through the derived pointer must
    // find that same entry, so Raise(2) logs nothing.
    channel_.Register(static_cast<Listener*>(&d), &Listener::OnRaised);
    channel_.Raise(1);
    channel_.Unregister(&d, &Listener::OnRaised);
    channel_.Raise(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"d:raised"}));
}

TEST_F(ChannelRaiseTest, NoReplayForALateListener) {
    channel_.Raise(5);
    channel_.Register(&a_, &Listener::OnValue);
    // Registering does not call the handler with the stored 5. A listener that arrives late has to
    // ask LastValue() itself.
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(channel_.LastValue(), 5);
}

TEST_F(ChannelRaiseTest, ParameterlessRaiseSendsTheAuthoredDebugValue) {
    // The authored value comes from the asset file.
    nlohmann::json json = {{"debugValue", 9}};
    channel_.Load(Engine::AssetReader(json, "Channels/Test.json"));
    channel_.Register(&a_, &Listener::OnValue);
    // The call goes through the base type, which knows no payload, yet value handlers still
    // receive an int: the 9 read from debugValue. The logged "last=0" shows that loading
    // debugValue alone leaves the last value untouched.
    static_cast<SOArchitecture::BaseChannelSO&>(channel_).Raise();
    EXPECT_EQ(log_, (std::vector<std::string>{"a:9 last=0"}));
    EXPECT_EQ(channel_.LastValue(), 9);
}

TEST_F(ChannelRaiseTest, AFailingHandlerStopsTheRaiseAndKeepsTheLastValue) {
    // Stores 1 first, so that a kept last value can be told apart from the initial 0.
    channel_.Raise(1);
    // Only the address of key matters: it is the target that identifies the bound handler. The
    // lambda never reads it.
    int key = 0;
    // Kept in a variable because the same handler has to be passed to Unregister later.
    const IntHandler failing =
        IntHandler::Bind(&key, [](int) { throw std::runtime_error("handler failed"); });
    // The failing handler sits between a and b. In Raise(2), a logs, the exception leaves the
    // walk, and neither b's value handler nor its plain one is reached.
    channel_.Register(&a_, &Listener::OnValue);
    channel_.Register(failing);
    channel_.Register(&b_, &Listener::OnValue);
    channel_.Register(&b_, &Listener::OnRaised);
    EXPECT_THROW(channel_.Raise(2), std::runtime_error);
    EXPECT_EQ(log_, (std::vector<std::string>{"a:2 last=1"}));
    // The value is stored only after the handlers have run, so the exception skips the store and 1
    // remains. That is why the next raise logs "last=1" and not "last=2".
    EXPECT_EQ(channel_.LastValue(), 1);

    // The set is intact: removing the failing handler lets the next raise reach everyone.
    channel_.Unregister(failing);
    log_.clear();
    channel_.Raise(3);
    EXPECT_EQ(log_, (std::vector<std::string>{"a:3 last=1", "b:3 last=1", "b:raised"}));
}

TEST_F(ChannelRaiseTest, NestedRaiseOfTheSameChannelRunsToCompletionFirst) {
    int key = 0;
    channel_.Register(&a_, &Listener::OnValue);
    channel_.Register(IntHandler::Bind(&key, [this](int v) {
        // The guard ends the recursion: the inner Raise(2) comes back through this handler with v
        // == 2 and goes no deeper.
        if (v == 1) channel_.Raise(2);
    }));
    channel_.Register(&b_, &Listener::OnValue);
    channel_.Register(&a_, &Listener::OnRaised);
    channel_.Raise(1);
    // The outer raise calls a with 1, then the nesting handler. The inner raise runs in full: a
    // and b see 2 with last still 0, the plain handler follows, and 2 is stored. The outer walk
    // then resumes at b, which gets 1 but reads last=2, and ends with the plain handler and the
    // store of 1.
    EXPECT_EQ(log_, (std::vector<std::string>{"a:1 last=0", "a:2 last=0", "b:2 last=0", "a:raised",
                                              "b:1 last=2", "a:raised"}));
    // The inner raise stored its value first; the outer one finishes last.
    EXPECT_EQ(channel_.LastValue(), 1);
}

// What a handler does to the set of the channel that is calling it.
enum class Change { UnregisterSelf, UnregisterLater, RegisterNew, UnregisterAndRegisterAgain };

// One change and the complete log expected from each of two raises: Raise(1), during which the
// change is made, and Raise(2), which shows the set it left behind.
struct ChangeCase {
    Change change;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;
};

class ChannelChangeDuringRaiseTest : public ChannelRaiseTest,
                                     public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChannelChangeDuringRaiseTest, TheWalkNeitherCrashesNorSkipsOthers) {
    const ChangeCase& c = GetParam();
    Listener late{"late", &log_, &channel_};
    int key = 0;
    // Each element lends its address to one filler handler, so that the 64 fillers are separate
    // entries and not one repeated handler.
    int fillerKeys[64] = {};
    bool armed = true; // the second raise only records
    // Declared before it is bound so that the lambda can capture it by reference and unregister
    // the very handler that is running.
    IntHandler changer;
    changer = IntHandler::Bind(&key, [&](int) {
        // Logged before the change is made, so the entry appears even when the handler removes
        // itself.
        log_.push_back("changer");
        if (!armed) return;
        switch (c.change) {
        case Change::UnregisterSelf:
            channel_.Unregister(changer);
            break;
        case Change::UnregisterLater:
            // b is registered after the changer and has not been called yet, so this raise must
            // drop it: the expected first log ends at "changer".
            channel_.Unregister(&b_, &Listener::OnValue);
            break;
        case Change::RegisterNew:
            // Enough registrations to move the array while the walk is on it.
            channel_.Register(&late, &Listener::OnValue);
            for (int& filler : fillerKeys)
                channel_.Register(IntHandler::Bind(&filler, [](int) {}));
            break;
        case Change::UnregisterAndRegisterAgain:
            channel_.Unregister(&a_, &Listener::OnValue);
            channel_.Register(&a_, &Listener::OnValue);
            break;
        }
    });
    // The changer stands in the middle, so at the moment of the change one handler has already
    // been called and one is still to come.
    channel_.Register(&a_, &Listener::OnValue);
    channel_.Register(changer);
    channel_.Register(&b_, &Listener::OnValue);

    channel_.Raise(1);
    EXPECT_EQ(log_, c.firstRaise);
    log_.clear();
    armed = false;
    channel_.Raise(2);
    EXPECT_EQ(log_, c.secondRaise);
}

// The first log of a case carries value 1 with last=0, the second value 2 with last=1, because the
// change must not keep the first raise from storing its value. The silent fillers of RegisterNew
// leave no trace in the log.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChannelChangeDuringRaiseTest,
    ::testing::Values(
        ChangeCase{
            Change::UnregisterSelf, {"a:1 last=0", "changer", "b:1 last=0"}, {"a:2 last=1", "b:2 last=1"}},
        ChangeCase{Change::UnregisterLater, {"a:1 last=0", "changer"}, {"a:2 last=1", "changer"}},
        // A handler registered during a raise is first called by the next raise.
        ChangeCase{Change::RegisterNew,
                   {"a:1 last=0", "changer", "b:1 last=0"},
                   {"a:2 last=1", "changer", "b:2 last=1", "late:2 last=1"}},
        // Re-registered during the raise: it has been called already, and moves to the end.
        ChangeCase{Change::UnregisterAndRegisterAgain,
                   {"a:1 last=0", "changer", "b:1 last=0"},
                   {"changer", "b:2 last=1", "a:2 last=1"}}));

TEST_F(ChannelRaiseTest, ManyRegistrationsAndRemovalsKeepTheSetConsistent) {
    // Interleaved removals compact the set; the survivors keep registration order.
    std::vector<Listener> listeners;
    listeners.reserve(100);
    for (int i = 0; i < 100; ++i)
        listeners.push_back({std::to_string(i), &log_, &channel_});
    // Addresses are taken only once the vector is full. Growing it later would move the listeners
    // away from the handlers registered for them.
    for (auto& l : listeners)
        channel_.Register(&l, &Listener::OnRaised);
    // Removes the 66 listeners whose index is not a multiple of 3 and leaves 34: 0, 3, 6 up to 99.
    for (int i = 0; i < 100; ++i)
        if (i % 3 != 0) channel_.Unregister(&listeners[i], &Listener::OnRaised);
    // The 34 survivors keep their places, and the 66 removed ones are appended behind them in
    // index order.
    for (auto& l : listeners)
        channel_.Register(&l, &Listener::OnRaised); // present ones stay once
    channel_.Raise(0);
    ASSERT_EQ(log_.size(), 100u);
    EXPECT_EQ(log_[0], "0:raised");
    EXPECT_EQ(log_[1], "3:raised");
    // 99 is the last survivor, at index 99 / 3 = 33. The first listener added again, "1", follows
    // it at index 34.
    EXPECT_EQ(log_[33], "99:raised");
    EXPECT_EQ(log_[34], "1:raised");
}

TEST_F(ChannelRaiseTest, PlainChannelCallsItsListeners) {
    VoidChannelSO voidChannel;
    voidChannel.Register(&a_, &Listener::OnRaised);
    // The same target and method as a ready-made handler. A channel without a payload drops the
    // duplicate too, so one raise logs one line.
    voidChannel.Register(PlainHandler(&a_, &Listener::OnRaised));
    voidChannel.Raise();
    EXPECT_EQ(log_, (std::vector<std::string>{"a:raised"}));
}

} // namespace
