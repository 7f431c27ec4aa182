/*
 * Composes a fixed sample scene from finished sprites and writes it as a PNG. WritePreview lists
 * the sprites by name and position, and Scene looks each one up and blends it onto a single
 * canvas. There is no depth sorting, so the order of calls is the stacking order: ground first,
 * then buildings, then props and figures. A name that is not in the set is reported on stderr and
 * skipped, and the picture is still written.
 */
#include "Preview.h"

#include <cstdio>

#include "PngWriter.h"

namespace dw::art {

namespace {
// Places sprites by name on a canvas in world pixels (32 per metre), centred
// on their pivots, turned by `deg` clockwise.
class Scene {
public:
    // The set is held by reference and must outlive the scene.
    Scene(const SpriteSet& set, int w, int h) : set_(set), img_(w, h, Hex(0x000000)) {}

    bool Put(const std::string& name, float x, float y, float deg = 0) {
        const Sprite* s = set_.Find(name);
        if (!s) {
            std::fprintf(stderr, "artgen: preview misses sprite %s\n", name.c_str());
            return false;
        }
        // Move from the pivot to the frame centre, then turn around the pivot.
        V2 off{(0.5f - s->pivot.x) * s->image.width(), (s->pivot.y - 0.5f) * s->image.height()};
        // Pivots are measured from the bottom-left with y up, while the canvas has y down, hence
        // the opposite signs in the offset. A 64 px high sprite with pivot (0.5, 0) has its centre
        // 32 px above the given point. That centre is then swung around the point, so the pivot
        // stays in place at any angle.
        V2 c = Rotate(V2{x, y} + off, {x, y}, deg);
        img_.DrawTransformed(s->image, c.x, c.y, deg);
        return true;
    }
    /// Tiles a 64 px tile over a rectangle given in tiles.
    void Tile(const std::string& name, int tx0, int ty0, int tx1, int ty1, float deg = 0) {
        // The end tiles are exclusive: 13 to 19 covers columns 13 to 18. The 32 added is half a
        // tile, which turns a tile corner into its centre.
        for (int ty = ty0; ty < ty1; ++ty)
            for (int tx = tx0; tx < tx1; ++tx)
                Put(name, tx * 64 + 32.0f, ty * 64 + 32.0f, deg);
    }
    Image& image() { return img_; }

private:
    const SpriteSet& set_;
    Image img_;
};
}  // namespace

bool WritePreview(const SpriteSet& set, const std::string& path) {
    // The canvas is 19 by 12 tiles of 64 px, the same counts the grass loops use.
    Scene s(set, 1216, 768);
    // Repeated names make the plain tiles more frequent than the flower and dirt ones.
    const char* grass[] = {"grass_0", "grass_1",      "grass_2", "grass_flowers_0",
                           "grass_0", "grass_dirt_0", "grass_1"};
    for (int ty = 0; ty < 12; ++ty)
        for (int tx = 0; tx < 19; ++tx)
            s.Put(grass[(tx * 7 + ty * 3 + tx * ty) % 7], tx * 64 + 32.0f, ty * 64 + 32.0f);

    // A vertical road with a crossroads and a road leading right.
    for (int ty = 0; ty < 12; ++ty) {
        // Row 7 is left free for the junction and the side road, which are placed after the loop.
        if (ty == 7) continue;
        s.Put(ty == 4 ? "road_crossing" : "road_straight", 12 * 64 + 32.0f, ty * 64 + 32.0f);
        s.Put("curb", 11 * 64 + 32.0f, ty * 64 + 32.0f, 180);
    }
    s.Put("road_cross", 12 * 64 + 32.0f, 7 * 64 + 32.0f);
    for (int tx = 13; tx < 19; ++tx)
        s.Put("road_straight", tx * 64 + 32.0f, 7 * 64 + 32.0f, 90);
    s.Put("road_straight", 11 * 64 + 32.0f, 7 * 64 + 32.0f, 90);
    s.Put("road_end", 10 * 64 + 32.0f, 7 * 64 + 32.0f, 270);
    s.Tile("pavement_0", 13, 8, 19, 9);
    s.Tile("pavement_0", 13, 6, 19, 7);

    // A house seen from inside (roof lifted): floors, walls, a door and furniture.
    s.Tile("wood_floor_0", 1, 1, 6, 4);
    s.Tile("floor_tile_0", 6, 1, 8, 4);
    // Wall centres start at x = 96 and step by 64, so seven pieces span x = 64 to 512, matching
    // the floor tiles in columns 1 to 7. The window replaces the third piece at the top and the
    // door the fifth at the bottom.
    for (int i = 0; i < 7; ++i) {
        s.Put(i == 2 ? "window_intact" : "wall_plaster_h", 64 + 32.0f + i * 64, 64 - 5 + 5.0f);
        s.Put(i == 4 ? "door_wood_open" : "wall_plaster_h", 64 + 32.0f + i * 64, 256 + 5.0f);
    }
    for (int j = 0; j < 3; ++j) {
        s.Put("wall_plaster_v", 64 + 5.0f, 64 + 32.0f + j * 64);
        s.Put("wall_plaster_v", 512 - 5.0f, 64 + 32.0f + j * 64);
        // The inner wall stands at x = 384, where the wood floor meets the tiled one.
        s.Put("wall_plaster_v", 384 + 5.0f, 64 + 32.0f + j * 64);
    }
    s.Put("bed_double", 120, 120);
    s.Put("wardrobe", 250, 80);
    s.Put("table", 250, 180);
    s.Put("chair", 230, 150);
    s.Put("chair", 270, 215, 180);
    s.Put("sofa", 330, 230, 180);
    s.Put("bathtub", 480, 120);
    s.Put("toilet", 420, 90);
    s.Put("fridge", 420, 220);

    // A second house with its roof on.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) {
            const char* rows[] = {"n", "upper", "ridge", "lower", "s"};
            // Builds names such as roof_tiled_red_ridge_mid; both middle columns use the same
            // "mid" piece.
            std::string c = col == 0 ? "w" : (col == 3 ? "e" : "mid");
            s.Put(std::string("roof_tiled_red_") + rows[row] + "_" + c, 64 * 14 + 32.0f + col * 64,
                  64 + 32.0f + row * 64 - 48);
        }
    s.Put("roof_flat_grey_nw", 64 * 14 + 32.0f, 64 * 9 + 32.0f);
    s.Put("roof_flat_grey_n", 64 * 15 + 32.0f, 64 * 9 + 32.0f);
    s.Put("roof_flat_grey_ne", 64 * 16 + 32.0f, 64 * 9 + 32.0f);
    s.Put("roof_flat_grey_sw", 64 * 14 + 32.0f, 64 * 10 + 32.0f);
    s.Put("roof_flat_grey_s", 64 * 15 + 32.0f, 64 * 10 + 32.0f);
    s.Put("roof_flat_grey_se", 64 * 16 + 32.0f, 64 * 10 + 32.0f);

