// A frame of the open character screen with a full worn backpack and the
// mouse over its slots: the screen's refresh of every slot, the pointer's hit
// test through the widget tree, and the UI draw list collected from it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/AtlasSpriteLookup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawBuilder.h"
#include "game/items/CharacterScreen.h"
#include "game/items/CharacterStat.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"
#include "game/items/SlotLayout.h"
#include "game/items/SlotWidget.h"
#include "platform/storage/FolderContentSource.h"

namespace {

using namespace dw;

// Measures a frame of the character screen with a worn backpack whose slots all hold an item.
// Setup registers the sprites named here, loads the slot layout from the content folder, equips
// and fills the pack, then builds, binds and opens the screen. One frame runs before the pointer
// is placed over the last slot widget. Each timed round then runs an engine frame and rebuilds the
// UI draw list from the same scene and event system.
constexpr const char* kSprites[] = {"ui_panel",
                                    "ui_panel_light",
                                    "ui_panel_header",
                                    "ui_slot_empty",
                                    "ui_slot_highlight",
                                    "ui_slot_selected",
                                    "ui_button_normal",
                                    "ui_button_hover",
                                    "ui_button_disabled",
                                    "ui_bar_bg",
                                    "ui_bar_fill_white",
                                    "ui_icon_close",
                                    "ui_figure_silhouette",
                                    "icon_bench_pack",
                                    "icon_bench_can"};

// Makes a new can on each call because a slot takes over the pointer it is given, so one item
// cannot be shared between slots. The stack is partly full, 3 of 5.
std::unique_ptr<Item> Can() {
    auto can = std::make_unique<Item>();
    can->ID = "can";
    can->ItemIcon = "icon_bench_can";
    can->ItemSize = 0.5f;
    can->ItemWeight = 0.4f;
    can->MaxAmount = 5;
    can->Amount = 3;
    return can;
}

void BM_OpenInventoryFrame(benchmark::State& state) {
    Engine engine;
    Scene* scene = bench::LoadEmptyScene(engine);
    for (const char* name : kSprites)
        bench::AddPlainSprite(engine, name, 64);
    engine.eventSystem().SetScreen({1280, 720});

    ContentErrors errors;
    const SlotLayout layout =
        SlotLayout::Load(FolderContentSource(DUSTWARD_SOURCE_DIR "/data"), errors);
    ItemCatalogue catalogue;
    PlayerStats stats;
    Log log;
    Random random(7);
    PlayerInventory player(catalogue, layout, stats, log, random);
    EquipmentSlots* pack = player.slots().FirstEquipmentSlotOfType(EquipmentType::BackPack);
    auto backpack = std::make_unique<ClothesItem>();
    backpack->ID = "pack";
    backpack->ItemIcon = "icon_bench_pack";
    backpack->EquipmentType = EquipmentType::BackPack;
    // The pack offers exactly as many slots as the equipment slot lists, so the loop below can
    // fill each one. The count is narrowed to 8 bits and must stay within 255.
    backpack->SlotsAmount = static_cast<std::uint8_t>(pack->slotsList.size());
    backpack->MaxSize = 100.0f;
    pack->SetItem(std::move(backpack));
    // Updated with the pack worn but still empty, and once more after the cans and the weight
    // limit are in place, before the screen is bound.
    player.UpdateInventorySystem();
    for (BaseItemSlot* slot : pack->slotsList)
        slot->SetItem(Can());
    player.character().maxWeightToCarry = [] { return 20.0f; };
    player.UpdateInventorySystem();

    CharacterScreen* screen = CreateCharacterScreen(*scene, layout);
    screen->Bind(player);
    screen->Open();
    engine.Frame(1.0f / 60.0f);
    // The mouse rests on the backpack's last slot.
    engine.input().SetPointerPosition(screen->itemSlotWidgets.back()
                                          ->gameObject()
                                          .GetComponent<RectTransform>()
                                          ->screenRect()
                                          .Center());

    const AtlasSpriteLookup sprites(engine.render().sprites(), engine.render().textures());
    // The builder is given the address of the sprite lookup, so the lookup is declared first and
    // outlives it.
    const UiDrawBuilder builder(&sprites);
    DrawList list;
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
        // Emptied each round so that a build starts from a clean list; the counter after the loop
        // reads what the last round left.
        list.ui.clear();
        builder.Build(engine.eventSystem(), *scene, list);
        benchmark::DoNotOptimize(list.ui.data());
    }
    state.counters["ui_items"] = static_cast<double>(list.ui.size());
}
BENCHMARK(BM_OpenInventoryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
