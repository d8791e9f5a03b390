// Channel raises on the hot paths: the car's move information every physics step and the touch
// state every frame reach a handful of listeners; a raise must stay one pass over the live sets.
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/Cars/CarMoveInformation.h"
#include "Runtime/Cars/Channels/SendCarMoveInformationChannel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Sink {
    float speed = 0.f;
    int raises = 0;
    void OnMove(Tarvio::Cars::CarMoveInformation info) { speed += info.MovementSpeed(); }
    void OnTouch(bool held) { raises += held; }
    void OnRaised() { ++raises; }
};

void BM_MoveInformationRaise(benchmark::State& state) {
    Tarvio::Cars::Channels::SendCarMoveInformationChannel channel;
    std::vector<Sink> sinks(static_cast<size_t>(state.range(0)));
    for (Sink& s : sinks)
        channel.Register(&s, &Sink::OnMove);
    float speed = 0.f;
    for (auto _ : state) {
        channel.Raise(Tarvio::Cars::CarMoveInformation(speed += 0.01f, nullptr, 0.5f));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sinks.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MoveInformationRaise)->Arg(1)->Arg(4)->Arg(32);

void BM_TouchRaiseWithValueAndPlainListeners(benchmark::State& state) {
    SOArchitecture::Channels::BoolChannel channel;
    Sink a, b, c;
    channel.Register(&a, &Sink::OnTouch);
    channel.Register(&b, &Sink::OnTouch);
    channel.Register(&c, &Sink::OnRaised);
    bool held = false;
    for (auto _ : state) {
        channel.Raise(held = !held);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(a.raises + b.raises + c.raises);
}
BENCHMARK(BM_TouchRaiseWithValueAndPlainListeners);

// A component registering on enable and unregistering on disable, among 64 others.
void BM_RegisterUnregister(benchmark::State& state) {
    SOArchitecture::Channels::BoolChannel channel;
    std::vector<Sink> others(64);
    for (Sink& s : others)
        channel.Register(&s, &Sink::OnTouch);
    Sink toggling;
    for (auto _ : state) {
        channel.Register(&toggling, &Sink::OnTouch);
        channel.Unregister(&toggling, &Sink::OnTouch);
    }
}
BENCHMARK(BM_RegisterUnregister);

} // namespace
