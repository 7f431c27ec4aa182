/*
 * Compiles two character grids, ground and layout, into a LocationTemplate, and makes turned
 * copies of such a template. The ground grid gives tiles, streets and road stubs; the layout grid
 * gives building slots, fences, objects, spawners and decals. GridReader looks characters up in a
 * legend and collects errors in the context, and StreetPieceFor picks a street sprite from the
 * sides that join. TurnLocation works on the finished template and takes only the road tags from
 * the grids.
 */
#include "game/world/LocationPlan.h"

#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "game/world/WorldEnums.h"

namespace dw {

namespace {

using Kind = LegendEntry::Kind;

/// Blocking thickness of a fence, world units.
constexpr float kFenceThickness = 0.1f;

bool IsStreet(Kind k) {
    return k == Kind::Road || k == Kind::Entry || k == Kind::Exit;
}

// One turn is counter-clockwise: (1, 0) becomes (0, 1). A count of zero or less returns the vector
// unchanged.
Vec2 Turn(Vec2 v, int quarterTurns) {
    for (int q = 0; q < quarterTurns; ++q)
        v = {-v.y, v.x};
    return v;
}

// The returned pointer points into `storage`, so it holds only until that string is changed or
// destroyed. Material "wood" with part "h" gives fence_wood_h.
const char* FenceSprite(const std::string& material, const char* part, std::string& storage) {
    storage = "fence_" + material + "_" + part;
    return storage.c_str();
}

// Keeps references to the grid and the context, so both must outlive the reader. At checks both
// coordinates against the number of rows, which is right only for a square grid;
// CompileLocationPlan makes sure of that before it reads a cell.
class GridReader {
public:
    GridReader(const std::vector<std::string>& grid, const Legend* legend, const char* name,
               LegendContext& context)
        : grid_(grid), legend_(legend), name_(name), context_(context) {}

