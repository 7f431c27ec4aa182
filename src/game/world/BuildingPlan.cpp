#include "game/world/BuildingPlan.h"

#include <set>

namespace dw {

namespace {

using Kind = LegendEntry::Kind;

bool IsWallKind(Kind k) {
    return k == Kind::Wall || k == Kind::Door || k == Kind::Window;
}

/// The plan with its legend and the look-ups every pass needs.
class PlanReader {
public:
    PlanReader(const std::vector<std::string>& plan, const Legend& legend, LegendContext& context)
        : plan_(plan), legend_(legend), context_(context) {}

    int rows() const { return static_cast<int>(plan_.size()); }
    int cols() const { return plan_.empty() ? 0 : static_cast<int>(plan_[0].size()); }

    const LegendEntry& At(int c, int r) {
        static const LegendEntry kNothing;
        if (r < 0 || r >= rows() || c < 0 || c >= cols()) return kNothing;
        const char ch = plan_[r][c];
        if (ch == ' ') return kNothing;
        auto it = legend_.find(ch);
        if (it != legend_.end()) return it->second;
        if (reported_.insert(ch).second)
            Error("plan", std::string("character '") + ch + "' is not in the legend");
        return kNothing;
    }
    void Error(const std::string& path, const std::string& message) {
        context_.errors.push_back({context_.file, context_.entry, path, message});
    }

private:
    const std::vector<std::string>& plan_;
    const Legend& legend_;
    LegendContext& context_;
    std::set<char> reported_;
};

std::string Row(int r) {
    return "plan[" + std::to_string(r) + "]";
}

/// Blocking thickness of a wall, world units.

/// The doorway area keeps this far inside the walls, so a player outside
/// against a wall is never in it.
constexpr float kEnterAreaInset = 0.15f;
/// A doorway step reaches this far past the wall line, short of where a closed
/// leaf (kWallThickness / 2 thick on each side) stops a body: a locked door
/// keeps the view outside.
constexpr float kDoorStepReach = 0.02f;
/// Depth of the strip behind a building where its roof fades, world units.
constexpr float kBackPartDepth = 0.8f;

/// The rooms, a step into each outer doorway, and the strip along the back
/// (north) wall.
void AddTriggerAreas(BuildingTemplate& out) {
    out.enterAreas.push_back(
        {{0.0f, 0.0f}, out.size - Vec2{2 * kEnterAreaInset, 2 * kEnterAreaInset}});
    for (const DoorPlacement& d : out.doors) {
        if (!d.outer) continue;
        // The floor lies on the swing side; the step runs from the rooms' edge
        // to just past the wall line, across the opening.
        const float inward = 2 * kEnterAreaInset;  // overlapping the rooms' box
        const float depth = inward + kDoorStepReach;
        const float mid = (inward - kDoorStepReach) * 0.5f * static_cast<float>(d.swing);
        out.enterAreas.push_back(
            d.vertical ? TriggerBox{d.position + Vec2{mid, 0.0f}, {depth, kCellSize}}
                       : TriggerBox{d.position + Vec2{0.0f, mid}, {kCellSize, depth}});
    }
    out.backArea = {{0.0f, out.size.y * 0.5f + kBackPartDepth * 0.5f},
                    {out.size.x, kBackPartDepth}};
}

}  // namespace

std::vector<BatchTile> RoofTiles(const std::string& style, int width, int height, Vec2 span,
                                 WorldContent& content) {
    std::vector<BatchTile> tiles;
    const bool gable = style.rfind("tiled_", 0) == 0;
    const Vec2 piece{span.x / width, span.y / height};
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            std::string name;
            if (gable) {
                // Rows from the top: north eave, upper slope, ridge, lower slope, south eave.
                std::string row;
                if (height == 1)
                    row = "ridge";
                else if (j == 0)
                    row = "n";
                else if (j == height - 1)
                    row = "s";
                else if (height % 2 == 1 && j == height / 2)
                    row = "ridge";
                else
                    row = j < height / 2 ? "upper" : "lower";
                const std::string col = width == 1       ? "mid"
                                        : i == 0         ? "w"
                                        : i == width - 1 ? "e"
                                                         : "mid";
                name = "roof_" + style + "_" + row + "_" + col;
            } else {
                const std::string ns = height == 1 ? "" : j == 0 ? "n" : j == height - 1 ? "s" : "";
                const std::string we = width == 1 ? "" : i == 0 ? "w" : i == width - 1 ? "e" : "";
                name = "roof_" + style + "_" + (ns.empty() && we.empty() ? "c" : ns + we);
            }
            BatchTile t;
            t.sprites = content.Sprite(name);
            t.center = {-span.x * 0.5f + piece.x * (i + 0.5f),
                        span.y * 0.5f - piece.y * (j + 0.5f)};
            t.size = piece;
            tiles.push_back(t);
        }
    }
    return tiles;
}

