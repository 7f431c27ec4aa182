/*
 * Stores the layers in a vector whose index is the layer's id. Layers are not removed or moved, so
 * an id stays valid while its order may change.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

namespace dw {

SortingLayers::SortingLayers(Log& log) : log_(log) {
    const char* defaults[] = {"Ground",     "Roads", "Default", "Objects",
                              "Characters", "Roofs", "Effects", "Overlay"};
    int order = 0;
    for (const char* name : defaults) {
        Add(name, order);
        // Steps of ten leave room between the defaults: a layer added at 25 draws over "Default"
        // (20) and under "Objects" (30).
        order += 10;
    }
    defaultId_ = Find("Default");
}

int SortingLayers::Find(const std::string& name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SortingLayers::Add(const std::string& name, int order) {
    int id = Find(name);
    if (id >= 0) {
        layers_[id].order = order;
        return id;
    }
    layers_.push_back({name, order});
    return static_cast<int>(layers_.size() - 1);
}

int SortingLayers::Id(const std::string& name) const {
    int id = Find(name);
    if (id >= 0) return id;
    // The insert succeeds only the first time a name is seen, which limits the warning to one per
    // name.
    if (reported_.insert(name).second)
        log_.Warningf("Sorting layer '{}' is not defined; using \"Default\"", name);
    return defaultId_;
}

int SortingLayers::Order(int id) const {
    // Also covers -1, the id a renderer starts with.
    if (id < 0 || id >= Count()) id = defaultId_;
    return layers_[id].order;
}

const std::string& SortingLayers::Name(int id) const {
    if (id < 0 || id >= Count()) id = defaultId_;
    return layers_[id].name;
}

}  // namespace dw