    int size() const { return static_cast<int>(grid_.size()); }
    char Char(int c, int r) const { return grid_[r][c]; }
    /// The entry of a cell; '.' and ' ' are nothing, an unknown character is reported once.
    const LegendEntry& At(int c, int r) {
        static const LegendEntry kNothing;
        // A cell beyond the edge reads as nothing, so callers may ask for the neighbours of edge
        // cells.
        if (r < 0 || c < 0 || r >= size() || c >= size()) return kNothing;
        const char ch = grid_[r][c];
        if (ch == '.' || ch == ' ' || !legend_) return kNothing;
        if (allowSlots_ && std::isupper(static_cast<unsigned char>(ch))) return kNothing;
        if (auto it = legend_->find(ch); it != legend_->end()) return it->second;
        if (reported_.insert(ch).second)
            Error(-1, std::string("character '") + ch + "' is not in the legend");
        return kNothing;
    }
    void AllowSlots() { allowSlots_ = true; }
    void Error(int row, const std::string& message) {
        std::string path = name_;
        if (row >= 0) path.append("[").append(std::to_string(row)).append("]");
        context_.errors.push_back({context_.file, context_.entry, path, message});
    }

private:
    const std::vector<std::string>& grid_;
    const Legend* legend_;
    const char* name_;
    LegendContext& context_;
    std::set<char> reported_;
    bool allowSlots_ = false;
};

}  // namespace

// Each sprite has one basic position, turned counter-clockwise by quarter turns. The basic road_t
// lacks the left side, so one turn moves the gap to the bottom; the basic road_turn joins bottom
// and right, so one turn joins right and top.
StreetPiece StreetPieceFor(bool top, bool right, bool bottom, bool left) {
    const int count = top + right + bottom + left;
    switch (count) {
        case 4:
            return {"road_cross", 0};
        case 3:
            if (!left) return {"road_t", 0};
            if (!bottom) return {"road_t", 1};
            if (!right) return {"road_t", 2};
            return {"road_t", 3};
        case 2:
            if (top && bottom) return {"road_straight", 0};
            if (left && right) return {"road_straight", 1};
            if (bottom && right) return {"road_turn", 0};
            if (right && top) return {"road_turn", 1};
            if (top && left) return {"road_turn", 2};
            return {"road_turn", 3};
        case 1:
            if (bottom) return {"road_end", 0};
            if (right) return {"road_end", 1};
            if (top) return {"road_end", 2};
            return {"road_end", 3};
        default:
            return {"road_plain", 0};
    }
}

// Reads citySize and faces from `out`, so both must be set before the call, and appends the rest
// to it. After a bad cell the reading goes on, so one run can report several; the caller must look
// at context.errors, since `out` is filled either way.
void CompileLocationPlan(const LocationGrids& grids, LegendContext& context,
                         LocationTemplate& out) {
    const int radius = static_cast<int>(out.citySize);
    const int n = radius + 1;  // one cell per 2 units across the diameter (radii are even)
    GridReader ground(grids.ground, grids.groundLegend, "ground", context);
    GridReader layout(grids.layout, grids.layoutLegend, "layout", context);
    layout.AllowSlots();
    // The size is checked before any cell is read, because Char and the loops below rely on n rows
    // of n characters.
    for (GridReader* g : {&ground, &layout}) {
        const auto& rows = g == &ground ? grids.ground : grids.layout;
        bool ok = static_cast<int>(rows.size()) == n;
        for (const std::string& row : rows)
            ok = ok && static_cast<int>(row.size()) == n;
        if (!ok) {
            g->Error(-1, "must be " + std::to_string(n) + " x " + std::to_string(n) +
                             " characters for radius " + std::to_string(radius));
            return;
        }
    }
    // Row 0 is the top, so y falls as r grows. With radius 10, n is 11: cell (0, 0) lies at (-10,
    // 10) and cell (5, 5) at the centre.
    auto offset = [&](int c, int r) {
        return Vec2{static_cast<float>(2 * c - (n - 1)), static_cast<float>((n - 1) - 2 * r)};
    };
    auto inside = [&](int c, int r) { return offset(c, r).Length() <= radius + 0.01f; };
    auto isStreet = [&](int c, int r) { return IsStreet(ground.At(c, r).kind); };

    // Ground, streets and road stubs.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const LegendEntry& e = ground.At(c, r);
            if (e.kind == Kind::Nothing) continue;
            if (!inside(c, r)) {
                ground.Error(r, "column " + std::to_string(c) + " lies outside the radius");
                continue;
            }
            const Vec2 at = offset(c, r);
            if (e.kind == Kind::Ground) {
                const unsigned hash =
                    static_cast<unsigned>(c * 73856093) ^ static_cast<unsigned>(r * 19349663);
                // Four tiles a cell: the ground keeps the scale of the world's grass.
                for (Vec2 q :
                     {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{-0.5f, 0.5f}, Vec2{0.5f, 0.5f}})
                    out.ground.push_back(MakeTile(e.tiles[hash % e.tiles.size()], at + q, {1, 1}));
                continue;
            }
            if (!IsStreet(e.kind)) {
                ground.Error(r, "column " + std::to_string(c) + " holds a layout character");
                continue;
            }
            // Top, right, bottom, left: StreetPieceFor takes the sides in this order, and the line
            // that sets the outward side uses the direction's number as index.
            bool joins[4] = {isStreet(c, r - 1), isStreet(c + 1, r), isStreet(c, r + 1),
                             isStreet(c - 1, r)};
            Direction outward = Direction::None;
            if (e.kind == Kind::Exit) outward = e.direction;
            // The edge tells which way an entry opens. With radius 10 the cell at (0, 10) is
            // inside but (2, 10), at length 10.2, is not, so an entry fits only in the middle of
            // an edge.
            if (e.kind == Kind::Entry)
                outward = r == 0       ? Direction::Top
                          : r == n - 1 ? Direction::Bottom
                          : c == 0     ? Direction::Left
                          : c == n - 1 ? Direction::Right
                                       : Direction::None;
            if (e.kind == Kind::Entry && outward == Direction::None) {
                ground.Error(
                    r, "the entry at column " + std::to_string(c) + " is not on the grid's edge");
                continue;
            }
            // No street cell need lie on the outward side, so it is joined by hand. An entry at
            // the bottom with a street only above it thus becomes road_straight and not road_end.
            if (IsRoadDirection(outward)) joins[static_cast<int>(outward)] = true;
            const StreetPiece piece = StreetPieceFor(joins[0], joins[1], joins[2], joins[3]);
            if (e.kind == Kind::Exit) {
                // The stub's spawner must stand outside the city, or its road ends at once.
                if ((at + DirectionVector(outward) * 2.0f).Length() < radius)
                    ground.Error(r, "the exit at column " + std::to_string(c) +
                                        " leads into the location; exits sit at its edge");
                const bool horizontal = outward == Direction::Right || outward == Direction::Left;
                out.stubs.push_back({at, outward,
                                     horizontal ? grids.horizontalTag : grids.verticalTag,
                                     context.content.Sprite(piece.sprite), piece.quarterTurns});
            } else {
                out.streets.push_back(
                    MakeTile(context.content.Sprite(piece.sprite), at, {2, 2}, piece.quarterTurns));
            }
        }
    if (IsRoadDirection(out.faces)) {
        // The road heading `faces` arrives at the opposite edge, on the axis.
        const Vec2 expected = DirectionVector(out.faces) * -static_cast<float>(n - 1);
        // The inverse of offset. For a road heading Top with radius 10, the expected point is (0,
        // -10), which gives column 5 and row 10, the middle of the bottom row.
        const int c = static_cast<int>(std::lround((expected.x + (n - 1)) / 2));
        const int r = static_cast<int>(std::lround(((n - 1) - expected.y) / 2));
        if (ground.At(c, r).kind != Kind::Entry)
            ground.Error(r, "a location reached by a road heading " +
                                std::string(DirectionName(out.faces)) +
                                " needs its entry (*) at column " + std::to_string(c));
    }

