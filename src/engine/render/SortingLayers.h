#pragma once
// Named sorting layers with a drawing order: a renderer on a layer of a higher
// order is drawn over every renderer of a lower one, whatever its sortingOrder.
#include <string>
#include <unordered_set>
#include <vector>

namespace dw {

class Log;

class SortingLayers {
public:
    /// Starts with the default layers, back to front: "Ground", "Roads",
    /// "Default", "Objects", "Characters", "Roofs", "Effects", "Overlay".
    explicit SortingLayers(Log& log);

    /// Adds a layer drawn at `order` (the defaults use 0, 10, 20, ... 70); returns
    /// its id. An existing name keeps its id and takes the new order.
    int Add(const std::string& name, int order);
    /// Id of a layer by name; an unknown name is logged once and gives "Default".
    int Id(const std::string& name) const;
    /// The id of "Default".
    int DefaultId() const { return defaultId_; }
    /// Order of a layer id; an unknown id sorts with "Default".
    int Order(int id) const;
    const std::string& Name(int id) const;
    int Count() const { return static_cast<int>(layers_.size()); }

private:
    struct Layer {
        std::string name;
        int order;
    };
    int Find(const std::string& name) const;

    Log& log_;
    std::vector<Layer> layers_;
    int defaultId_ = 0;
    mutable std::unordered_set<std::string> reported_;
};

}  // namespace dw
