// The player's side of a fight: choosing the zombie aimed at among those in
// reach, and the automatic melee blows with what is in hand.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "game/core/Utils.h"
#include "game/items/Inventory.h"
#include "game/items/InventorySlots.h"
#include "game/items/Item.h"
#include "game/items/ItemSlot.h"
#include "game/player/Player.h"
#include "game/player/ZombieAI.h"
#include "game/skills/SkillsPanel.h"

namespace dw {

namespace {

constexpr float kSkillGainOnHit = 0.125f;
constexpr float kStrengthGainOnHit = 0.075f;
constexpr float kExperienceOnHit = 0.25f;
constexpr float kMinHandsDamage = 1.0f;  // MIN_HANDS_DAMAGE_ON_HIT
constexpr float kMaxHandsDamage = 2.0f;  // MAX_HANDS_DAMAGE_ON_HIT
constexpr int kLeftHand = 7;
constexpr int kRightHand = 8;

void Highlight(ZombieAI& zombie, bool ranged) {
    if (ranged)
        zombie.VisualAimRW();
    else
        zombie.VisualSetTarget();
}

/// The weapon slot in use: the one marked active, else the melee slot.
EquipmentSlots* ActiveWeaponSlot(Inventory* inventory) {
    if (!inventory) return nullptr;
    const std::vector<EquipmentSlots*>& slots = inventory->slots().WeaponSlots;
    for (EquipmentSlots* slot : slots)
        if (slot && slot->isActiveAsWeapon) return slot;
    // The first slot serves as the fallback when none is marked active. The result can be null, so
    // callers have to check it.
    return slots.empty() ? nullptr : slots.front();
}

PassiveSkill* WeaponSkill(SkillsPanel& skills, MeleeType type) {
    switch (type) {
        case MeleeType::Blunt:
            return &skills.BluntWeapons;
        case MeleeType::ShortSharp:
            return &skills.ShortSharpWeapons;
        case MeleeType::LongSharp:
            return &skills.LongSharpWeapons;
        case MeleeType::Spear:
            return &skills.Spears;
        case MeleeType::Axe:
            return &skills.Axes;
    }
    // Reached only by a value outside the listed types; Level then counts the missing skill as 1.
    return nullptr;
}

int Level(const PassiveSkill* skill) {
    // A missing skill or skills panel counts as level 1, so damage can be computed without one.
    return skill ? skill->Value : 1;
}

}  // namespace

EquipmentSlots* PlayerActiveWeaponSlot(const Player& player) {
    return ActiveWeaponSlot(player.combat.inventory);
}

void Player::UpdateTargeting() {
    // Must come first: the code below uses the listed zombies without checking them for null.
    std::erase_if(AIList, [](const ObjectRef<ZombieAI>& z) { return !z || !z->IsAlive(); });
    if (AITarget && !AITarget->IsAlive()) AITarget = nullptr;
    if (AIList.empty()) {
        AITarget = nullptr;
        if (IsScoping) ResetScoping();
        return;
    }
    // A lone zombie is taken from the list every step, which replaces a target that is no longer
    // listed and refreshes the highlight for the weapon in hand.
    if (AIList.size() == 1 || !AITarget) {
        AITarget = AIList.front();
        Highlight(*AITarget, IsRangeWeaponActive);
    }
    const Vec2 me = transform().position();
    // The search starts from the current target's distance, so another zombie takes over only when
    // strictly nearer. With squared distances of 4 for the target and 4 and 1 for the others, the
    // tie changes nothing and only the last one wins.
    float best = Utils::DistanceSqr(me, AITarget->gameObject().transform.position());
    for (const ObjectRef<ZombieAI>& listed : AIList) {
        ZombieAI* zombie = listed.Get();
        const float d2 = Utils::DistanceSqr(me, zombie->gameObject().transform.position());
        if (d2 >= best) continue;
        // The outline has to go before the target is replaced, or the old zombie would stay
        // outlined.
        AITarget->VisualDisableOutline();
        AITarget = zombie;
        best = d2;
        if (IsScoping) SetCameraTarget(&zombie->gameObject());
        Highlight(*zombie, IsRangeWeaponActive);
    }
}

void Player::AutomaticMelee() {
    ZombieAI* target = AITarget.Get();
    if (!target || !IsPlayerVisibleForAI) return;
    const Vec2 me = transform().position();
    if (Utils::DistanceSqr(me, target->gameObject().transform.position()) >=
        ZombieAI::BITE_RANGE_SQR)
        return;
    if (!target->IsPlayerVisible(me)) return;
    // The countdown runs only in reach and in sight; otherwise it pauses with its value kept. It
    // starts at 0, so the first step in reach strikes at once. At 1.2 attacks a second the next
    // blow waits 0.83 s, which is 42 steps of 0.02 s.
    AttackTimeParam -= engine().time().fixedDeltaTime;
    if (AttackTimeParam >= 0.0f) return;
    AttackTimeParam = 1.0f / AttackSpeed;
    PlayerAttack(*target);
}

void Player::PlayerAttack(ZombieAI& zombie) {
    Random& random = engine().random();
    SkillsPanel* skills = combat.skills.Get();
    auto grant = [skills](PassiveSkill* skill, float amount) {
        if (skills && skill) skills->ChangePassiveSkillVal(*skill, amount);
    };
    EquipmentSlots* slot = ActiveWeaponSlot(combat.inventory);
    float damage = 0.0f;
    if (Melee* weapon = slot ? slot->meleeWeaponItem() : nullptr) {
        PassiveSkill* typeSkill = skills ? WeaponSkill(*skills, weapon->Type) : nullptr;
        // Strength weighs three times as much as the weapon skill: strength 2, skill 4 and a roll
        // of 10 give 6 + 4 + 10 = 20. The levels are read before this blow's gains are granted.
        damage = 3.0f * static_cast<float>(Level(skills ? &skills->Strength : nullptr)) +
                 static_cast<float>(Level(typeSkill)) +
                 random.Range(weapon->MinDamage, weapon->MaxDamage);
        grant(typeSkill, kSkillGainOnHit);
        // A modifier of 0.5 costs between 0.5 and 1.5 durability per blow.
        const float wear = weapon->WeaponDurabilityModifier * random.Range(1.0f, 3.0f);
        // The slot's change may break the weapon and take it away.
        if (combat.inventory) combat.inventory->ChangeDurability(*slot, -wear);
    } else {
        // Granted before the level is read below, the reverse of the weapon branch.
        grant(skills ? &skills->Boxing : nullptr, kSkillGainOnHit);
        // With the default range of 7 to 11 and Boxing at 1, a punch does 8 to 12.
        damage = random.Range(DeafaultDamage.x, DeafaultDamage.y) +
                 static_cast<float>(Level(skills ? &skills->Boxing : nullptr));
        EquipmentSlots* gloves =
            combat.inventory
                ? combat.inventory->slots().FirstEquipmentSlotOfType(EquipmentType::Gloves)
                : nullptr;
        // Worn gloves take the wear in place of the hands. Without them both hands are hurt, each
        // by its own roll of 1 to 2.
        if (gloves && gloves->item()) {
            combat.inventory->ChangeDurabilityWithoutDeleting(
                *gloves->item(), -random.Range(kMinHandsDamage, kMaxHandsDamage));
        } else if (combat.hurtBodyPart) {
            combat.hurtBodyPart(kLeftHand, random.Range(kMinHandsDamage, kMaxHandsDamage));
            combat.hurtBodyPart(kRightHand, random.Range(kMinHandsDamage, kMaxHandsDamage));
        }
    }
    // Given for weapon and bare hands alike, whatever the blow does to the zombie.
    grant(skills ? &skills->Strength : nullptr, kStrengthGainOnHit);
    if (skills) skills->GetGeneralXP(kExperienceOnHit);
    // Comes last, after the rewards and wear are settled. A zombie killed here leaves the list at
    // the next UpdateTargeting.
    zombie.GetDamage(damage, true, false);
}

}  // namespace dw
