// The game controller's side of the world objects beside the player: the
// inventory's side column split between the ground items and the nearby
// objects, the panel's actions wired to the inventory, the player and the
// furniture mover, and the minute's turn of the tools it shows.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"
#include "game/items/CharacterScreen.h"
#include "game/items/OnGroundSlotsPanel.h"
#include "game/items/PlayerInventory.h"
#include "game/player/ObjectReach.h"
#include "game/player/Player.h"
#include "game/world/MovingObjectsArea.h"
#include "game/world/ObjectNearPanel.h"
#include "game/world/WorldObject.h"
#include "game/world/WorldPersistence.h"

namespace dw {

namespace {

// The ground items take the upper part: they come and go more often.
constexpr float kGroundShare = 0.5f;
// The two panels share this gap: each is inset by kGap / 2, so 3 units from either side add up to
// the full 6.
constexpr float kGap = 6;

}  // namespace

// The two holders meet at kGroundShare, so changing that one constant moves the border for both
// and leaves no overlap. This has to run before StartNearObjects, which wires the panel stored
// here and stops early when objectNearPanel is still empty.
void GameController::BuildSidePanels(GameObject& side) {
    RectTransform* ground = CreateWidget(side, "GroundSide");
    ground->StretchToParent(0, 0, 0, kGap / 2);
    ground->anchorMin.y = 0;
    ground->anchorMax.y = kGroundShare;
    RectTransform* near = CreateWidget(side, "NearSide");
    near->StretchToParent(0, kGap / 2, 0, 0);
    near->anchorMin.y = kGroundShare;
    near->anchorMax.y = 1;
    onGroundSlotsPanel = CreateGroundItemsPanel(ground->gameObject());
    objectNearPanel = CreateObjectNearPanel(near->gameObject());
}

// Without a player nothing is wired. Without the panel the mover still exists, but it gets no
// saveMoved or onSourceGone handler and the player's reach stays unconnected. Handlers hold an
// ObjectRef and resolve it at each call, so a target that is gone by then turns the call into a
// no-op.
void GameController::StartNearObjects() {
    Player* p = player.Get();
    if (!p) return;
    MovingObjectsArea* mover = CreateMovingObjectsArea(scene());
    movingObjectsArea = mover;
    mover->player = &p->gameObject();
    mover->camera = p->cam;
    mover->mapContainer = scene().Find("MapContainer");
    ObjectRef<CharacterScreen> screen = character;
    mover->closeInventory = [screen] {
        if (CharacterScreen* s = screen.Get(); s && s->isOpen()) s->Close();
    };

    ObjectNearPanel* panel = objectNearPanel.Get();
    if (!panel) return;
    panel->Init();
    // This points into playerInventory itself, not at a copy, so the panel sees later changes to
    // the inventory. With no playerInventory the pointer is left as it was.
    if (playerInventory) panel->inventory = &playerInventory->inventory();
    panel->statistics = &statistics;
    // Asked at the moment of the action, so the panel follows the flag as it changes during play.
    panel->blocked = [] { return statics.SafetyBlockerActive; };
    ObjectRef<Player> sleeper = player;
    panel->startSleeping = [sleeper](SleepingQuality quality) {
        if (Player* s = sleeper.Get()) s->StartSleeping(quality);
    };
    ObjectRef<MovingObjectsArea> moving = mover;
    panel->startMoving = [moving](WorldObject& object) {
        if (MovingObjectsArea* m = moving.Get()) m->SetUpMoving(object);
    };
    // The controller is looked up through instance at each call instead of being captured. The
    // looted flag travels with the record, so a searched object keeps its Looted code at the new
    // place.
    mover->saveMoved = [](const PlaceableItem& item, Vec2 oldPos, Vec2 newPos, bool looted) {
        if (GameController* game = instance)
            SaveSingleMovedWO(game->AllMovedObjects, item, oldPos, newPos,
                              looted ? ObjCode::Looted : ObjCode::Default);
    };
    // The counterpart of saveMoved: it takes the entry out of the same AllMovedObjects, found by
    // item and position.
    panel->removal.forgetMoved = [](const PlaceableItem& item, Vec2 pos) {
        if (GameController* game = instance) DeleteSingleMovedWO(game->AllMovedObjects, item, pos);
    };
    ObjectRef<ObjectNearPanel> shown = panel;
    mover->onSourceGone = [shown](WorldObject& object) {
        if (ObjectNearPanel* n = shown.Get()) n->RemoveObjectFromPanel(object);
    };
    // The reach feeds the panel: an object is added on coming near and removed on leaving. The
    // mover's onSourceGone above is the second way an object leaves it.
    if (auto* reach = p->gameObject().GetComponentInChildren<ObjectReach>(true)) {
        reach->onNear = [shown](WorldObject& object) {
            if (ObjectNearPanel* n = shown.Get()) n->AddItemToPanel(object);
        };
        reach->onLeft = [shown](WorldObject& object) {
            if (ObjectNearPanel* n = shown.Get()) n->RemoveObjectFromPanel(object);
        };
    }
}

// Only a sleeping player holds the update back; with no player at all the panel is still updated.
void GameController::RefreshNearObjects() {
    const Player* p = player.Get();
    if (p && p->IsSleeping) return;
    if (ObjectNearPanel* panel = objectNearPanel.Get()) panel->UpdateNearObjDismantleSystem();
}

}  // namespace dw
