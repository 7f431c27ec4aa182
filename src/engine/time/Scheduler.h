#pragma once
// Runs timed tasks (coroutines) and delayed calls by name. Tasks owned by a
// component stop when its destruction is requested or its object deactivated;
// delayed calls stop when its destruction is requested or they are cancelled.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"

namespace dw {

class Log;

class Scheduler {
public:
    Scheduler(const Time& time, Log& log);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `task` at once up to its first wait. `owner` may be null (the task then
    /// lives until it ends or Stop). Returns 0 when the task ended immediately.
    CoroutineId Start(Task task, Component* owner = nullptr);
    void Stop(CoroutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(CoroutineId id) const;
    std::size_t RunningCount() const;

    void Invoke(Component* owner, const std::string& name, float delay, float repeatRate = 0.0f);
    void CancelInvoke(const Component* owner, const std::string& name);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    /// Frame phase: resumes tasks waiting for the next frame or for elapsed
    /// time, then makes due delayed calls.
    void ResumeFrame();
    /// After a fixed step: resumes tasks waiting for it.
    void ResumeFixedStep();
    /// Stops everything (scene unload).
    void Clear();

private:
    struct DelayedCall {
        ObjectRef<Component> owner;
        std::string name;
        float due;
        float repeatRate;
        bool cancelled = false;
    };

    void ResumeEntry(detail::TaskEntry& entry);
    void Collect();
    /// The owning component is freed or on its way out.
    static bool OwnerGone(const detail::TaskEntry& entry);

    const Time& time_;
    Log& log_;
    CoroutineId nextId_ = 1;
    int passDepth_ = 0;  // > 0 while a resume pass iterates the entries
    std::vector<std::unique_ptr<detail::TaskEntry>> entries_;
    std::vector<DelayedCall> calls_;
};

}  // namespace dw