    // Layout: slots, fences, objects, spawners and drifts.
    std::map<char, std::vector<std::pair<int, int>>> slotCells;
    std::map<std::string, std::vector<std::pair<int, int>>> fenceCells;
    std::vector<std::string> fenceOf(static_cast<std::size_t>(n * n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const char ch = layout.Char(c, r);
            if (ch == '.' || ch == ' ') continue;
            if (!inside(c, r)) {
                layout.Error(r, "column " + std::to_string(c) + " lies outside the radius");
                continue;
            }
            const Vec2 at = offset(c, r);
            if (std::isupper(static_cast<unsigned char>(ch))) {
                slotCells[ch].push_back({c, r});
                continue;
            }
            const LegendEntry& e = layout.At(c, r);
            switch (e.kind) {
                case Kind::Fence:
                    fenceOf[static_cast<std::size_t>(r * n + c)] = e.material;
                    break;
                case Kind::Object:
                    out.objects.push_back({e.object, at + e.offset, e.quarterTurns});
                    break;
                case Kind::Spawner: {
                    // A copy, since several cells can share the legend's entry and each needs its
                    // own position.
                    SpawnerPlacement s = e.spawner;
                    s.position = at + e.offset;
                    out.spawners.push_back(std::move(s));
                    break;
                }
                case Kind::Decal:
                    out.decals.push_back(at);
                    break;
                case Kind::Nothing:
                    break;
                default:
                    layout.Error(
                        r, "column " + std::to_string(c) + " holds a ground or building character");
            }
        }
    for (auto& [letter, cells] : slotCells) {
        int c0 = n, c1 = -1, r0 = n, r1 = -1;
        for (auto [c, r] : cells) {
            c0 = std::min(c0, c);
            c1 = std::max(c1, c);
            r0 = std::min(r0, r);
            r1 = std::max(r1, r);
        }
        const int w = c1 - c0 + 1, h = r1 - r0 + 1;
        // Each cell is listed once, so the count equals the area of the bounding box only when no
        // cell in it is missing.
        if (static_cast<int>(cells.size()) != w * h) {
            layout.Error(r0, std::string("slot '") + letter + "' is not a filled rectangle");
            continue;
        }
        // With radius 10, columns 2 to 4 and rows 3 to 4 give a slot of 3 by 2 cells centred on
        // (-4, 3).
        out.slots.push_back({(offset(c0, r0) + offset(c1, r1)) * 0.5f, w, h, true});
    }
    std::string name;
    auto fenceAt = [&](int c, int r) -> const std::string* {
        if (c < 0 || r < 0 || c >= n || r >= n) return nullptr;
        const std::string& m = fenceOf[static_cast<std::size_t>(r * n + c)];
        return m.empty() ? nullptr : &m;
    };
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const std::string* m = fenceAt(c, r);
            if (!m) continue;
            const Vec2 at = offset(c, r);
            auto same = [&](int dc, int dr) {
                const std::string* o = fenceAt(c + dc, r + dr);
                return o && *o == *m;
            };
            // Three panels from this cell's centre to each neighbour's, to the right and up.
            for (int k = 0; k < 3; ++k) {
                // The panel centres lie at 1/3, 1 and 5/3, each panel 2/3 long, so together they
                // fill the 2 units between cells.
                const float t = (k + 0.5f) * 2.0f / 3.0f;
                // Only right and up are looked at: the left and lower neighbours draw the shared
                // stretch from their side, so nothing is drawn twice.
                if (same(1, 0))
                    out.fences.push_back(
                        MakeTile(context.content.Sprite(FenceSprite(*m, "h", name)),
                                 at + Vec2{t, 0}, {2.0f / 3.0f, 0}));
                if (same(0, -1))
                    out.fences.push_back(
                        MakeTile(context.content.Sprite(FenceSprite(*m, "v", name)),
                                 at + Vec2{0, t}, {0, 2.0f / 3.0f}));
            }
            if (same(1, 0))
                out.fenceColliders.push_back({at + Vec2{1, 0}, {2.0f, kFenceThickness}});
            if (same(0, -1))
                out.fenceColliders.push_back({at + Vec2{0, 1}, {kFenceThickness, 2.0f}});
            const bool up = same(0, -1), down = same(0, 1), left = same(-1, 0), right = same(1, 0);
            const bool straight =
                (up && down && !left && !right) || (left && right && !up && !down);
            // Ends, bends, junctions and single posts get a corner sprite; a cell in the middle of
            // a straight run does not. A single post has no neighbour to join and so no collider.
            if (!straight)
                out.fences.push_back(
                    MakeTile(context.content.Sprite(FenceSprite(*m, "corner", name)), at));
        }
}

