/*
 * Runs coroutine tasks and named delayed calls against the game clock. Start runs a task at once
 * up to its first wait; SetTaskWait records what it waits for, and ResumeFrame or ResumeFixedStep
 * resumes it when that is due. Stopping or finishing only sets a flag, and Collect later destroys
 * the coroutine frame, so entries stay in place while a pass indexes them. Delayed calls follow
 * the same pattern: cancelling marks them, and the end of ResumeFrame removes them.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace dw {

namespace detail {
struct TaskEntry {
    CoroutineId id = 0;
    Task::Handle root;
    // Starts as the root and is replaced at each recorded wait by the handle passed to
    // SetTaskWait.
    std::coroutine_handle<> resumePoint;
    WaitKind wait = WaitKind::None;
    float due = 0.0f;
    std::int64_t waitFrame = 0;
    std::int64_t waitFixedStep = 0;
    // Tells a task started without an owner from one whose owner has since gone; both have a null
    // owner reference.
    bool hasOwner = false;
    ObjectRef<Component> owner;
    const Time* time = nullptr;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

void SetTaskWait(TaskEntry* entry, WaitKind kind, float seconds,
                 std::coroutine_handle<> resumePoint) {
    if (!entry) return;
    entry->wait = kind;
    entry->resumePoint = resumePoint;
    // Both counters are stamped so that a wait ends in a later frame or fixed step than it began,
    // even for zero seconds.
    entry->waitFrame = entry->time->frameCount;
    entry->waitFixedStep = entry->time->fixedStepCount;
    float now = kind == WaitKind::RealtimeSeconds ? entry->time->unscaledTime : entry->time->time;
    // A wait of 2.5 seconds begun at time 10 is due at 12.5; a negative one counts as zero.
    entry->due = now + std::max(0.0f, seconds);
}

void MarkTaskFinished(TaskEntry* entry) {
    if (entry) entry->finished = true;
}
}  // namespace detail

using detail::TaskEntry;

Scheduler::Scheduler(const Time& time, Log& log) : time_(time), log_(log) {}

Scheduler::~Scheduler() {
    Clear();
}

CoroutineId Scheduler::Start(Task task, Component* owner) {
    if (!task.Valid()) return 0;
    auto entry = std::make_unique<TaskEntry>();
    entry->id = nextId_++;
    entry->root = task.Release();
    entry->resumePoint = entry->root;
    entry->hasOwner = owner != nullptr;
    entry->owner = owner;
    entry->time = &time_;
    entry->root.promise().entry = entry.get();
    // The entry is listed before it runs, so Stop and IsRunning can find it from inside the task.
    // The reference survives growth of entries_ because the vector holds pointers.
    TaskEntry& ref = *entry;
    entries_.push_back(std::move(entry));
    ResumeEntry(ref);
    // Read before Collect, which frees the entry if the task has already ended; the caller then
    // gets 0 instead of an id.
    CoroutineId id = ref.id;
    bool alive = !ref.finished && !ref.stopped;
    Collect();
    return alive ? id : 0;
}

void Scheduler::ResumeEntry(TaskEntry& entry) {
    // Cleared first, since the task records its next wait while it is being resumed. The running
    // flag keeps a nested Collect from destroying the executing frame.
    entry.wait = WaitKind::None;
    entry.running = true;
    entry.resumePoint.resume();
    entry.running = false;
    // An exception kept in the root promise is logged here and ends only this task; it does not
    // reach the caller of the pass.
    if (entry.root.done() && entry.root.promise().exception) {
        try {
            std::rethrow_exception(entry.root.promise().exception);
        } catch (const std::exception& e) {
            log_.Errorf("A timed task failed: {}", e.what());
        } catch (...) {
            log_.Error("A timed task failed with an unknown error");
        }
        entry.finished = true;
    }
}

void Scheduler::Stop(CoroutineId id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopped = true;
    Collect();
}

// Tasks started without an owner are left alone, while those whose owner no longer exists are
// stopped along with the requested ones.
void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->hasOwner && (e->owner.Get() == owner || e->owner == nullptr)) e->stopped = true;
    Collect();
}

bool Scheduler::IsRunning(CoroutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && !e->finished && !e->stopped; });
}

std::size_t Scheduler::RunningCount() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& e) { return !e->finished && !e->stopped; });
}

void Scheduler::Collect() {
    // A pass over the entries holds indices into them: it collects once it is done.
    if (passDepth_ > 0) return;
    // A frame that is executing right now (a task stopping itself) is destroyed
    // once it has suspended, on a later collect.
    std::erase_if(entries_, [](const std::unique_ptr<TaskEntry>& e) {
        if (e->running || !(e->finished || e->stopped)) return false;
        e->root.destroy();
        return true;
    });
}

bool Scheduler::OwnerGone(const TaskEntry& entry) {
    return entry.hasOwner && (entry.owner == nullptr || entry.owner->IsBeingDestroyed());
}

void Scheduler::ResumeFrame() {
    // While the depth is above zero Collect does nothing, so neither the indices nor the reference
    // to the current entry are invalidated by a task that starts or stops others.
    ++passDepth_;
    std::size_t count = entries_.size();  // tasks started during this pass already ran
    for (std::size_t i = 0; i < count; ++i) {
        TaskEntry& e = *entries_[i];
        if (e.finished || e.stopped || e.running) continue;
        if (OwnerGone(e)) {
            e.stopped = true;
            continue;
        }
        bool due = false;
        switch (e.wait) {
            case WaitKind::NextFrame:
                due = time_.frameCount > e.waitFrame;
                break;
            case WaitKind::ScaledSeconds:
                // Both tests must hold: a wait begun in frame 7 and due at 12.5 resumes in the
                // first pass after frame 7 whose time has reached 12.5.
                due = time_.frameCount > e.waitFrame && time_.time >= e.due;
                break;
            case WaitKind::RealtimeSeconds:
                due = time_.frameCount > e.waitFrame && time_.unscaledTime >= e.due;
                break;
            default:
                break;
        }
        if (due) ResumeEntry(e);
    }
    --passDepth_;
    Collect();

    // Calls added by a method invoked below lie past this count and are first considered in the
    // next pass.
    std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        if (calls_[i].cancelled || time_.time < calls_[i].due) continue;
        Component* owner = calls_[i].owner.Get();
        if (!owner || owner->IsBeingDestroyed()) {
            calls_[i].cancelled = true;
            continue;
        }
        // Copied because the method may add calls, and growing calls_ would invalidate a reference
        // to the name.
        std::string name = calls_[i].name;
        // Rescheduled or cancelled before the call, so the method can cancel its own repetition.
        // The next time counts from the old due time, which prevents drift: due at 1.0 with rate
        // 0.5 but run at 1.1, it is next due at 1.5. After a long frame, missed repeats catch up
        // one per pass.
        if (calls_[i].repeatRate > 0.0f)
            calls_[i].due += calls_[i].repeatRate;
        else
            calls_[i].cancelled = true;
        owner->CallMethod(name);  // may add or cancel calls: index access stays valid
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

void Scheduler::ResumeFixedStep() {
    ++passDepth_;
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskEntry& e = *entries_[i];
        if (e.finished || e.stopped || e.running || e.wait != WaitKind::NextFixedStep) continue;
        if (OwnerGone(e)) {
            e.stopped = true;
            continue;
        }
        // A task that began waiting in fixed step 4 resumes in step 5 at the earliest.
        if (time_.fixedStepCount > e.waitFixedStep) ResumeEntry(e);
    }
    --passDepth_;
    Collect();
}

void Scheduler::Invoke(Component* owner, const std::string& name, float delay, float repeatRate) {
    if (!owner) return;
    if (delay < 0.0f) {
        log_.Warningf("Invoke of '{}' with a negative delay ({}); calling it on the next frame",
                      name, delay);
        delay = 0.0f;
    }
    calls_.push_back({owner, name, time_.time + delay, repeatRate});
}

// An empty name matches all calls of the owner. Entries are only marked, because ResumeFrame may
// be indexing calls_ when a method cancels.
void Scheduler::CancelInvoke(const Component* owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.owner.Get() == owner && (name.empty() || c.name == name)) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.owner.Get() == owner && (name.empty() || c.name == name);
    });
}

// Needs to run outside a pass, since Collect destroys nothing while one is under way.
void Scheduler::Clear() {
    for (auto& e : entries_)
        e->stopped = true;
    for (auto& e : entries_)
        e->running = false;
    Collect();
    calls_.clear();
}

}  // namespace dw
