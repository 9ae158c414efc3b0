/*
 * Places tweens and callbacks on one timeline and then drives them all from a single playhead. The
 * building methods work only until the sequence starts; they turn each tween into a child held by
 * handle, which is resolved again at each use because the child may have been killed. Evaluate
 * turns a loop number and a fraction into an eased playhead time, and Drive hands each child its
 * local time. pass_ and playhead_ remember where the last step ended, and from them Drive tells
 * which way time is moving.
 */
#include "platform/tween/Sequence.h"

#include "platform/engine/Log.h"
#include "platform/tween/EaseFunctions.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hl {

bool Sequence::CanChange(const char* what) const {
    if (killed_) return false;  // a dead sequence takes nothing, quietly (its creation already said why)
    if (IsStarted()) {
        Log::Error("tween sequence '{}': {} after the sequence started is ignored", id_, what);
        return false;
    }
    return true;
}

// Refuses a tween that cannot become a child and logs the reason, except for dead or inactive
// ones. The walk up the parents catches both this sequence itself and any sequence that holds it,
// either of which would form a cycle.
bool Sequence::Accepts(TweenBase& tween, const char* what) const {
    if (!CanChange(what)) return false;
    if (!tween.IsActive()) return false;  // a tween that failed to build was logged already
    const char* problem = nullptr;
    if (tween.manager_ != manager_) {
        problem = "it belongs to another engine";
    } else if (tween.IsNested()) {
        problem = "it is already in a sequence";
    } else if (tween.IsStarted()) {
        problem = "it has already started";
    } else {
        for (const TweenBase* p = this; p; p = p->parent_) {
            if (p == &tween) problem = "the sequence would contain itself";
        }
    }
    if (problem) {
        Log::Error("tween sequence '{}': {} of tween '{}' ignored: {}", id_, what, tween.id(), problem);
        return false;
    }
    return true;
}

// Keeps entries_ sorted by start. The new entry moves forward only past strictly later ones, so
// equal starts stay in the order they were added: 1 added to 0, 2, 2 gives 0, 1, 2, 2. The
// duration is worked out before the entry is moved from.
void Sequence::AddEntry(Entry&& entry) {
    duration_ = std::max(duration_, entry.start + entry.length);
    entries_.push_back(std::move(entry));
    for (size_t i = entries_.size() - 1; i > 0 && entries_[i - 1].start > entries_[i].start; --i) {
        std::swap(entries_[i - 1], entries_[i]);
    }
}

// Endless looping is removed before Duration(true) is asked, so the entry gets a finite length. A
// tween of length 2 with a delay of 0.5, placed at 3, runs from 3.5 to 5.5.
void Sequence::Place(float start, TweenBase& tween) {
    if (tween.loops_ < 0) {
        Log::Error(
            "tween sequence '{}': tween '{}' loops for ever, which a timeline cannot hold; it plays once",
            id_, tween.id());
        tween.loops_ = 1;
    }
    Entry e;
    e.start = start + tween.delay_;
    e.length = tween.Duration(true);
    e.child = tween.Handle();
    tween.parent_ = this;
    tween.delayLeft_ = 0.0f;  // its delay is its place on the timeline now
    AddEntry(std::move(e));
}

