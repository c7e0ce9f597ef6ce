/*
 * Describes body poses as bone angles, strings them into timed keys and registers them as
 * animation clips for the hero and the guard. The pose functions start from Neutral() and override
 * single bones; ClipBuilder turns a list of keys, or a pose function sampled over time, into one
 * rotation track per bone and one track for the hips' height. The Bone enum indexes
 * CharacterRig::AnimatedBones(), so both must keep the same order. Each register call adds its
 * clips first and then returns a table from field name to clip names, empty if the library refused
 * one of them.
 */
#include "content/characters/CharacterClips.h"

#include <array>
#include <cmath>
#include <functional>

#include "content/characters/CharacterRig.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/device/Log.h"

namespace qv {

namespace {

// Bone indices, in the order of CharacterRig::AnimatedBones.
enum Bone { kHips, kSpine, kHead, kArmL, kForearmL, kArmR, kForearmR, kLegL, kShinL, kLegR, kShinR, kBoneCount };

// The hips' height of each pose that does not call Y(), such as Neutral() and Tuck().
constexpr float kStandY = 1.45f;

// A whole-body pose: the hips' height and every animated bone's Euler angles (degrees). Limbs hang along
// -y, so a negative x angle swings a thigh or forearm forward and a positive one bends a knee back.
struct Pose {
    float hipsY = kStandY;
    // Zero angles leave a bone in line with its parent, so a pose needs to name only the bones it
    // bends.
    std::array<Vector3, kBoneCount> rotation{};

