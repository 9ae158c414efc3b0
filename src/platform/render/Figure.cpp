#include "platform/render/Figure.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/constants.hpp>
#include <algorithm>
#include <cmath>
#include <optional>

namespace hl {
namespace {
constexpr float kTau = 6.2831853f;
// A body dissolves as one: every piece fades over most of the slice, the highest starting first and the
// lowest (what the rest lies on) at most kDissolveSpread later, so no piece is ever left hanging alone
// above the ground.
constexpr float kDissolveSpread = 0.15f;
// Start and band add up to 1: the last piece starts at 0.15 and needs 0.85, so it is gone just as
// the slice reaches 1.
constexpr float kDissolveBand = 1.0f - kDissolveSpread;
// Indexed by Part, and PartFromName casts the index back, so the order here must match the enum.
constexpr const char* kRoleNames[Figure::kPartCount] = {"Head", "Torso", "ArmL",  "ArmR",
                                                        "LegL", "LegR",  "Weapon"};

bool IsUpperBody(int p) {
    return p != Figure::LegL && p != Figure::LegR;
}

// Stops exactly on the target, which lets callers test a weight with >= 1 or <= 0. A step of 1
// crosses a 0..1 weight at once.
float MoveTowards(float value, float target, float step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

// Needs a < b. The ease is slow at both ends: a quarter of the way gives about 0.16, halfway 0.5.
float SmoothStep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Turns a pose about `pivot` (parent space) by `degrees` in the x/y plane.
void RotateAbout(glm::vec3& pos, glm::quat& rot, const glm::vec3& pivot, float degrees) {
    if (degrees == 0.0f) return;
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
    glm::vec3 d = pos - pivot;
    d.z = 0.0f;  // depth stays with the part
    const glm::vec3 r = q * d;
    pos = glm::vec3(pivot.x + r.x, pivot.y + r.y, pos.z);
    // Multiplied from the left, so the turn happens in parent space on top of the rotation the
    // part already has.
    rot = q * rot;
}

// The world centre of a piece's box (size and pivot as the renderers read them).
glm::vec3 BoxCentre(const RenderComponent& piece, glm::vec2 size, glm::vec2 pivot) {
    // The pivot is a fraction of the size: (0.5, 0) on a 1x2 box puts the centre at (0, 1) from
    // the object's origin.
    return piece.transform()->TransformPoint(glm::vec3((glm::vec2(0.5f) - pivot) * size, 0.0f));
}
}  // namespace

// On an unknown name `out` is left untouched, so callers must check the result before using it.
bool Figure::PartFromName(const std::string& name, Part& out) {
    for (int i = 0; i < kPartCount; ++i) {
        if (name == kRoleNames[i]) {
            out = static_cast<Part>(i);
            return true;
        }
    }
    return false;
}

void Figure::Awake() {
    Rebind();
}

void Figure::Start() {
    // A template may attach this before its children exist; by the first frame they do.
    auto anyPart = [this] {
        return std::any_of(parts_.begin(), parts_.end(),
                           [](const PartState& p) { return p.object != nullptr; });
    };
    // A second try is made only when no part at all was found; a partly bound figure stays as it
    // is.
    if (!anyPart()) Rebind();
    if (!anyPart())
        Log::Warning("Figure on '{}' found none of its parts (Head, Torso, ArmL, ...)", gameObject()->name);
    if (!recipe.bornEffect.empty() && !bornEffect_)
        Log::Warning("Figure on '{}': bornEffect '{}' is no child with a ParticleSystem", gameObject()->name,
                     recipe.bornEffect);
}

void Figure::OnEnable() {
    // Before the first Rebind there is no rest pose to go back to.
    if (bound_) ResetPose();
}

void Figure::Rebind() {
    GameObject* self = gameObject();
    for (int i = 0; i < kPartCount; ++i) {
        PartState& p = parts_[i];
        p = PartState{};
        p.object = recipe.partNames[i].empty() ? nullptr : self->FindDeep(recipe.partNames[i]);
        if (!p.object || p.object == self) {
            p.object = nullptr;
            continue;
        }
        const Transform* t = p.object->transform();
        p.restPosition = t->localPosition();
        p.restRotation = t->localRotation();
        p.restScale = t->localScale();
    }
    for (PartState& p : parts_) {
        if (!p.object) continue;
        for (Transform* up = p.object->transform()->parent(); up && up != self->transform();
             up = up->parent()) {
            for (const PartState& other : parts_)
                p.nested = p.nested || (other.object && other.object->transform() == up);
        }
    }

    // Scratch lists kept across calls: a figure binds when its pooled object first wakes up, mid-run.
    static std::vector<const Transform*> overlays;
    overlays.clear();
    for (const std::string& name : recipe.overlays) {
        if (GameObject* o = self->FindDeep(name)) overlays.push_back(o->transform());
    }
    auto inOverlay = [&](const GameObject* go) {
        for (const Transform* t = go->transform(); t && t != self->transform(); t = t->parent()) {
            if (std::find(overlays.begin(), overlays.end(), t) != overlays.end()) return true;
        }
        return false;
    };

    tinted_.clear();
    static std::vector<RenderComponent*> renderers;
    renderers.clear();
    self->GetComponentsInChildren(renderers, true);
    tinted_.reserve(renderers.size());
    for (RenderComponent* c : renderers) {
        Tinted t;
        t.sprite = dynamic_cast<SpriteRenderer*>(c);
        t.shape = dynamic_cast<ShapeRenderer*>(c);
        if ((!t.sprite && !t.shape) || inOverlay(c->gameObject())) continue;
        t.restColor = t.sprite ? t.sprite->color : t.shape->color;
        t.restOutline = t.shape ? t.shape->outlineColor : glm::vec4(0.0f);
        tinted_.push_back(t);
    }
    GameObject* effect = recipe.bornEffect.empty() ? nullptr : self->FindDeep(recipe.bornEffect);
    bornEffect_ = effect ? effect->GetComponent<ParticleSystem>() : nullptr;
    bound_ = true;
    walkWeight_ = 0.0f;
    attackTime_ = hitTime_ = leapTime_ = 1e9f;
    aim_ = fall_ = charge_ = 0.0f;
    born_ = 1.0f;
    appliedSlice_ = -1.0f;
    dissolveOrdered_ = false;
    settledLift_ = -1.0f;
}

// Clears timers and weights but not the animator's parameters: if the dead flag is still set, the
// figure starts falling again at the next Advance.
void Figure::ResetPose() {
    walkWeight_ = 0.0f;
    breathePhase_ = 0.0f;
    attackTime_ = hitTime_ = leapTime_ = 1e9f;
    aim_ = fall_ = charge_ = 0.0f;
    born_ = 1.0f;
    if (Animator* a = FindAnimator()) a->SetNormalizedTime(0.0f);
    Pose();
    // Forced, so the pieces are written even when slice and tint equal those last applied.
    ApplyMaterial(true);
    ClipAtGround();
}

Animator* Figure::FindAnimator() {
    // Searches again until an animator is found, so one added later is picked up. Advance and Pose
    // read animator_ directly and rely on their callers having come through here.
    if (!animator_) animator_ = gameObject()->GetComponent<Animator>();
    return animator_;
}

void Figure::LateUpdate() {
    if (!bound_) return;
    Animator* a = FindAnimator();
    const float dt = a ? a->deltaTime() : Time::deltaTime();
    // A frozen animator (speed 0, a paused game) holds the pose exactly where it is.
    if (dt > 0.0f) {
        Advance(dt);
        Pose();
    }
    // Outside the time check on purpose of effect: a change of material still shows on a figure
    // whose pose is frozen.
    ApplyMaterial(false);
    ClipAtGround();
}

void Figure::ClipAtGround() {
    const bool clip = born_ < 1.0f;
    // groundClipped_ allows one more pass after the birth ends, which clears the clip from the
    // pieces; after that there is nothing to do.
    if (!clip && !groundClipped_) return;
    groundClipped_ = clip;
    // Read again each frame, so the clip line follows a figure that moves while rising. An empty
    // value removes the clip.
    const std::optional<float> ground =
        clip ? std::optional<float>(transform()->position().y) : std::optional<float>();
    for (Tinted& t : tinted_) {
        RenderComponent* piece = t.sprite ? static_cast<RenderComponent*>(t.sprite) : t.shape;
        piece->groundClip = ground;
    }
}

void Figure::Advance(float dt) {
    const Recipe& r = recipe;
    Animator* a = animator_;

    const bool dead = a && !r.deadParam.empty() && a->GetBool(r.deadParam);
    // With a fallTime of 0.5 and a step of 0.1 the weight moves 0.2 a frame, so the fall takes
    // five frames. A time of 0 makes it instant, and clearing the flag plays the fall backwards.
    fall_ = MoveTowards(fall_, dead ? 1.0f : 0.0f, r.fallTime > 0.0f ? dt / r.fallTime : 1.0f);

    const float walk = a && !r.walkParam.empty() ? a->GetFloat(r.walkParam) : 0.0f;
    const bool walking = walk > 1e-3f && !dead;
    walkWeight_ =
        MoveTowards(walkWeight_, walking ? 1.0f : 0.0f, r.walkBlendTime > 0.0f ? dt / r.walkBlendTime : 1.0f);
    const bool charging = a && !r.chargeParam.empty() && a->GetBool(r.chargeParam) && !dead;
    charge_ = MoveTowards(charge_, charging ? 1.0f : 0.0f,
                          r.chargeBlendTime > 0.0f ? dt / r.chargeBlendTime : 1.0f);
    if (a && walking) {
        // Blends from the plain stride to the charging one: with chargeStride 2 and charge_ at 0.5
        // the rate is 1.5 times strideRate. The walk value multiplies it below, so a float
        // parameter of 2 steps twice as fast as a bool.
        const float stride = r.strideRate * (1.0f + (r.chargeStride - 1.0f) * charge_);
        a->AdvanceNormalizedTime(stride * walk * dt);
    }
    breathePhase_ = std::fmod(breathePhase_ + r.breatheRate * dt, 1.0f);

    // A body that starts to walk before it is quite out of the ground hurries the rest of the way.
    if (born_ < 1.0f) born_ = dead ? 1.0f : std::min(1.0f, born_ + dt / r.bornTime * (walking ? 4.0f : 1.0f));
    // The timers move on before the triggers are read, so an action that starts in this frame is
    // posed at time 0 rather than one step in.
    attackTime_ += dt;
    hitTime_ += dt;
    leapTime_ += dt;
    if (a) {
        if (!r.bornTrigger.empty() && a->ConsumeTrigger(r.bornTrigger) && !dead) {
            // Pose sinks the body by bornDepth in this same frame, and ClipAtGround then hides
            // what is below ground.
            born_ = 0.0f;
            if (bornEffect_) bornEffect_->Play();
        }
        // Before the attack triggers, so that a trigger named for both plays the leap.
        if (!r.leapTrigger.empty() && a->ConsumeTrigger(r.leapTrigger) && !dead) leapTime_ = 0.0f;
        // Triggers are consumed even while dead, so a stale one cannot fire when the figure gets up.
        for (const std::string& t : r.attackTriggers) {
            // No early exit: two triggers set together give one attack, and neither is left over
            // to start a second. ConsumeTrigger stands before the dead test so that it is called
            // either way.
            if (a->ConsumeTrigger(t) && !dead) attackTime_ = 0.0f;
        }
        for (const std::string& t : r.hitTriggers) {
            if (a->ConsumeTrigger(t) && !dead) hitTime_ = 0.0f;
        }
        const bool aiming = !r.aimParam.empty() && a->GetBool(r.aimParam) && !dead;
        // The aim blends in and out over a tenth of a second of animation time.
        aim_ = MoveTowards(aim_, aiming ? 1.0f : 0.0f, dt / 0.1f);
    }
}

glm::vec3 Figure::PivotInParent(Part p) const {
    const PartState& s = parts_[p];
    const glm::vec2 pv = recipe.pivots[p];
    // The pivot is given in the part's own units, so it takes the rest scale, rotation and
    // position in turn. A part at (0, 1) with scale 2 and pivot (0, 0.5) turns about (0, 2).
    return s.restPosition + s.restRotation * (s.restScale * glm::vec3(pv, 0.0f));
}

void Figure::Pose() {
    const Recipe& r = recipe;
    // Mirroring by rotation turns local +z towards the camera; flipping the parts' depth back keeps the
    // far arm behind the torso whichever way the figure faces.
    const float zAxis = transform()->localToWorldMatrix()[2][2];
    zSign_ = zAxis < 0.0f ? -1.0f : 1.0f;

    const float phase = animator_ ? animator_->normalizedTime() : 0.0f;
    // Leap: t runs 0..1 through the jump; arc is 0 on the ground and 1 at the top.
    const float leapT = isLeaping() ? leapTime_ / r.leapTime : 0.0f;
    const float leapArc = isLeaping() ? std::sin(glm::pi<float>() * leapT) : 0.0f;
    const float leapLift = isLeaping() ? r.leapHeight * 4.0f * leapT * (1.0f - leapT) : 0.0f;
    const float leapPitch = isLeaping() ? r.leapPitch * std::sin(kTau * leapT) : 0.0f;
    // Birth: a slow start as the hands break through, then the body heaves itself up and settles.
    const float bornOut = born_ * born_ * (3.0f - 2.0f * born_);
    const float sink = r.bornDepth * (1.0f - bornOut);
    const float wobble = r.bornWobble * std::sin(3.0f * glm::pi<float>() * born_) * (1.0f - born_);
    // Limbs in the air (or clawing out of the ground) leave off their walk.
    const float swing = std::sin(kTau * phase) * walkWeight_ * (1.0f - leapArc) * born_;
    const float bob = r.walkBob * walkWeight_ * (0.5f + 0.5f * std::cos(2.0f * kTau * phase));
    // A body on the ground no longer breathes.
    const float breathe =
        r.breatheAmount * (1.0f - walkWeight_) * (1.0f - fall_) * std::sin(kTau * breathePhase_);
    const float attack = attackTime_ < r.attackTime ? std::sin(glm::pi<float>() * attackTime_ / r.attackTime) : 0.0f;
    const float hit = hitTime_ < r.hitTime ? std::sin(glm::pi<float>() * hitTime_ / r.hitTime) : 0.0f;
    const float fallAngle = r.fallAngle * fall_ * fall_;  // falls faster as it goes

    std::array<float, kPartCount> limb{};
    limb[LegL] = r.legSwing * swing;
    limb[LegR] = -r.legSwing * swing;
    limb[ArmL] = -r.armSwing * swing;
    limb[ArmR] = r.armSwing * swing;
    limb[r.attackArm] += r.attackAngle * attack + r.aimAngle * aim_;
    for (Part p : {ArmL, ArmR})
        limb[p] += r.leapReach * leapArc + r.chargeArms * charge_ + r.bornReach * (1.0f - born_) +
                   r.fallArms * fall_;
    for (Part p : {LegL, LegR})
        limb[p] += r.leapTuck * leapArc;
    limb[Head] += r.chargeHeadDip * charge_;
    const float thrust = r.attackThrust * attack;

    const PartState& arm = parts_[r.attackArm];
    const bool weaponInArm = parts_[Weapon].object && arm.object &&
                             parts_[Weapon].object->transform()->IsChildOf(arm.object->transform());
    const glm::vec3 torsoPivot =
        parts_[Torso].object && !parts_[Torso].nested ? PivotInParent(Torso) : glm::vec3(r.fallPivot, 0.0f);
    const glm::vec3 fallPivot(r.fallPivot, 0.0f);

    for (int i = 0; i < kPartCount; ++i) {
        const PartState& s = parts_[i];
        if (!s.object) continue;
        glm::vec3 pos = s.restPosition;
        glm::quat rot = s.restRotation;

        if (i == Weapon && !weaponInArm) {
            // A weapon held beside the arm moves with it about the shoulder.
            if (arm.object) RotateAbout(pos, rot, PivotInParent(r.attackArm), limb[r.attackArm]);
        } else {
            RotateAbout(pos, rot, PivotInParent(static_cast<Part>(i)), limb[i]);
        }
        if (i == r.attackArm || (i == Weapon && !weaponInArm)) pos.x += thrust;

        if (!s.nested) {
            if (IsUpperBody(i)) {
                float lean = r.hitAngle * hit;
                if (i == Head) lean *= 1.5f;
                RotateAbout(pos, rot, torsoPivot, lean + r.chargeLean * charge_);
                pos.y += i == Torso ? breathe * 0.5f : breathe;
            }
            pos.y += bob;
            pos.x -= r.hitPush * hit;
            RotateAbout(pos, rot, torsoPivot, leapPitch);
            RotateAbout(pos, rot, fallPivot, fallAngle + wobble);
            pos.y += leapLift - sink;
        }
        pos.z = s.restPosition.z * zSign_;

        Transform* t = s.object->transform();
        t->SetLocalPosition(pos);
        t->SetLocalRotation(rot);
    }
    LiftFallenBody();
}

void Figure::LiftFallenBody() {
    const Recipe& r = recipe;
    // Standing up, or having no lift set, also forgets the measured height.
    if (fall_ <= 0.0f || r.fallLift == 0.0f) {
        settledLift_ = -1.0f;
        return;
    }
    // A negative fallLift skips the block below and simply lowers the body in step with the fall.
    float lift = r.fallLift * fall_;
    if (r.fallLift > 0.0f) {
        // A body tipping over about its heel only dips below the ground near the end of its fall: raised
        // by its share of fallLift all the way down it would float. So it is raised no further than the
        // dip, and fallLift is where it settles.
        if (fall_ < 1.0f || settledLift_ < 0.0f) {
            // With fallLift 0.3 and fall_ 0.9 the share is 0.27, but if the lowest art is only 0.1
            // below ground the body rises by 0.1.
            lift = std::min(lift, std::max(0.0f, -LowestArt()));
            // Measured once when the fall is complete and then reused, so the body lies still even
            // if a piece is later switched off, and the corners need not be worked out each frame.
            if (fall_ >= 1.0f) settledLift_ = lift;
        } else {
            lift = settledLift_;
        }
        if (fall_ < 1.0f) settledLift_ = -1.0f;
    }
    for (const PartState& s : parts_) {
        // Nested parts are lifted by their parent part.
        if (!s.object || s.nested) continue;
        Transform* t = s.object->transform();
        t->SetLocalPosition(t->localPosition() + glm::vec3(0.0f, lift, 0.0f));
    }
}

// Height in the figure's own space, where 0 is its origin. All four corners are tried because a
// turned box can have any of them lowest. With no active piece the result is 0, which means no
// lift.
float Figure::LowestArt() const {
    const glm::mat4 toFigure = transform()->worldToLocalMatrix();
    float lowest = 0.0f;
    bool any = false;
    for (const Tinted& t : tinted_) {
        const RenderComponent* piece = t.sprite ? static_cast<const RenderComponent*>(t.sprite) : t.shape;
        if (!piece->isActiveAndEnabled()) continue;
        const glm::vec2 size = t.sprite ? t.sprite->size : t.shape->size;
        const glm::vec2 pivot = t.sprite ? t.sprite->pivot : t.shape->pivot;
        const glm::mat4 m = toFigure * piece->transform()->localToWorldMatrix();
        const glm::vec2 lo = -pivot * size, hi = lo + size;
        for (glm::vec2 c : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
            const float y = (m * glm::vec4(c, 0.0f, 1.0f)).y;
            // The first corner replaces the starting 0, so art wholly above the ground gives a
            // positive height.
            lowest = any ? std::min(lowest, y) : y;
            any = true;
        }
    }
    return lowest;
}

void Figure::OrderDissolve() {
    // Ordered by where the pieces lie as the dissolve starts (the body fallen by then), not at rest.
    // Each piece's height is kept in its threshold until the span is known (no scratch list).
    float top = -1e30f, bottom = 1e30f;
    for (Tinted& t : tinted_) {
        const glm::vec3 c = t.sprite ? BoxCentre(*t.sprite, t.sprite->size, t.sprite->pivot)
                                     : BoxCentre(*t.shape, t.shape->size, t.shape->pivot);
        t.threshold = c.y;
        top = std::max(top, c.y);
        bottom = std::min(bottom, c.y);
    }
    for (Tinted& t : tinted_)
        t.threshold = top > bottom ? (top - t.threshold) / (top - bottom) * kDissolveSpread : 0.0f;
    dissolveOrdered_ = true;
}

void Figure::ApplyMaterial(bool force) {
    const float slice = std::clamp(material_.GetFloat(Material::kSliceAmount, 0.0f), 0.0f, 1.0f);
    if (!force && slice == appliedSlice_ && material_.color == appliedColor_) return;
    if (slice <= 0.0f) {
        dissolveOrdered_ = false;
    } else if (!dissolveOrdered_) {
        OrderDissolve();
    }
    appliedSlice_ = slice;
    appliedColor_ = material_.color;
    for (Tinted& t : tinted_) {
        const float gone = slice >= 1.0f ? 1.0f : SmoothStep(t.threshold, t.threshold + kDissolveBand, slice);
        glm::vec4 c = t.restColor * material_.color;
        // A piece darkens as it burns away, so the cut reads as a dissolve rather than a fade.
        const float edge = gone > 0.0f && gone < 1.0f ? 0.5f * std::sin(glm::pi<float>() * gone) : 0.0f;
        c.r *= 1.0f - edge;
        c.g *= 1.0f - edge;
        c.b *= 1.0f - edge;
        c.a *= 1.0f - gone;
        if (t.sprite) {
            t.sprite->color = c;
        } else {
            t.shape->color = c;
            t.shape->outlineColor = t.restOutline * glm::vec4(glm::vec3(1.0f - edge), 1.0f - gone);
        }
    }
}

void Figure::Load(const Fields& fields) {
    Recipe& r = recipe;
    if (const Fields::Json* v = fields.Raw("parts")) {
        if (!v->is_object()) {
            fields.Error("parts", "expected an object {role: child name}, found " + v->dump());
        } else {
            for (const auto& [role, name] : v->items()) {
                Part p;
                if (!PartFromName(role, p))
                    fields.Error("parts", "unknown role '" + role + "'");
                else if (!name.is_string())
                    fields.Error("parts", "the name of '" + role + "' must be a string");
                else
                    r.partNames[p] = name.get<std::string>();
            }
        }
    }
    if (const Fields::Json* v = fields.Raw("pivots")) {
        if (!v->is_object()) {
            fields.Error("pivots", "expected an object {role: [x, y]}, found " + v->dump());
        } else {
            for (const auto& [role, xy] : v->items()) {
                Part p;
                if (!PartFromName(role, p)) {
                    fields.Error("pivots", "unknown role '" + role + "'");
                } else if (!xy.is_array() || xy.size() != 2 || !xy[0].is_number() || !xy[1].is_number()) {
                    fields.Error("pivots", "the pivot of '" + role + "' must be [x, y], found " + xy.dump());
                } else {
                    r.pivots[p] = glm::vec2(xy[0].get<float>(), xy[1].get<float>());
                }
            }
        }
    }
    fields.Get("walkParam", r.walkParam);
    fields.Get("strideRate", r.strideRate);
    fields.Get("walkBlendTime", r.walkBlendTime);
    fields.Get("legSwing", r.legSwing);
    fields.Get("armSwing", r.armSwing);
    fields.Get("walkBob", r.walkBob);
    fields.Get("breatheRate", r.breatheRate);
    fields.Get("breatheAmount", r.breatheAmount);
    if (fields.Raw("attackTrigger")) {
        std::string one;
        if (fields.Get("attackTrigger", one)) r.attackTriggers = {one};
    }
    fields.Get("attackTriggers", r.attackTriggers);
    std::string armName;
    if (fields.Get("attackArm", armName)) {
        if (armName == "ArmL")
            r.attackArm = ArmL;
        else if (armName == "ArmR")
            r.attackArm = ArmR;
        else
            fields.Error("attackArm", "expected \"ArmL\" or \"ArmR\", found \"" + armName + "\"");
    }
    fields.Get("attackTime", r.attackTime);
    fields.Get("attackAngle", r.attackAngle);
    fields.Get("attackThrust", r.attackThrust);
    fields.Get("aimParam", r.aimParam);
    fields.Get("aimAngle", r.aimAngle);
    if (fields.Raw("hitTrigger")) {
        std::string one;
        if (fields.Get("hitTrigger", one)) r.hitTriggers = {one};
    }
    fields.Get("hitTriggers", r.hitTriggers);
    fields.Get("hitTime", r.hitTime);
    fields.Get("hitAngle", r.hitAngle);
    fields.Get("hitPush", r.hitPush);
    fields.Get("deadParam", r.deadParam);
    fields.Get("fallTime", r.fallTime);
    fields.Get("fallAngle", r.fallAngle);
    fields.Get("fallPivot", r.fallPivot);
    fields.Get("fallLift", r.fallLift);
    fields.Get("fallArms", r.fallArms);
    fields.Get("bornTrigger", r.bornTrigger);
    fields.Get("bornTime", r.bornTime);
    fields.Get("bornDepth", r.bornDepth);
    fields.Get("bornReach", r.bornReach);
    fields.Get("bornWobble", r.bornWobble);
    fields.Get("bornEffect", r.bornEffect);
    fields.Get("leapTrigger", r.leapTrigger);
    fields.Get("leapTime", r.leapTime);
    fields.Get("leapHeight", r.leapHeight);
    fields.Get("leapReach", r.leapReach);
    fields.Get("leapTuck", r.leapTuck);
    fields.Get("leapPitch", r.leapPitch);
    fields.Get("chargeParam", r.chargeParam);
    fields.Get("chargeLean", r.chargeLean);
    fields.Get("chargeHeadDip", r.chargeHeadDip);
    fields.Get("chargeArms", r.chargeArms);
    fields.Get("chargeStride", r.chargeStride);
    fields.Get("chargeBlendTime", r.chargeBlendTime);
    fields.Get("overlays", r.overlays);
    if (r.bornTime <= 0.0f) {
        fields.Error("bornTime", "must be above 0; using 1");
        r.bornTime = 1.0f;
    }
    if (r.leapTime <= 0.0f) {
        fields.Error("leapTime", "must be above 0; using 1");
        r.leapTime = 1.0f;
    }
    if (r.attackTime <= 0.0f) {
        fields.Error("attackTime", "must be above 0; using 0.22");
        r.attackTime = 0.22f;
    }
    if (r.hitTime <= 0.0f) {
        fields.Error("hitTime", "must be above 0; using 0.25");
        r.hitTime = 0.25f;
    }
    material_.Load(fields, "material");
    // Room for a whole body's pieces is made while the template is built, not when a pooled figure first
    // wakes up in play.
    tinted_.reserve(kTypicalPieces);
    // Every figure can dissolve: its slice is set from the start, so the first death sets it in place.
    if (!material_.HasFloat(Material::kSliceAmount)) material_.SetFloat(Material::kSliceAmount, 0.0f);
}

}  // namespace hl
