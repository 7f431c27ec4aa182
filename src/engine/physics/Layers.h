#pragma once
// The named physics layers (0..31) of one world and which layers collide with
// which. Layer n is Box2D category bit n; a fixture's mask bits are its layer's
// row of the collision matrix. Every pair collides until told otherwise.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/LayerMask.h"

namespace dw {

class Log;

class Layers {
public:
    static constexpr int kCount = 32;

    /// Starts with the default layer names (see Layers.cpp) and a full matrix.
    explicit Layers(Log& log);

    /// Index of the named layer; -1 (and a logged error) for an unknown name.
    int NameToLayer(std::string_view name) const;
    /// Name of a layer; empty for an unnamed layer or an index outside 0..31.
    const std::string& LayerToName(int layer) const;
    /// Names (or renames) a layer; an index outside 0..31 or a name already
    /// used by another layer is logged and ignored. An empty name clears it.
    void SetLayerName(int layer, std::string name);

    /// Mask of the named layers; unknown names are logged and left out.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;
    LayerMask GetMask(const std::vector<std::string>& names) const;

    /// Stops (or restores) contacts between two layers, both ways.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    /// The layers that `layer` collides with (empty for an index outside 0..31).
    LayerMask CollisionMask(int layer) const;

    /// Changes whenever the collision matrix changes, so fixtures can be refiltered.
    std::uint32_t matrixVersion() const { return matrixVersion_; }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < kCount; }

    Log& log_;
    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> matrix_;
    std::uint32_t matrixVersion_ = 0;
};

}  // namespace dw