    // Replaces all three angles of the bone, so the last Set in a chain wins. A pose that sets an
    // upper arm must repeat the sideways angle of Neutral() if it wants to keep it.
    Pose& Set(Bone bone, Vector3 angles) {
        rotation[bone] = angles;
        return *this;
    }
    Pose& Y(float height) {
        hipsY = height;
        return *this;
    }
    // Adds angles to one bone (an overlay on another pose).
    Pose& Add(Bone bone, Vector3 angles) {
        rotation[bone] = rotation[bone] + angles;
        return *this;
    }
};

// The common base of the poses here: the arms stand 8 degrees off the body and the elbows are
// slightly bent. Poses that leave the forearms alone, such as Superman() and Lying(), inherit that
// bend.
Pose Neutral() {
    return Pose{}.Set(kArmL, {0, 0, -8}).Set(kArmR, {0, 0, 8}).Set(kForearmL, {-10, 0, 0}).Set(kForearmR, {-10, 0, 0});
}

// Left and right swapped, sideways angles turned over.
Pose Mirror(const Pose& pose) {
    // The height and the x angles survive, while y and z change sign on every bone, the unpaired
    // hips, spine and head included. The left arm of RunStride(), {38, 0, -10}, becomes a right
    // arm of {38, 0, 10}.
    Pose mirrored = pose;
    const std::pair<Bone, Bone> pairs[] = {{kArmL, kArmR}, {kForearmL, kForearmR}, {kLegL, kLegR}, {kShinL, kShinR}};
    for (auto [left, right] : pairs) std::swap(mirrored.rotation[left], mirrored.rotation[right]);
    for (Vector3& angles : mirrored.rotation) angles = {angles.x, -angles.y, -angles.z};
    return mirrored;
}

// Blends the angles as plain numbers, not along the shortest arc: halfway between 0 and 360 is
// 180, a half turn.
Pose Lerp(const Pose& a, const Pose& b, float t) {
    Pose mixed;
    mixed.hipsY = a.hipsY + (b.hipsY - a.hipsY) * t;
    for (int i = 0; i < kBoneCount; ++i) mixed.rotation[i] = Vector3::Lerp(a.rotation[i], b.rotation[i], t);
    return mixed;
}

// The run: left foot forward, then passing with the right knee tucked, then the mirror images.
Pose RunStride() {
    // The arms work against the legs: the left thigh is forward at -42 while the left arm is back
    // at 38. The hips are at their lowest here, 1.38 against 1.52 in RunPassing(), which makes the
    // body bob twice in a cycle.
    return Neutral()
        .Y(1.38f)
        .Set(kSpine, {12, 0, 0})
        .Set(kLegL, {-42, 0, 0})
        .Set(kShinL, {18, 0, 0})
        .Set(kLegR, {32, 0, 0})
        .Set(kShinR, {72, 0, 0})
        .Set(kArmL, {38, 0, -10})
        .Set(kForearmL, {-55, 0, 0})
        .Set(kArmR, {-45, 0, 10})
        .Set(kForearmR, {-85, 0, 0});
}
// The left leg is nearly straight and carries the body at the top of the bob, while the right knee
// folds to 105 degrees so the foot can swing through.
Pose RunPassing() {
    return Neutral()
        .Y(1.52f)
        .Set(kSpine, {10, 0, 0})
        .Set(kLegL, {2, 0, 0})
        .Set(kShinL, {8, 0, 0})
        .Set(kLegR, {-28, 0, 0})
        .Set(kShinR, {105, 0, 0})
        .Set(kArmL, {0, 0, -10})
        .Set(kForearmL, {-70, 0, 0})
        .Set(kArmR, {0, 0, 10})
        .Set(kForearmR, {-70, 0, 0});
}

// The run pose at a phase of its cycle (0..1).
Pose RunAt(float phase) {
    // The first pose is repeated at the end so that index + 1 stays in the array during the last
    // quarter and the cycle closes on itself.
    const Pose keys[] = {RunStride(), RunPassing(), Mirror(RunStride()), Mirror(RunPassing()), RunStride()};
    // Only the fraction of the phase counts, so time may run past one cycle and a phase of 1 gives
    // the first pose again. A phase of 0.3 scales to 1.2: index 1, a fifth of the way from
    // RunPassing() to the mirrored stride.
    const float scaled = (phase - std::floor(phase)) * 4.0f;
    const int index = static_cast<int>(scaled);
    return Lerp(keys[index], keys[index + 1], scaled - static_cast<float>(index));
}

// The head hangs below the spine in the rig, so its yaw of -20 takes back most of the spine's 25
// and the face stays nearly forward while the shoulders turn.
Pose BoardStance() {
    return Neutral()
        .Y(1.22f)
        .Set(kSpine, {14, 25, 0})
        .Set(kHead, {0, -20, 0})
        .Set(kLegL, {-30, 0, -6})
        .Set(kShinL, {48, 0, 0})
        .Set(kLegR, {-22, 0, 6})
        .Set(kShinR, {44, 0, 0})
        .Set(kArmL, {-10, 0, -48})
        .Set(kForearmL, {-20, 0, 0})
        .Set(kArmR, {10, 0, 42})
        .Set(kForearmR, {-20, 0, 0});
}

// Pitching the hips by 62 tips the whole body, since every other bone is below them. The head's
// -45 lifts the face again, to a net pitch of about 17.
Pose Superman() {
    return Neutral()
        .Y(1.6f)
        .Set(kHips, {62, 0, 0})
        .Set(kHead, {-45, 0, 0})
        .Set(kArmL, {22, 0, -12})
        .Set(kArmR, {22, 0, 12})
        .Set(kLegL, {8, 0, 0})
        .Set(kLegR, {14, 0, 0})
        .Set(kShinR, {20, 0, 0});
}

// At -172 the arms are 8 degrees short of pointing straight up. The legs are uneven on purpose of
// contrast: one knee bends 20 degrees, the other 35.
Pose Hanging() {
    return Neutral()
        .Y(1.35f)
        .Set(kArmL, {-172, 0, 10})
        .Set(kForearmL, {-5, 0, 0})
        .Set(kArmR, {-172, 0, -10})
        .Set(kForearmR, {-5, 0, 0})
        .Set(kLegL, {-12, 0, 0})
        .Set(kShinL, {20, 0, 0})
        .Set(kLegR, {6, 0, 0})
        .Set(kShinR, {35, 0, 0});
}

// Sets no height, so the hips stay at kStandY; users that need the ball higher or lower, such as
// the roll, call Y() on the result.
Pose Tuck() {
    return Neutral()
        .Set(kSpine, {30, 0, 0})
        .Set(kHead, {20, 0, 0})
        .Set(kLegL, {-105, 0, 0})
        .Set(kShinL, {125, 0, 0})
        .Set(kLegR, {-95, 0, 0})
        .Set(kShinR, {120, 0, 0})
        .Set(kArmL, {-60, 0, -10})
        .Set(kForearmL, {-95, 0, 0})
        .Set(kArmR, {-60, 0, 10})
        .Set(kForearmR, {-95, 0, 0});
}

// Takes the pose by value, so the caller's own pose is untouched. It overwrites both arms and
// forearms, and angles meant to differ must be set after this call, not before.
Pose ArmsUp(Pose pose) {
    return pose.Set(kArmL, {-160, 0, -25})
        .Set(kForearmL, {-15, 0, 0})
        .Set(kArmR, {-155, 0, 25})
        .Set(kForearmR, {-15, 0, 0});
}

// The sign of the pitch picks the side: about -90 lays the figure on its back, about 90 on its
// face. The hips drop to 0.4, and the limbs are spread unevenly.
Pose Lying(float pitch) {
    return Neutral()
        .Y(0.4f)
        .Set(kHips, {pitch, 0, 0})
        .Set(kArmL, {-20, 0, -80})
        .Set(kArmR, {-10, 0, 85})
        .Set(kLegL, {-20, 0, -10})
        .Set(kShinL, {25, 0, 0})
        .Set(kLegR, {-5, 0, 12})
        .Set(kShinR, {10, 0, 0});
}

// A pose at a time in clip seconds. Lists of keys run in rising time, because the last one gives
// the clip its length.
struct Key {
    float time;
    Pose pose;
};

// Registers the clips of one character under a shared prefix. A refusal is remembered, so the
// caller can add all its clips without checking each and ask failed() once at the end.
class ClipBuilder {
public:
    explicit ClipBuilder(std::string prefix) : prefix_(std::move(prefix)) {}

