/*
 * Puts tweens, callbacks and pauses on one timeline that itself plays as a tween. The public
 * methods first pass through Edit, which gives access to the core only while it may still be
 * built, and then add entries that can lengthen the duration. On startup the entries are sorted by
 * time. Each evaluation then turns progress into a play head position, moves the children to their
 * local times and, going forward, fires the callbacks passed.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/TweenRunner.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace detail {
namespace {

class SequenceCore final : public TweenCore {
public:
    struct Child {
        float start; // insert time plus the child's own delay
        std::shared_ptr<TweenCore> tween;
    };
    struct Callback {
        float time;
        std::function<void()> call;
    };

    // Children are shared and may outlive the sequence, so their raw parent pointer is cleared and
    // they are marked killed.
    ~SequenceCore() override {
        for (Child& child : children_) {
            child.tween->parent = nullptr;
            child.tween->killed = true;
        }
    }

    // Once nested, this sequence's length has already been counted in its parent's duration, so
    // later edits would make the two disagree.
    bool CanEdit() const {
        if (Started() || parent || killed) {
            Log::Warning("Tween: a sequence can only be built before it plays or is nested");
            return false;
        }
        return true;
    }

    void Add(float time, const std::shared_ptr<TweenCore>& tween) {
        if (!tween || tween->killed || tween->parent || tween->Started() || tween.get() == this) {
            Log::Warning("Tween: only a live tween that has not started can join a sequence");
            return;
        }
        if (tween->Infinite()) {
            Log::Warning("Tween: endless loops inside a sequence play once");
            // Set before TotalDuration is read below, so the length added to the sequence is
            // worked out with the single loop.
            tween->loops = 1;
        }
        tween->parent = this;
        // With time 2, a delay of 0.5 and a total duration of 1, the child starts at 2.5 and the
        // sequence lasts at least 3.5. lastStart_ stays 2, so a joined tween does not inherit this
        // delay.
        const float start = std::max(time, 0.0f) + tween->delay;
        children_.push_back({start, tween});
        lastStart_ = std::max(time, 0.0f);
        duration = std::max(duration, start + tween->TotalDuration());
    }

    void AddCallback(float time, std::function<void()> call) {
        time = std::max(time, 0.0f);
        callbacks_.push_back({time, std::move(call)});
        lastStart_ = time;
        duration = std::max(duration, time);
    }

    void AddInterval(float seconds) {
        // A Join after the pause starts where the pause begins, while an Append starts after it.
        lastStart_ = duration;
        duration += std::max(seconds, 0.0f);
    }

    float LastStart() const { return lastStart_; }

protected:
    // Evaluate relies on this order. The sorts are stable, so entries at the same time keep the
    // order they were added in.
    void Startup() override {
        auto byStart = [](const Child& a, const Child& b) { return a.start < b.start; };
        std::stable_sort(children_.begin(), children_.end(), byStart);
        std::stable_sort(callbacks_.begin(), callbacks_.end(),
                         [](const Callback& a, const Callback& b) { return a.time < b.time; });
    }

    // Moves the inner play head. Forward, children are applied in start order and callbacks fire
    // as the head passes them; backward, children are applied in reverse order and no callback
    // fires. Later children win where two animate the same value.
    void Evaluate(float progress, bool jump, bool silent) override {
        // An overshooting ease on the sequence is cut off here, so the head never leaves
        // 0..duration.
        const float to = std::clamp(EasedProgress(progress), 0.0f, 1.0f) * duration;
        const float from = head_;
        head_ = to;
        if (to >= from) {
            std::size_t c = 0;
            for (const Child& child : children_) {
                // One index walks the sorted callbacks alongside the children, so a callback due
                // at or before a child's start fires before that child moves.
                for (; c < callbacks_.size() && callbacks_[c].time <= child.start; ++c)
                    if (!RunCallback(callbacks_[c], from, to, jump || silent)) return;
                // The local time is negative while the child's start is still ahead: head 1 and
                // start 2.5 give -1.5.
                child.tween->MoveAsChild(to - child.start, silent, jump);
                // Something run by the child may have killed the whole tree, and then nothing more
                // may be touched.
                if (RootKilled()) return;
            }
            for (; c < callbacks_.size(); ++c)
                if (!RunCallback(callbacks_[c], from, to, jump || silent)) return;
        } else {
            // Reverse order lets the earliest child write last, so rewinding ends on its value
            // where several share a target.
            for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
                it->tween->MoveAsChild(to - it->start, silent, jump);
                if (RootKilled()) return;
            }
        }
    }

private:
    // Fires a callback whose time lies in [from, to), or at the very end. False once killed.
    bool RunCallback(const Callback& callback, float from, float to, bool quiet) {
        // With duration 3 and head steps 0 to 1 to 3, a callback at 1 waits for the second step.
        // One at 3 fires in that step too, through the end case, since the half-open range would
        // leave it out.
        const bool passed =
            callback.time >= from && (callback.time < to || (to >= duration && callback.time == to));
        if (quiet || !passed) return true;
        Invoke(callback.call);
        return !RootKilled();
    }

    std::vector<Child> children_;
    std::vector<Callback> callbacks_;
    float lastStart_ = 0.0f;
    float head_ = 0.0f;
};

} // namespace
} // namespace detail

namespace {

// Null for an empty handle or a sequence closed to edits. The builder methods then do nothing but
// still return themselves for chaining.
detail::SequenceCore* Edit(const std::shared_ptr<detail::TweenCore>& core) {
    auto* sequence = dynamic_cast<detail::SequenceCore*>(core.get());
    return sequence && sequence->CanEdit() ? sequence : nullptr;
}

} // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Linear, so the head moves evenly and children keep their authored times.
    core->ease = Ease::Linear;
    TweenRunner::Register(core);
    return Sequence(core);
}

Sequence& Sequence::Append(const Tween& tween) {
    // A tween that no longer exists locks to null, which Add refuses with a warning.
    if (auto* sequence = Edit(Live())) sequence->Add(sequence->duration, tween.Core().lock());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // On an empty sequence the last start is 0, so Join acts like Append.
    if (auto* sequence = Edit(Live())) sequence->Add(sequence->LastStart(), tween.Core().lock());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto* sequence = Edit(Live())) sequence->Add(time, tween.Core().lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* sequence = Edit(Live())) sequence->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* sequence = Edit(Live())) sequence->AddCallback(sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (auto* sequence = Edit(Live())) sequence->AddCallback(time, std::move(callback));
    return *this;
}

} // namespace Engine