// Every position turns about the location's centre, and directions and piece turns must go along
// by the same amount, or streets would no longer meet. The source is left unchanged.
std::unique_ptr<LocationTemplate> TurnLocation(const LocationTemplate& source, int quarterTurns,
                                               const LocationGrids& tags) {
    auto out = std::make_unique<LocationTemplate>();
    // Brings any count into 0 to 3: -1 becomes 3 and 5 becomes 1.
    const int q = ((quarterTurns % 4) + 4) % 4;
    out->source = source.source;
    out->citySize = source.citySize;
    out->faces = RotateDirection(source.faces, q);
    out->name = source.source;
    if (q != 0) out->name.append("@").append(DirectionName(out->faces));
    // Tile sizes stay as they are, because quarterTurns already carries the turn.
    auto turnTiles = [q](const std::vector<BatchTile>& tiles) {
        std::vector<BatchTile> turned = tiles;
        for (BatchTile& t : turned) {
            t.center = Turn(t.center, q);
            t.quarterTurns = (t.quarterTurns + q) % 4;
        }
        return turned;
    };
    out->ground = turnTiles(source.ground);
    out->streets = turnTiles(source.streets);
    out->fences = turnTiles(source.fences);
    for (LocationStub stub : source.stubs) {
        stub.position = Turn(stub.position, q);
        stub.direction = RotateDirection(stub.direction, q);
        stub.quarterTurns = (stub.quarterTurns + q) % 4;
        // An odd turn makes a horizontal stub vertical and the reverse, so the tag is chosen anew
        // from the turned direction.
        const bool horizontal =
            stub.direction == Direction::Right || stub.direction == Direction::Left;
        stub.tag = horizontal ? tags.horizontalTag : tags.verticalTag;
        out->stubs.push_back(stub);
    }
    for (LocationSlot slot : source.slots) {
        slot.position = Turn(slot.position, q);
        // A slot holds no turn of its own, so 3 by 2 becomes 2 by 3 after an odd turn.
        if (q % 2 == 1) std::swap(slot.width, slot.height);
        out->slots.push_back(slot);
    }
    for (PlacedObject o : source.objects) {
        o.position = Turn(o.position, q);
        o.quarterTurns = (o.quarterTurns + q) % 4;
        out->objects.push_back(o);
    }
    for (SpawnerPlacement s : source.spawners) {
        s.position = Turn(s.position, q);
        s.facing = RotateDirection(s.facing, q);
        out->spawners.push_back(std::move(s));
    }
    for (Vec2 d : source.decals)
        out->decals.push_back(Turn(d, q));
    // Colliders carry only a centre and a size, so an odd turn swaps the two sides of the size.
    for (auto [at, size] : source.fenceColliders)
        out->fenceColliders.push_back({Turn(at, q), q % 2 == 1 ? Vec2{size.y, size.x} : size});
    return out;
}

}  // namespace dw