    // Registers the clip; the name as the library knows it, or "" when it is not sound.
    std::string Add(const std::string& name, WrapMode wrap, const std::vector<Key>& keys) {
        AnimationClip clip;
        clip.name = prefix_ + "_" + name;
        // The list must not be empty: the last key is read here without a check.
        clip.length = keys.back().time;
        clip.wrapMode = wrap;
        const std::vector<std::string>& bones = CharacterRig::AnimatedBones();
        // Every bone gets a track, even one that stays at zero throughout, and every track has a
        // key at each key time.
        for (int bone = 0; bone < kBoneCount; ++bone) {
            AnimationTrack& track = clip.tracks.emplace_back();
            track.target = bones[static_cast<std::size_t>(bone)];
            track.SetProperty("localEulerAngles");
            for (const Key& key : keys) track.keys.push_back({key.time, key.pose.rotation[bone]});
        }
        AnimationTrack& height = clip.tracks.emplace_back();
        height.target = bones[kHips];
        height.SetProperty("localPosition.y");
        // The height is a single number and travels in the first component of the key's vector;
        // the hips' other two coordinates are not keyed.
        for (const Key& key : keys) height.keys.push_back({key.time, {key.pose.hipsY, 0, 0}});
        std::vector<std::string> errors;
        // The clip is moved away here, which is why the name is put together again below. Clips
        // added before a refusal are not taken back.
        if (!AnimationLibrary::AddClip(std::move(clip), errors)) {
            for (const std::string& error : errors) Log::Error("clip " + prefix_ + "_" + name + ": " + error);
            failed_ = true;
            return {};
        }
        return prefix_ + "_" + name;
    }

    // A clip sampled from a pose function every step seconds.
    std::string Sample(const std::string& name, WrapMode wrap, float length, float step,
                       const std::function<Pose(float)>& poseAt) {
        std::vector<Key> keys;
        // The step is only a wish: the count is rounded and the times are spread evenly so the
        // last key falls on the length. For 1.8 s at 0.0875 s that is 20.57, so 21 intervals of
        // about 0.0857 s and 22 keys. The length must be at least half a step, or the count is 0
        // and the division below fails.
        const int count = static_cast<int>(std::round(length / step));
        for (int i = 0; i <= count; ++i) {
            const float time = length * static_cast<float>(i) / static_cast<float>(count);
            keys.push_back({time, poseAt(time)});
        }
        return Add(name, wrap, keys);
    }

