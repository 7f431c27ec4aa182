#pragma once
// The objects of one scene whose placement changed since the systems last
// looked, each once, and only those with a PoseWatch on them or below them.
#include <vector>

namespace dw {

struct PoseWatch;
class Transform;

class PoseChanges {
public:
    PoseChanges() = default;
    PoseChanges(const PoseChanges&) = delete;
    PoseChanges& operator=(const PoseChanges&) = delete;
    ~PoseChanges();

    /// Queues `t` (once until the next Drain).
    void Add(Transform& t);
    /// Takes `t` off the queue (it is going away).
    void Forget(Transform& t);
    /// Appends every watch on or below each queued object (a watch under two
    /// queued objects comes twice) and empties the queue.
    void Drain(std::vector<PoseWatch*>& out);
    bool empty() const { return queued_ == 0; }

private:
    static void CollectWatches(const Transform& t, std::vector<PoseWatch*>& out);

    std::vector<Transform*> changed_;  // slots of forgotten objects are null
    std::size_t queued_ = 0;
};

}  // namespace dw
