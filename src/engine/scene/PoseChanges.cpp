/*
 * Keeps a queue of moved transforms in which a transform's queueSlot_ is both its index in
 * changed_ and its "already queued" flag, so Add and Forget need no search. Drain turns the queue
 * into the watches on or below its entries.
 */
#include "engine/scene/PoseChanges.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/PoseWatch.h"

namespace dw {

// Descends only into children that have a watch somewhere below them.
void PoseChanges::CollectWatches(const Transform& t, std::vector<PoseWatch*>& out) {
    for (PoseWatch* w = t.watches_; w; w = w->next)
        out.push_back(w);
    for (const GameObject* child : t.gameObject().children())
        if (child->transform.watchedBelow_ != 0) CollectWatches(child->transform, out);
}

PoseChanges::~PoseChanges() {
    for (Transform* t : changed_)
        if (t) t->queueSlot_ = -1;
}

void PoseChanges::Add(Transform& t) {
    if (t.queueSlot_ >= 0) return;
    t.queueSlot_ = static_cast<int>(changed_.size());
    changed_.push_back(&t);
    ++queued_;
}

void PoseChanges::Forget(Transform& t) {
    if (t.queueSlot_ < 0) return;
    // The slot is nulled, not erased, because the later entries' queueSlot_ values are indexes
    // into changed_.
    changed_[static_cast<std::size_t>(t.queueSlot_)] = nullptr;
    t.queueSlot_ = -1;
    --queued_;
}

void PoseChanges::Drain(std::vector<PoseWatch*>& out) {
    for (Transform* t : changed_) {
        if (!t) continue;
        t->queueSlot_ = -1;
        if (t->watchedBelow_ != 0) CollectWatches(*t, out);
    }
    changed_.clear();
    queued_ = 0;
}

}  // namespace dw
