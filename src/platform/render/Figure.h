#pragma once
// A character drawn as SVG parts (child objects named "Head", "Torso", "ArmL", "ArmR", "LegL", "LegR",
// "Weapon") and posed procedurally every LateUpdate from the Animator on the same object: idle breathing,
// a walk cycle whose rate follows a float (or bool) parameter, a quick attack thrust, a hit flinch and a
// fall to the ground on death, all at the animator's speed. Enemies add three motions a template may ask
// for: a birth (climbing up out of the ground on a trigger), a leap (an arc through the air on a trigger)
// and a charge (leaning into a run, head down, while a bool is set). Names, angles, rates and pivots are
// data, so every hero and enemy reuses this one component. The figure also applies its Material to every
// renderer below it (except its overlays): the colour tints, "_SliceAmount" dissolves the body as one
// (from its top down, so nothing is left hanging), and a birth cuts them at the ground.
//
// Parts rotate about their own origin plus a pivot (in the part's local units); whole-body motions (bob,
// breathing, flinch, fall) move the top-level parts in the figure's local space, and parts nested in
// other parts follow their parent. Facing comes from the world transform: a figure turned by rotation
// y 180 or mirrored by a negative x scale poses the same, and keeps its parts' depth order.
#include "platform/engine/Component.h"
#include "platform/render/Material.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <string>
#include <vector>

namespace hl {

class Animator;
class GameObject;
class ParticleSystem;
class ShapeRenderer;
class SpriteRenderer;

class Figure : public Component {
  public:
    enum Part { Head, Torso, ArmL, ArmR, LegL, LegR, Weapon, kPartCount };

    // What a template tunes; angles in degrees, positive turns a limb forward (towards local +x).
    struct Recipe {
        std::array<std::string, kPartCount> partNames{"Head", "Torso", "ArmL",  "ArmR",
                                                      "LegL", "LegR",  "Weapon"};
        // Where each part turns, in its own local units (e.g. the shoulder at the top of an arm).
        std::array<glm::vec2, kPartCount> pivots{};

        std::string walkParam = "Speed";  // float (or bool: 1 while true); 0 idles
        float strideRate = 0.35f;         // walk cycles per second per unit of walkParam
        float walkBlendTime = 0.15f;      // seconds to blend between idle and walk
        float legSwing = 28.0f;
        float armSwing = 22.0f;
        float walkBob = 0.04f;         // units the body rises as the legs pass
        float breatheRate = 0.35f;     // breaths per second while idle
        float breatheAmount = 0.025f;  // units the upper body rises

        std::vector<std::string> attackTriggers{"Attack"};
        Part attackArm = ArmR;
        float attackTime = 0.22f;
        float attackAngle = 25.0f;
        float attackThrust = 0.18f;  // units the arm and weapon push forward
        std::string aimParam;        // a bool that holds the weapon arm raised (none when empty)
        float aimAngle = 0.0f;

        std::vector<std::string> hitTriggers{"Hit"};
        float hitTime = 0.25f;
        float hitAngle = 10.0f;  // the upper body leans back about the torso's pivot
        float hitPush = 0.06f;   // units the body is knocked back

        std::string deadParam = "Dead";
        float fallTime = 0.4f;
        float fallAngle = 90.0f;    // the body tips backwards by this much, about fallPivot
        glm::vec2 fallPivot{0.0f};  // in the figure's local space (its feet, usually)
        float fallLift = 0.0f;      // units the lying body is at most raised so it rests on the ground
        // Degrees the arms turn by as the body goes down (negative: back towards the sides), so that
        // arms held out to aim drop with the body rather than point at the sky with the gun.
        float fallArms = 0.0f;

        // Birth: the body starts bornDepth units down and climbs out over bornTime, arms clawing upwards
        // and rocking as it comes; whatever is still under the ground line (the figure's own y) is cut
        // away.
        std::string bornTrigger;  // none: the figure has no birth
        float bornTime = 1.0f;
        float bornDepth = 2.5f;
        float bornReach = 0.0f;   // degrees the arms are raised as they come out first
        float bornWobble = 0.0f;  // degrees the body rocks from side to side
        std::string bornEffect;   // child whose ParticleSystem plays as the birth starts (dust, say)

