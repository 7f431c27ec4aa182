/*
 * Keeps up to 32 layer names beside a matrix with one row of bits per layer, where bit b of row a
 * set means the two collide. Name lookups feed the mask builders, which turn each index into a bit
 * and combine them. Edits to the matrix write both rows of a pair and raise a version number that
 * PhysicsWorld::Flush compares with its own copy to know when fixtures need refiltering.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Log.h"

namespace dw {

namespace {

// The one table of the layers the game uses. Append new names; an index is
// what objects and masks store, so existing entries keep their place.
constexpr std::string_view kDefaultLayerNames[] = {
    "Default",       // 0: anything not listed below
    "Player",        // 1
    "AI",            // 2: zombies
    "Vehicle",       // 3
    "Walls",         // 4: building walls and fences
    "WorldObjects",  // 5: furniture, containers, doors
    "Trees",         // 6
    "Items",         // 7: items lying on the ground
    "Bullets",       // 8: bullets and fragments
    "Triggers",      // 9: visibility and interaction areas
    "UI",            // 10
};
static_assert(std::size(kDefaultLayerNames) <= Layers::kCount);

// LayerToName returns a reference, so its fallback must be an object that outlives the call.
const std::string kNoName;

}  // namespace

Layers::Layers(Log& log) : log_(log) {
    for (std::size_t i = 0; i < std::size(kDefaultLayerNames); ++i)
        names_[i] = std::string(kDefaultLayerNames[i]);
    matrix_.fill(0xFFFFFFFFu);
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them, layer 11 by default.
    if (!name.empty())
        for (int i = 0; i < kCount; ++i)
            if (names_[i] == name) return i;
    log_.Errorf("Physics layer '{}' is not defined", name);
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    return Valid(layer) ? names_[layer] : kNoName;
}

void Layers::SetLayerName(int layer, std::string name) {
    if (!Valid(layer)) {
        log_.Errorf("Physics layer index {} is outside 0..31; name '{}' ignored", layer, name);
        return;
    }
    // Skipping the layer's own slot lets it be given its present name again; empty names may
    // repeat.
    for (int i = 0; i < kCount; ++i)
        if (i != layer && !name.empty() && names_[i] == name) {
            log_.Errorf("Physics layer name '{}' is already layer {}; not given to layer {}", name,
                        i, layer);
            return;
        }
    names_[layer] = std::move(name);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    // An unknown name yields -1, which FromLayer turns into no bits.
    for (std::string_view name : names)
        mask |= LayerMask::FromLayer(NameToLayer(name));
    return mask;
}

LayerMask Layers::GetMask(const std::vector<std::string>& names) const {
    LayerMask mask;
    for (const std::string& name : names)
        mask |= LayerMask::FromLayer(NameToLayer(name));
    return mask;
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) {
        log_.Errorf("IgnoreLayerCollision: layer indices {} and {} must be in 0..31", a, b);
        return;
    }
    // For layers 1 and 2, row 1 loses bit 2 and row 2 loses bit 1, keeping the matrix symmetric.
    if (ignore) {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    } else {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    }
    ++matrixVersion_;
}

bool Layers::GetIgnoreLayerCollision(int a, int b) const {
    return Valid(a) && Valid(b) && (matrix_[a] & (1u << b)) == 0;
}

LayerMask Layers::CollisionMask(int layer) const {
    return Valid(layer) ? LayerMask(matrix_[layer]) : LayerMask();
}

}  // namespace dw