    bool failed() const { return failed_; }

private:
    std::string prefix_;
    bool failed_ = false;
};

constexpr float kRunCycle = 0.7f;  // clip seconds; at the run speed 1.75 a stride pair takes 0.4 s

// The overlay acts on the finished run pose: a Set in it freezes a bone against the run, as the
// magnet arm does, and an Add rides on top of the swing, as looking back does.
Pose RunWith(float time, const std::function<void(Pose&)>& overlay) {
    Pose pose = RunAt(time / kRunCycle);
    overlay(pose);
    return pose;
}

// A sideways hop between lanes, leaning into the move, over a running base.
std::string LaneChange(ClipBuilder& clips, const std::string& name, const Pose& base, bool left) {
    Pose lean = base;
    // Moving left tilts hips and spine by positive z and throws out the opposite, right arm;
    // moving right negates all of it and uses the left arm. In RunStride() the right arm goes from
    // 10 to 55 degrees sideways.
    lean.Add(kHips, {0, 0, left ? 18.0f : -18.0f}).Add(kSpine, {0, 0, left ? 8.0f : -8.0f});
    lean.Add(left ? kArmR : kArmL, {0, 0, left ? 45.0f : -45.0f});
    lean.hipsY += 0.12f;
    // The lean comes in twice as fast as it goes out, 0.15 s against 0.3 s, and the clip ends in
    // the pose it began with.
    return clips.Add(name, WrapMode::once, {{0, base}, {0.15f, lean}, {0.45f, base}});
}

std::string Fall(ClipBuilder& clips, const std::string& name, const Pose& base) {
    Pose flail =
        ArmsUp(base).Set(kLegL, {-35, 0, 0}).Set(kShinL, {45, 0, 0}).Set(kLegR, {-10, 0, 0}).Set(kShinR, {70, 0, 0});
    // Mirroring swaps the bent knees, 45 and 70 degrees, so going back and forth between the two
    // poses makes the legs kick. It also turns over any sideways twist of the base, such as the
    // board stance's.
    Pose flail2 = Mirror(flail);
    return clips.Add(name, WrapMode::once, {{0, base}, {0.3f, flail}, {0.9f, flail2}, {1.5f, flail}});
}

}  // namespace

// The clips are built in groups, each from poses defined just before it, and many poses are copies
// of an earlier one with a few bones changed. Changing a shared pose such as board, stand or land
// therefore changes several clips.
CharacterClips::FieldClips CharacterClips::RegisterMax(const std::string& prefix) {
    ClipBuilder clips(prefix);
    const Pose stand = Neutral();
    const Pose board = BoardStance();
    // Holds only the right arm out in front, almost level at -85, and leaves the rest of the pose
    // alone, so it can be laid over a run, a stance or a tuck.
    const auto magnetArm = [](Pose& pose) { pose.Set(kArmR, {-85, 0, 10}).Set(kForearmR, {-10, 0, 0}); };

    // Eight steps give nine keys, and every second one falls exactly on one of the four poses of
    // the cycle. The ninth, at phase 1, equals the first, so the loop closes.
    const std::string run =
        clips.Sample("run", WrapMode::loop, kRunCycle, kRunCycle / 8, [](float t) { return RunAt(t / kRunCycle); });
    const std::string runMagnet = clips.Sample("run_magnet", WrapMode::loop, kRunCycle, kRunCycle / 8,
                                               [&](float t) { return RunWith(t, magnetArm); });
    Pose boardUp = board;
    boardUp.hipsY += 0.08f;
    const std::string runBoard = clips.Add("board", WrapMode::loop, {{0, board}, {0.7f, boardUp}, {1.4f, board}});
    Pose boardMagnet = board;
    magnetArm(boardMagnet);
    // Two equal keys make a still pose; the second is there to give the clip its length of 1.4 s.
    const std::string runBoardMagnet =
        clips.Add("board_magnet", WrapMode::loop, {{0, boardMagnet}, {1.4f, boardMagnet}});
    // Moves the legs in opposite directions by the same amount. Superman() has them at 8 and 14,
    // so a flutter of 8 gives 16 and 6, and one of -8 gives 0 and 22.
    const auto flutter = [](Pose pose, float legs) { return pose.Add(kLegL, {legs, 0, 0}).Add(kLegR, {-legs, 0, 0}); };
    const std::string fly =
        clips.Add("fly", WrapMode::loop,
                  {{0, flutter(Superman(), 8)}, {0.7f, flutter(Superman(), -8)}, {1.4f, flutter(Superman(), 8)}});
    Pose superMagnet = Superman().Set(kArmR, {-150, 0, 10});
    const std::string flyMagnet = clips.Add("fly_magnet", WrapMode::loop, {{0, superMagnet}, {1.4f, superMagnet}});
    const std::string hang =
        clips.Add("hang", WrapMode::loop,
                  {{0, flutter(Hanging(), 10)}, {0.7f, flutter(Hanging(), -10)}, {1.4f, flutter(Hanging(), 10)}});
    Pose hangMagnet = Hanging().Set(kArmR, {-60, 0, 10});
    const std::string hangOneHand = clips.Add("hang_magnet", WrapMode::loop, {{0, hangMagnet}, {1.4f, hangMagnet}});
    Pose flip90 = Tuck().Set(kHips, {120, 0, 0});
    Pose flip180 = Tuck().Set(kHips, {240, 0, 0});
    // Between 0.4 s and 2.6 s the tuck does not change; only the hips' pitch goes through 0, 120,
    // 240 and 360, which turns the whole body as one ball.
    const std::string jumper = clips.Add("trampoline", WrapMode::once,
                                         {{0, stand},
                                          {0.4f, Tuck()},
                                          {1.2f, flip90},
                                          {2.0f, flip180},
                                          {2.6f, Tuck().Set(kHips, {360, 0, 0})},
                                          {3.0f, Superman()}});
    // ArmsUp() is called for its forearm bend; both upper arms are then replaced by a symmetric
    // spread of 45 degrees.
    Pose vPose = ArmsUp(stand).Set(kArmL, {-150, 0, -45}).Set(kArmR, {-150, 0, 45});
    const std::string bonus = clips.Add("bonus", WrapMode::once, {{0, stand}, {0.6f, vPose}, {3.0f, vPose}});

    // Jumps hold their last pose until the landing; at 5.25 the normal one spans 0.8 s of air.
    Pose launch = ArmsUp(stand).Set(kLegL, {10, 0, 0}).Set(kLegR, {20, 0, 0}).Set(kShinR, {30, 0, 0});
    // The shared landing pose, knees soft and arms wide. The normal, scissor and magnet jumps end
    // in it, and the balloon descent passes through it.
    Pose land = stand;
    land.Set(kArmL, {-30, 0, -50})
        .Set(kArmR, {-30, 0, 50})
        .Set(kLegL, {-30, 0, 0})
        .Set(kShinL, {30, 0, 0})
        .Set(kLegR, {-15, 0, 0})
        .Set(kShinR, {25, 0, 0});
    // The tuck is held from 1.2 s to 2.8 s, which at speed 5.25 is about 0.23 s to 0.53 s after
    // take-off.
    const std::string jumpTuck = clips.Add(
        "jump", WrapMode::once, {{0, RunStride()}, {0.5f, launch}, {1.2f, Tuck()}, {2.8f, Tuck()}, {4.2f, land}});
    Pose scissor = ArmsUp(stand)
                       .Set(kLegL, {-95, 0, 0})
                       .Set(kShinL, {90, 0, 0})
                       .Set(kLegR, {25, 0, 0})
                       .Set(kShinR, {60, 0, 0})
                       .Set(kArmR, {-60, 0, 70});
    // The mirrored key makes the legs change places in the air, and the wide arm changes side with
    // them.
    const std::string jumpScissor = clips.Add(
        "jump_scissor", WrapMode::once, {{0, RunStride()}, {0.6f, scissor}, {2.8f, Mirror(scissor)}, {4.2f, land}});
    // One run cycle stretched over 2.1 s, three times as long as the normal run clip. The height
    // is pinned so that the run's bob does not show in the air, and both thighs are brought 15
    // degrees further forward.
    const std::string jumpPower = clips.Sample("jump_power", WrapMode::loop, 2.1f, 2.1f / 8, [](float t) {
        Pose pose = RunAt(t / 2.1f);
        pose.Add(kLegL, {-15, 0, 0}).Add(kLegR, {-15, 0, 0});
        pose.hipsY = kStandY;
        return pose;
    });
    Pose jumpMagnetTuck = Tuck();
    magnetArm(jumpMagnetTuck);
    const std::string jumpMagnet =
        clips.Add("jump_magnet", WrapMode::once, {{0, RunStride()}, {1.2f, jumpMagnetTuck}, {4.2f, land}});
    // Keeps the spine, head and arms of the stance and only sinks the hips, from 1.22 to 0.95,
    // with the knees bent to match. The board roll and the board call use it too.
    Pose boardCrouch = board;
    boardCrouch.Y(0.95f)
        .Set(kLegL, {-70, 0, -6})
        .Set(kShinL, {100, 0, 0})
        .Set(kLegR, {-60, 0, 6})
        .Set(kShinR, {95, 0, 0});
    Pose boardGrab = boardCrouch;
    boardGrab.Set(kArmR, {-20, 0, 10}).Set(kForearmR, {-30, 0, 0});
    const std::string jumpBoard =
        clips.Add("jump_board", WrapMode::once,
                  {{0, board}, {0.6f, boardCrouch}, {1.5f, boardGrab}, {3.4f, boardGrab}, {4.2f, board}});

    // The roll: a forward spin tucked tight, so the head stays in the ball; the hips ride over it, high enough
    // at each angle that the head and shoulders clear the ground. At 3.0 the 1.8 s clip lasts 0.6 s, and so
    // does the roll.
    const auto ball = [](float degrees, float height) {
        // Only the height, the hips, the spine and the head differ from Tuck(), so the limbs stay
        // folded the same way at every angle.
        return Tuck().Y(height).Set(kHips, {degrees, 0, 0}).Set(kSpine, {60, 0, 0}).Set(kHead, {40, 0, 0});
    };
    const Pose roll0 = ball(0, 1.0f);
    // The ball lasts from 0.2 s to 1.5 s, about 0.43 s of the 0.6 s at speed 3.0. The clip starts
    // and ends in poses of the run, so it joins the run at both ends.
    const std::string roll = clips.Add("roll", WrapMode::once,
                                       {{0, RunStride()},
                                        {0.2f, roll0},
                                        {0.55f, ball(120, 1.65f)},
                                        {0.9f, ball(240, 1.05f)},
                                        {1.25f, ball(360, 1.0f)},
                                        {1.5f, roll0},
                                        {1.8f, RunPassing()}});
    const std::string rollBoard =
        clips.Add("roll_board", WrapMode::once, {{0, board}, {0.3f, boardCrouch}, {1.4f, boardCrouch}, {1.8f, board}});

    const std::string leanLeft = LaneChange(clips, "lean_left", RunStride(), true);
    // Starting from the mirrored stride makes this the exact mirror image of the left lean. The
    // board, flying and hanging pairs share one base for both sides, because those poses have a
    // fixed left and right.
    const std::string leanRight = LaneChange(clips, "lean_right", Mirror(RunStride()), false);
    const std::string boardLeft = LaneChange(clips, "board_left", board, true);
    const std::string boardRight = LaneChange(clips, "board_right", board, false);
    const std::string flyLeft = LaneChange(clips, "fly_left", Superman(), true);
    const std::string flyRight = LaneChange(clips, "fly_right", Superman(), false);
    const std::string hangLeft = LaneChange(clips, "hang_left", Hanging(), true);
    const std::string hangRight = LaneChange(clips, "hang_right", Hanging(), false);
    Pose wallLeft = board;
    // The hips tilt against the direction of the name: -32 for the left wall, where a lane change
    // to the left uses +18. The outer arm of that side is spread by another 40 degrees.
    wallLeft.Add(kHips, {0, 0, -32}).Add(kArmL, {0, 0, -40});
    Pose wallRight = board;
    wallRight.Add(kHips, {0, 0, 32}).Add(kArmR, {0, 0, 40});
    const std::string wallL =
        clips.Add("wall_left", WrapMode::once, {{0, board}, {0.4f, wallLeft}, {2.0f, wallLeft}, {2.4f, board}});
    const std::string wallR =
        clips.Add("wall_right", WrapMode::once, {{0, board}, {0.4f, wallRight}, {2.0f, wallRight}, {2.4f, board}});

    const std::string fall = Fall(clips, "fall", RunPassing());
    const std::string fallBoard = Fall(clips, "fall_board", board);

    // Crashes, each readable as its kind: knocked onto the back, tumbling forward, thrown back, caught.
    Pose recoil = ArmsUp(stand).Set(kHips, {-25, 0, 0}).Set(kHead, {-20, 0, 0});
    // The last pose is keyed twice, here at 1.5 s and 4.5 s, so the figure lies still for three
    // seconds; the other crashes end the same way.
    const std::string dieFront = clips.Add("die_front", WrapMode::once,
                                           {{0, RunStride()}, {0.3f, recoil}, {1.5f, Lying(-88)}, {4.5f, Lying(-88)}});
    Pose stumble = stand;
    stumble.Set(kHips, {35, 0, 0})
        .Set(kArmL, {-120, 0, -20})
        .Set(kArmR, {-110, 0, 20})
        .Set(kLegR, {40, 0, 0})
        .Set(kShinR, {60, 0, 0});
    Pose faceDown = Lying(88).Set(kArmL, {-170, 0, -30}).Set(kArmR, {-170, 0, 30});
    const std::string dieBack =
        clips.Add("die_back", WrapMode::once, {{0, RunStride()}, {0.4f, stumble}, {1.5f, faceDown}, {4.5f, faceDown}});
    Pose thrown = ArmsUp(stand).Y(2.4f).Set(kHips, {-60, 30, 0}).Set(kLegL, {-50, 0, 0}).Set(kLegR, {-20, 0, 0});
    // Lying() sets only a pitch, so the hips are set again to keep the 30 degrees of yaw from the
    // throw; otherwise the body would turn straight while it drops.
    const std::string dieScene = clips.Add("die_back_scene", WrapMode::once,
                                           {{0, RunStride()},
                                            {0.6f, thrown},
                                            {1.6f, Lying(-95).Set(kHips, {-95, 30, 0})},
                                            {4.5f, Lying(-95).Set(kHips, {-95, 30, 0})}});
    // The left thigh at -90 and the shin at 90 cancel out, which leaves that shin upright with the
    // foot under the knee, while the right shin folds back at 115. The hips sink to 0.85 to fit.
    Pose kneel = ArmsUp(stand)
                     .Y(0.85f)
                     .Set(kHead, {25, 0, 0})
                     .Set(kLegL, {-90, 0, 0})
                     .Set(kShinL, {90, 0, 0})
                     .Set(kLegR, {5, 0, 0})
                     .Set(kShinR, {115, 0, 0});
    const std::string dieCatch =
        clips.Add("die_catch", WrapMode::once, {{0, RunStride()}, {0.8f, kneel}, {4.5f, kneel}});

    Pose grab = Hanging();
    // The ascent ends and the descent begins in the same grab pose, and the drive loop swings the
    // legs 14 degrees either way around it. A change to Hanging() moves all three together.
    const std::string balloonUp =
        clips.Add("balloon_up", WrapMode::once, {{0, RunPassing()}, {0.6f, ArmsUp(stand)}, {1.5f, grab}});
    const std::string balloonDrive =
        clips.Add("balloon_drive", WrapMode::loop,
                  {{0, flutter(grab, 14)}, {1.2f, flutter(grab, -14)}, {2.4f, flutter(grab, 14)}});
    const std::string balloonDown =
        clips.Add("balloon_down", WrapMode::once, {{0, grab}, {0.9f, land}, {1.5f, RunPassing()}});

    Pose breatheIn = stand;
    // A small movement: the hips rise by 0.02 and the arms open from 8 to 11 degrees.
    breatheIn.Y(1.47f).Add(kArmL, {0, 0, -3}).Add(kArmR, {0, 0, 3});
    const std::string idle = clips.Add("idle", WrapMode::loop, {{0, stand}, {1.0f, breatheIn}, {2.0f, stand}});
    Pose waveA = stand;
    waveA.Set(kArmR, {-165, 0, 35}).Set(kForearmR, {0, 0, 30});
    Pose waveB = waveA;
    // The two wave poses differ only in the forearm, 30 degrees to either side, so the upper arm
    // stays still while the hand waves.
    waveB.Set(kForearmR, {0, 0, -30});
    const std::string menuAction =
        clips.Add("menu_wave", WrapMode::once,
                  {{0, stand}, {0.4f, waveA}, {0.8f, waveB}, {1.2f, waveA}, {1.6f, waveB}, {2.0f, stand}});
    Pose ohNo = stand;
    ohNo.Set(kHead, {25, 0, 0})
        .Set(kArmL, {-150, 0, -65})
        .Set(kForearmL, {-120, 0, 0})
        .Set(kArmR, {-150, 0, 65})
        .Set(kForearmR, {-120, 0, 0});
    const std::string menuOhNo = clips.Add("menu_oh_no", WrapMode::once, {{0, stand}, {0.5f, ohNo}, {2.0f, ohNo}});

    const auto lookBack = [&](const std::string& name, float yaw) {
        return clips.Sample(name, WrapMode::once, 1.8f, kRunCycle / 8, [yaw](float t) {
            // Eases the turn in over 0.3 s, holds it until 1.4 s and lets it out by 1.8 s. The
            // spine takes 40 percent and the head 60: at 140 degrees that is 56 and 84, and half
            // of each at 0.15 s. The legs keep running underneath.
            const float turn = t < 0.3f ? t / 0.3f : (t > 1.4f ? (1.8f - t) / 0.4f : 1.0f);
            return RunWith(t, [&](Pose& pose) {
                pose.Add(kSpine, {0, yaw * 0.4f * turn, 0}).Add(kHead, {0, yaw * 0.6f * turn, 0});
            });
        });
    };
    const std::string lookLeft = lookBack("look_left", -140);
    const std::string lookRight = lookBack("look_right", 140);
    Pose hop = Tuck().Y(2.1f);
    // The crouch at 1.1 s takes up the drop from the hop's height of 2.1, and the last key is the
    // stance in which the board loop begins.
    const std::string callBoard =
        clips.Add("call_board", WrapMode::once, {{0, RunStride()}, {0.5f, hop}, {1.1f, boardCrouch}, {1.5f, board}});

    // Checked after all clips have been tried, so each refused one has been logged. A partial
    // table would hold empty names.
    if (clips.failed()) return {};
    // Fields without a clip of their own share one: the magnet rolls and lane changes use the
    // plain ones, and the rocket, jumper and cable falls use the running fall. Only aniJumpNormal
    // lists two clips.
    return {
        {"aniRunNormal", {run}},
        {"aniRunMagnet", {runMagnet}},
        {"aniRunSkis", {runBoard}},
        {"aniRunSkisMagnet", {runBoardMagnet}},
        {"aniRunRocket", {fly}},
        {"aniRunRocketMagnet", {flyMagnet}},
        {"aniRunJumper", {jumper}},
        {"aniRunCable", {hang}},
        {"aniRunCableMagnet", {hangOneHand}},
        {"aniRunBonus", {bonus}},
        {"aniJumpNormal", {jumpTuck, jumpScissor}},
        {"aniJumpPower", {jumpPower}},
        {"aniJumpMagnet", {jumpMagnet}},
        {"aniJumpMagnetPower", {jumpPower}},
        {"aniJumpSkis", {jumpBoard}},
        {"aniJumpSkisPower", {jumpBoard}},
        {"aniJumpSkisMagnet", {jumpBoard}},
        {"aniJumpSkisMagnetPower", {jumpBoard}},
        {"aniDownNormal", {roll}},
        {"aniDownMagnet", {roll}},
        {"aniDownSkis", {rollBoard}},
        {"aniDownSkisMagnet", {rollBoard}},
        {"aniLeftNormal", {leanLeft}},
        {"aniLeftMagnet", {leanLeft}},
        {"aniLeftSkis", {boardLeft}},
        {"aniLeftSkisMagnet", {boardLeft}},
        {"aniLeftRocket", {flyLeft}},
        {"aniLeftRocketMagnet", {flyLeft}},
        {"aniRightNormal", {leanRight}},
        {"aniRightMagnet", {leanRight}},
        {"aniRightSkis", {boardRight}},
        {"aniRightSkisMagnet", {boardRight}},
        {"aniRightRocket", {flyRight}},
        {"aniRightRocketMagnet", {flyRight}},
        {"aniLeftCable", {hangLeft}},
        {"aniLeftCableMagnet", {hangLeft}},
        {"aniRightCable", {hangRight}},
        {"aniRightCableMagnet", {hangRight}},
        {"aniLeftSkisWall", {wallL}},
        {"aniRightSkisWall", {wallR}},
        {"aniLeftSkisWallMagnet", {wallL}},
        {"aniRightSkisWallMagnet", {wallR}},
        {"aniFallNormal", {fall}},
        {"aniFallMagnet", {fall}},
        {"aniFallSkis", {fallBoard}},
        {"aniFallSkisMagnet", {fallBoard}},
        {"aniFallRocket", {fall}},
        {"aniFallJumper", {fall}},
        {"aniFallCable", {fall}},
        {"aniDieFront", {dieFront}},
        {"aniDieBack", {dieBack}},
        {"aniDieBackScene", {dieScene}},
        {"aniDieCatch", {dieCatch}},
        {"aniMoveUp", {balloonUp}},
        {"aniMoveDown", {balloonDown}},
        {"aniDriver", {balloonDrive}},
        {"aniIdleMenu", {idle}},
        {"aniActionMenu", {menuAction}},
        {"aniOhNoMenu", {menuOhNo}},
        {"aniSideLeft", {lookLeft}},
        {"aniSideRight", {lookRight}},
        {"aniCallSkis", {callBoard}},
    };
}

namespace {

// The guard's run: a heavier stride, the body upright and the arms pumping close.
Pose GuardRunAt(float phase) {
    Pose pose = RunAt(phase);
    // These offsets ride on the hero's run, so a change to RunAt() changes the guard too. At the
    // stride the spine's pitch goes from 12 to 8 and the hips from 1.38 to 1.34.
    pose.Add(kSpine, {-4, 0, 0}).Add(kArmL, {0, 0, -6}).Add(kArmR, {0, 0, 6});
    pose.hipsY -= 0.04f;
    return pose;
}

// Follows the same pattern as RegisterMax() with a fixed prefix and six clips, borrowing the run
// poses and Fall() from the hero.
CharacterClips::FieldClips BuildGuard() {
    ClipBuilder clips("Guard");
    const Pose stand = Neutral();
    const std::string run = clips.Sample("run", WrapMode::loop, kRunCycle, kRunCycle / 8,
                                         [](float t) { return GuardRunAt(t / kRunCycle); });
    Pose leap = ArmsUp(stand).Set(kLegL, {-70, 0, 0}).Set(kShinL, {80, 0, 0}).Set(kLegR, {20, 0, 0});
    leap.Set(kShinR, {50, 0, 0});
    const std::string jump =
        clips.Add("jump", WrapMode::once, {{0, RunStride()}, {0.4f, leap}, {1.0f, leap}, {1.4f, RunPassing()}});
    const std::string fall = Fall(clips, "fall", RunPassing());
    // Stunned: the hands at the head, swaying, the knees soft.
    Pose dazed = stand;
    dazed.Y(1.36f)
        .Set(kArmL, {-150, 0, -50})
        .Set(kForearmL, {-110, 0, 0})
        .Set(kArmR, {-150, 0, 50})
        .Set(kForearmR, {-110, 0, 0})
        .Set(kLegL, {-15, 0, 0})
        .Set(kShinL, {25, 0, 0})
        .Set(kLegR, {-15, 0, 0})
        .Set(kShinR, {25, 0, 0});
    Pose swayL = dazed;
    // The head's tilt adds to the spine's, so it swings through about 22 degrees to each side
    // while the trunk moves 10.
    swayL.Add(kSpine, {0, 0, 10}).Add(kHead, {0, 0, 12});
    Pose swayR = dazed;
    swayR.Add(kSpine, {0, 0, -10}).Add(kHead, {0, 0, -12});
    const std::string stunned = clips.Add(
        "stunned", WrapMode::once,
        {{0, RunPassing()}, {0.4f, dazed}, {1.0f, swayL}, {1.6f, swayR}, {2.2f, swayL}, {2.8f, dazed}});
    // Attack: a lunge with both arms out to grab, then a firm hold.
    Pose reach = stand;
    reach.Y(1.3f)
        .Set(kSpine, {25, 0, 0})
        .Set(kArmL, {-95, 0, -8})
        .Set(kForearmL, {-10, 0, 0})
        .Set(kArmR, {-95, 0, 8})
        .Set(kForearmR, {-10, 0, 0})
        .Set(kLegL, {-50, 0, 0})
        .Set(kShinL, {40, 0, 0})
        .Set(kLegR, {30, 0, 0})
        .Set(kShinR, {20, 0, 0});
    // Only the elbows and the back change from the reach: the forearms close from -10 to -45 and
    // the spine straightens from 25 to 15, while the legs stay in the lunge.
    Pose hold = reach;
    hold.Set(kForearmL, {-45, 0, 0}).Set(kForearmR, {-45, 0, 0}).Set(kSpine, {15, 0, 0});
    const std::string attack =
        clips.Add("attack", WrapMode::once, {{0, RunStride()}, {0.35f, reach}, {0.8f, hold}, {3.0f, hold}});
    // Idle: hands on the belt, weight shifting.
    Pose belt = stand;
    belt.Set(kArmL, {10, 0, -38}).Set(kForearmL, {-95, -40, 0}).Set(kArmR, {10, 0, 38});
    belt.Set(kForearmR, {-95, 40, 0});
    Pose shift = belt;
    // Tilting the hips by 3 degrees carries the whole body with them, so the hands stay at the
    // belt; the hips also sink by 0.02 and the head turns 15 degrees.
    shift.Y(1.43f).Add(kHips, {0, 0, 3}).Add(kHead, {0, 15, 0});
    const std::string idle = clips.Add("idle", WrapMode::loop, {{0, belt}, {1.2f, shift}, {2.4f, belt}});
    if (clips.failed()) return {};
    return {{"aniRun", {run}},         {"aniJump", {jump}},     {"aniFall", {fall}},
            {"aniStan", {stunned}},    {"aniAttack", {attack}}, {"aniIdleStart", {idle}}};
}

}  // namespace

CharacterClips::FieldClips CharacterClips::RegisterGuard() { return BuildGuard(); }

}  // namespace qv