        // Leap: an arc leapHeight units high over leapTime; the front limbs (arms) reach and the hind
        // limbs (legs) tuck by their angles at the top, and the body tips nose-up then nose-down.
        std::string leapTrigger;  // none: no leap
        float leapTime = 1.0f;
        float leapHeight = 0.0f;
        float leapReach = 0.0f;
        float leapTuck = 0.0f;
        float leapPitch = 0.0f;

        // Charge: while chargeParam is true the upper body tips by chargeLean (negative: forward), the
        // head by chargeHeadDip more, the arms swing by chargeArms and the legs cycle chargeStride times
        // as fast.
        std::string chargeParam;  // none: no charge
        float chargeLean = 0.0f;
        float chargeHeadDip = 0.0f;
        float chargeArms = 0.0f;
        float chargeStride = 1.0f;
        float chargeBlendTime = 0.15f;

        // Children drawn apart from the body (a health bar in the HUD): the figure neither tints, dissolves
        // nor hides them.
        std::vector<std::string> overlays;
    };

    Recipe recipe;

    Material& material() { return material_; }
    const Material& material() const { return material_; }

    GameObject* part(Part p) const { return parts_[p].object; }
    // Finds the parts again and remembers their current local transforms and colours as the rest pose.
    void Rebind();
    // Puts every part back at rest and forgets running motions (pooled figures call it through OnEnable).
    void ResetPose();

    // Motion state, for tests and for game code that waits on an animation.
    float walkWeight() const { return walkWeight_; }
    float fallProgress() const { return fall_; }
    bool isAttacking() const { return attackTime_ < recipe.attackTime; }
    bool isFlinching() const { return hitTime_ < recipe.hitTime; }
    // 0 as a birth starts, 1 once the body is out (and for a figure that was never born).
    float bornProgress() const { return born_; }
    bool isLeaping() const { return leapTime_ < recipe.leapTime; }
    // 0 standing, 1 fully leaning into a charge.
    float chargeWeight() const { return charge_; }

    static bool PartFromName(const std::string& name, Part& out);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    // Fields named like the recipe, plus "parts" {role: child name}, "pivots" {role: [x, y]},
    // "attackArm" ("ArmL" / "ArmR") and "material" (see Material::Load).
    void Load(const Fields& fields) override;

  private:
    struct PartState {
        GameObject* object = nullptr;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 restScale{1.0f};
        bool nested = false;  // inside another part: whole-body motions reach it through that part
    };
    struct Tinted {
        SpriteRenderer* sprite = nullptr;  // one of the two
        ShapeRenderer* shape = nullptr;
        glm::vec4 restColor{1.0f};
        glm::vec4 restOutline{0.0f};
        float threshold = 0.0f;  // where in the dissolve this piece starts to go
    };

    Animator* FindAnimator();
    void Advance(float dt);
    void Pose();
    void ApplyMaterial(bool force);
    // Raises the falling body by fallLift, but only as far as it dips below its ground line.
    void LiftFallenBody();
    // The lowest corner of the figure's shown art, in the figure's own space.
    float LowestArt() const;
    // Spreads the pieces' dissolve thresholds from the top of the body down.
    void OrderDissolve();
    glm::vec3 PivotInParent(Part p) const;
    // Cuts every piece at the ground line while the body climbs out, and stops cutting after.
    void ClipAtGround();

    std::array<PartState, kPartCount> parts_{};
    static constexpr size_t kTypicalPieces = 24;
    std::vector<Tinted> tinted_;
    bool bound_ = false;
    Animator* animator_ = nullptr;
    ParticleSystem* bornEffect_ = nullptr;
    Material material_;

    float walkWeight_ = 0.0f;
    float breathePhase_ = 0.0f;
    float attackTime_ = 1e9f;
    float hitTime_ = 1e9f;
    float aim_ = 0.0f;
    float fall_ = 0.0f;
    float born_ = 1.0f;
    float leapTime_ = 1e9f;
    float charge_ = 0.0f;
    bool groundClipped_ = false;
    float zSign_ = 1.0f;
    glm::vec4 appliedColor_{-1.0f};
    float appliedSlice_ = -1.0f;
    bool dissolveOrdered_ = false;
    float settledLift_ = -1.0f;  // the lift of the body at rest on the ground; below 0 while unknown
};

}  // namespace hl