    // Yard and street.
    for (int i = 0; i < 6; ++i)
        s.Put("fence_wood_h", 64 + 32.0f + i * 64, 320);
    s.Put("gate_wood_closed", 64 * 7 + 32.0f, 320);
    s.Put("dumpster", 700, 560, 90);
    s.Put("barrel_rusty", 690, 620);
    s.Put("street_lamp", 735, 380, 90);
    s.Put("car_sedan_red", 800, 150);
    s.Put("car_pickup_white", 1100, 468, 90);
    s.Put("car_hatchback_wreck", 960, 440, 100);
    s.Put("tree_oak_0", 140, 520);
    s.Put("tree_pine_1", 330, 640);
    s.Put("tree_birch_0", 470, 470);
    s.Put("tree_dead_0", 560, 680);
    s.Put("tree_oak_1", 80, 700);
    s.Put("bush_1", 240, 400);
    s.Put("bush_0", 600, 380);
    s.Put("rock_1", 420, 560);
    s.Put("grass_tuft_0", 300, 520);
    s.Put("flowers_1", 520, 590);
    s.Put("stump", 650, 470);
    // Blood goes down before the body so that the body lies on top of it.
    s.Put("blood_2", 840, 330);
    s.Put("zombie_walker_dead", 860, 340, 30);
    s.Put("blood_0", 560, 440);
    s.Put("bullet_shell", 780, 300, 40);
    s.Put("player_gun_walk_1", 760, 300, 300);
    // The flash shares the player's 300 degree turn and sits 24 px left and 16 px up from them;
    // moving or turning one means adjusting the other.
    s.Put("muzzle_flash_0", 736, 284, 300);
    s.Put("player_olive_melee_walk_2", 300, 160, 40);
    s.Put("zombie_walker_walk_1", 640, 250, 130);
    s.Put("zombie_runner_walk_2", 680, 200, 110);
    s.Put("zombie_fat_walk_0", 560, 300, 80);
    s.Put("zombie_soldier_walk_3", 900, 620, 270);
    s.Put("zombie_bomber_attack_1", 1000, 620, 250);
    s.Put("crate", 1150, 640);
    s.Put("sandbags", 1100, 700);
    // Dithering comes after the last sprite, since later blending would bring back values between
    // levels.
    Dither(s.image());
    return WritePng(s.image(), path);
}

}  // namespace dw::art