void CompileBuildingPlan(const std::vector<std::string>& plan, const Legend& legend,
                         const BuildingStyle& style, LegendContext& context,
                         BuildingTemplate& out) {
    PlanReader reader(plan, legend, context);
    const int rows = reader.rows(), cols = reader.cols();
    for (int r = 0; r < rows; ++r)
        if (static_cast<int>(plan[r].size()) != cols) {
            reader.Error(Row(r), "every row of the plan must be as long as the first");
            return;
        }
    const int w = (cols - 1) / 8, h = (rows - 1) / 8;
    if (rows < 9 || cols < 9 || (rows - 1) % 8 != 0 || (cols - 1) % 8 != 0 || w > 5 || h > 5) {
        reader.Error("plan", "a plan is 8W + 1 columns by 8H + 1 rows, W and H in 1..5 (got " +
                                 std::to_string(cols) + " x " + std::to_string(rows) + ")");
        return;
    }
    out.width = w;
    out.height = h;
    const int nx = 4 * w, ny = 4 * h;  // floor cells across and up
    out.size = {kCellSize * nx, kCellSize * ny};
    const Vec2 half = out.size * 0.5f;
    // Characters sit at quarter-unit steps from the top-left corner.
    auto point = [&](int c, int r) {
        return Vec2{c * kCellSize * 0.5f - half.x, half.y - r * kCellSize * 0.5f};
    };

    // Floor cells: explicit floors first, then cells under furniture take a neighbour's.
    enum : char { kOutside, kFloor, kInferred };
    std::vector<const SpriteSet*> floor(static_cast<std::size_t>(nx * ny), nullptr);
    std::vector<char> state(static_cast<std::size_t>(nx * ny), kOutside);
    auto cell = [&](int ix, int iy) { return static_cast<std::size_t>(iy * nx + ix); };
    auto cellChar = [&](int ix, int iy) { return std::pair{2 * ix + 1, 2 * (ny - 1 - iy) + 1}; };
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
            auto [c, r] = cellChar(ix, iy);
            const LegendEntry& e = reader.At(c, r);
            if (e.kind == Kind::Floor) {
                floor[cell(ix, iy)] = e.sprite ? e.sprite : style.floor;
                state[cell(ix, iy)] = kFloor;
            } else if (IsWallKind(e.kind)) {
                reader.Error(Row(r), "a wall, door or window stands on a floor cell at column " +
                                         std::to_string(c));
            } else if (e.kind != Kind::Nothing) {
                state[cell(ix, iy)] = kInferred;
            }
        }
    auto isFloor = [&](int ix, int iy) {
        return ix >= 0 && iy >= 0 && ix < nx && iy < ny && state[cell(ix, iy)] != kOutside;
    };
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
            if (state[cell(ix, iy)] != kInferred) continue;
            const SpriteSet* f = style.floor;
            const int n[4][2] = {{ix - 1, iy}, {ix + 1, iy}, {ix, iy - 1}, {ix, iy + 1}};
            for (auto& p : n)
                if (isFloor(p[0], p[1]) && state[cell(p[0], p[1])] == kFloor) {
                    f = floor[cell(p[0], p[1])];
                    break;
                }
            floor[cell(ix, iy)] = f;
        }
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
            if (!isFloor(ix, iy) || !floor[cell(ix, iy)]) continue;
            BatchTile t =
                MakeTile(floor[cell(ix, iy)],
                         {(ix + 0.5f) * kCellSize - half.x, (iy + 0.5f) * kCellSize - half.y},
                         {kCellSize, kCellSize});
            // Each cell shows the quarter of the floor tile under it: the floor stays seamless.
            t.u0 = ix % 2 == 0 ? 0.0f : 0.5f;
            t.u1 = t.u0 + 0.5f;
            t.v0 = iy % 2 == 1 ? 0.0f : 0.5f;
            t.v1 = t.v0 + 0.5f;
            out.floor.push_back(t);
        }

    // Wall segments: outer where a side of the segment is not floor.
    auto segmentKind = [&](int c, int r) {
        const Kind k = reader.At(c, r).kind;
        return IsWallKind(k) ? k : Kind::Nothing;
    };
    auto outerH = [&](int c, int r) {  // between the cells above and below
        const int ix = (c - 1) / 2, above = ny - r / 2;
        return !isFloor(ix, above) || !isFloor(ix, above - 1);
    };
    auto outerV = [&](int c, int r) {  // between the cells left and right
        const int iy = ny - 1 - (r - 1) / 2;
        return !isFloor(c / 2 - 1, iy) || !isFloor(c / 2, iy);
    };
    const std::string mat = "wall_" + style.walls;
    auto addRun = [&](bool horizontal, Vec2 start, int length, bool outer) {
        auto& list = outer ? out.outerWalls : out.innerWalls;
        // Pieces of two segments, then one; the sprites stretch along the wall only.
        const Vec2 step = horizontal ? Vec2{kCellSize, 0} : Vec2{0, -kCellSize};
        auto along = [horizontal](float l) { return horizontal ? Vec2{l, 0} : Vec2{0, l}; };
        int done = 0;
        for (; length - done >= 2; done += 2)
            list.push_back(MakeTile(context.content.Sprite(mat + (horizontal ? "_h" : "_v")),
                                    start + step * (done + 1.0f), along(2 * kCellSize)));
        if (length > done)
            list.push_back(
                MakeTile(context.content.Sprite(mat + (horizontal ? "_h_short" : "_v_short")),
                         start + step * (done + 0.5f), along(kCellSize)));
        const float l = length * kCellSize;
        out.wallColliders.push_back(
            {start + step * (length * 0.5f),
             horizontal ? Vec2{l, kWallThickness} : Vec2{kWallThickness, l}});
    };
    auto addOpening = [&](const LegendEntry& e, Vec2 at, bool vertical, int swing, bool outer) {
        if (e.kind == Kind::Window) {
            BatchTile t = MakeTile(e.sprite, at, {kCellSize, 0});
            t.quarterTurns = vertical ? 1 : 0;
            out.windows.push_back(t);
            out.wallColliders.push_back(
                {at, vertical ? Vec2{kWallThickness, kCellSize} : Vec2{kCellSize, kWallThickness}});
        } else if (e.kind == Kind::Door) {
            out.doors.push_back({at, vertical, swing, e.sprite, e.openSprite, e.lockable, outer});
        }
    };
    for (int r = 0; r < rows; r += 2)  // horizontal walls, left to right
        for (int c = 1; c < cols;) {
            const Kind k = segmentKind(c, r);
            if (k == Kind::Nothing) {
                c += 2;
            } else if (k != Kind::Wall) {
                // Doors swing into the building (towards the floor above, when there is one).
                addOpening(reader.At(c, r), point(c, r), false,
                           isFloor((c - 1) / 2, ny - r / 2) ? 1 : -1, outerH(c, r));
                c += 2;
            } else {
                const bool outer = outerH(c, r);
                const int start = c;
                while (c < cols && segmentKind(c, r) == Kind::Wall && outerH(c, r) == outer)
                    c += 2;
                addRun(true, point(start - 1, r), (c - start) / 2, outer);
            }
        }
    for (int c = 0; c < cols; c += 2)  // vertical walls, top to bottom
        for (int r = 1; r < rows;) {
            const Kind k = segmentKind(c, r);
            if (k == Kind::Nothing) {
                r += 2;
            } else if (k != Kind::Wall) {
                addOpening(reader.At(c, r), point(c, r), true,
                           isFloor(c / 2, ny - 1 - (r - 1) / 2) ? 1 : -1, outerV(c, r));
                r += 2;
            } else {
                const bool outer = outerV(c, r);
                const int start = r;
                while (r < rows && segmentKind(c, r) == Kind::Wall && outerV(c, r) == outer)
                    r += 2;
                addRun(false, point(c, start - 1), (r - start) / 2, outer);
            }
        }
    // Posts where walls meet or end (not where a wall runs straight through).
    for (int r = 0; r < rows; r += 2)
        for (int c = 0; c < cols; c += 2) {
            const bool left = c > 0 && segmentKind(c - 1, r) != Kind::Nothing;
            const bool right = c + 1 < cols && segmentKind(c + 1, r) != Kind::Nothing;
            const bool up = r > 0 && segmentKind(c, r - 1) != Kind::Nothing;
            const bool down = r + 1 < rows && segmentKind(c, r + 1) != Kind::Nothing;
            const int count = left + right + up + down;
            const bool straight = count == 2 && ((left && right) || (up && down));
            if (count == 0 || straight) continue;
            const bool outer = (left && outerH(c - 1, r)) || (right && outerH(c + 1, r)) ||
                               (up && outerV(c, r - 1)) || (down && outerV(c, r + 1));
            (outer ? out.outerWalls : out.innerWalls)
                .push_back(MakeTile(context.content.Sprite(mat + "_corner"), point(c, r)));
        }

    // Objects and markers stand at their character's point.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const LegendEntry& e = reader.At(c, r);
            const Vec2 at = point(c, r) + e.offset;
            switch (e.kind) {
                case Kind::Object:
                    out.objects.push_back({e.object, at, e.quarterTurns});
                    break;
                case Kind::SpawnPoint:
                    out.spawnPoints.push_back(at);
                    break;
                case Kind::Light:
                    out.lights.push_back(at);
                    break;
                case Kind::Spawner: {
                    SpawnerPlacement s = e.spawner;
                    s.position = at;
                    out.spawners.push_back(std::move(s));
                    break;
                }
                case Kind::Ground:
                case Kind::Road:
                case Kind::Entry:
                case Kind::Exit:
                case Kind::Fence:
                case Kind::Decal:
                    reader.Error(Row(r), "a location character stands in a building plan");
                    break;
                default:
                    break;
            }
        }

    AddTriggerAreas(out);

    // The roof, in pieces of one world unit, reaches over the outer half of the walls.
    out.roof = RoofTiles(style.roof, 2 * w, 2 * h, out.size + Vec2{0.2f, 0.2f}, context.content);
    out.shadow = {MakeTile(context.content.Sprite("shadow_blob"), {0.25f, -0.25f},
                           out.size + Vec2{0.8f, 0.8f})};
}

}  // namespace dw