Sequence& Sequence::Append(TweenBase& tween) {
    if (!Accepts(tween, "Append")) return *this;
    // Remembered without the tween's delay, so a later Join starts from the same point. After 2
    // seconds, appending a 3 second tween moves the end to 5, while Join still places at 2.
    lastStart_ = duration_;
    Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(TweenBase& tween) {
    if (!Accepts(tween, "Join")) return *this;
    Place(lastStart_, tween);
    return *this;
}

// The time may lie past the current end, which leaves a gap. Insert does not move the point that
// Join uses.
Sequence& Sequence::Insert(float time, TweenBase& tween) {
    if (!Accepts(tween, "Insert")) return *this;
    Place(std::max(time, 0.0f), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanChange("AppendInterval")) return *this;
    // A gap is not an entry; it only moves the end, where the next Append starts.
    duration_ += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(duration_, std::move(fn));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (!CanChange("a callback")) return *this;
    if (!fn) {
        Log::Error("tween sequence '{}': an empty callback is ignored", id_);
        return *this;
    }
    Entry e;
    e.start = std::max(time, 0.0f);
    e.callback = std::move(fn);
    AddEntry(std::move(e));
    return *this;
}

void Sequence::OnStart() {
    pass_ = 0;
    playhead_ = 0.0f;
    for (Entry& e : entries_)
        e.fired = false;
}

// On a backward loop the fraction is mirrored before easing: with a duration of 4 and linear
// easing, 0.25 gives a playhead of 3. The easing may push the playhead past either end, and Drive
// clamps the children's times.
void Sequence::Evaluate(int loop, float fraction) {
    const float u = IsBackward(loop) ? 1.0f - fraction : fraction;
    const float target = duration_ * EaseFunctions::Evaluate(ease_, u, overshoot_);
    if (loop != pass_) {
        // Finish the pass we were in, then enter the new one at its beginning: a restart rewinds the
        // children (last ones first, so the earliest start values win), a yoyo turns round.
        Drive(IsBackward(pass_) ? 0.0f : duration_);
        if (killed_) return;
        pass_ = loop;
        // Callbacks are armed again for the new pass. The rewind of a restart fires none of them,
        // since it moves against the pass; the final Drive does.
        for (Entry& e : entries_)
            e.fired = false;
        Drive(IsBackward(loop) ? duration_ : 0.0f);
        if (killed_) return;
    }
    Drive(target);
}

// A callback fires once when the playhead passes it in the direction of the pass, and is armed
// again when the playhead goes back over it. In a forward pass one at 2 fires on the way from 1 to
// 2.5, and fires again if the playhead returns to 1.5 and then passes 2.
void Sequence::Drive(float playhead) {
    const bool passForward = !IsBackward(pass_);
    const bool movingForward = playhead >= playhead_;
    playhead_ = playhead;
    const size_t n = entries_.size();
    for (size_t j = 0; j < n; ++j) {
        // Children are visited in the direction of travel, so the one nearest the playhead writes last.
        Entry& e = entries_[movingForward ? j : n - 1 - j];
        if (e.callback) {
            const bool passed = passForward ? e.start <= playhead : e.start >= playhead;
            if (!passed) {
                e.fired = false;
            } else if (!e.fired && movingForward == passForward) {
                // Marked before the call, so driving the sequence from inside the callback cannot
                // fire it twice.
                e.fired = true;
                e.callback();
                if (killed_) return;
            }
            continue;
        }
        TweenBase* child = manager_->Resolve(e.child);
        if (!child) continue;  // killed on its own; its time on the timeline stays empty
        const float local = playhead - e.start;
        // The flag says whether the child's start has been reached. For a child at 2 with length
        // 3, playhead 1 gives (0, false), 4 gives (2, true) and 6 gives (3, true).
        child->DriveTo(std::clamp(local, 0.0f, e.length), local >= 0.0f);
        if (killed_) return;
    }
}

// Runs from last to first, so where several children write the same value the earliest one's start
// value is what remains.
void Sequence::OnUnreached() {
    for (size_t j = entries_.size(); j-- > 0;) {
        Entry& e = entries_[j];
        e.fired = false;
        if (TweenBase* child = manager_->Resolve(e.child)) child->DriveTo(0.0f, false);
    }
    pass_ = 0;
    playhead_ = 0.0f;
}

// Children die with their sequence; those already gone no longer resolve and are skipped.
void Sequence::OnKilled() {
    for (Entry& e : entries_) {
        if (TweenBase* child = manager_->Resolve(e.child)) child->Kill();
    }
}

void Sequence::ResetForPool() {
    TweenBase::ResetForPool();
    // Also destroys the stored callbacks, and with them whatever they captured.
    entries_.clear();
    duration_ = 0.0f;
    lastStart_ = 0.0f;
    pass_ = 0;
    playhead_ = 0.0f;
}

}  // namespace hl
