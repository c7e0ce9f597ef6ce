/*
 * Renders a single model into an image through a private camera and render texture. Draw first has
 * Frame measure the model's meshes in world space and place the camera, then moves the whole model
 * to the picture layer, renders, reads the pixels back and restores the layers. The hierarchy must
 * not change between the move and the restore, because the saved layers are matched to objects by
 * visiting order alone.
 */
#include "platform/render/ModelPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

namespace qv {
namespace {

constexpr float kFieldOfView = 30;  // narrow, so a picture shows little perspective
constexpr float kMargin = 1.08f;    // room around the model's bounds

// Starts inside out, so the first point added sets both corners, and low.x > high.x means that no
// point was added.
struct Bounds {
    Vector3 low{1e30f, 1e30f, 1e30f};
    Vector3 high{-1e30f, -1e30f, -1e30f};

    bool empty() const { return low.x > high.x; }
    void Add(Vector3 point) {
        low = {std::fmin(low.x, point.x), std::fmin(low.y, point.y), std::fmin(low.z, point.z)};
        high = {std::fmax(high.x, point.x), std::fmax(high.y, point.y), std::fmax(high.z, point.z)};
    }
};

Bounds MeshBounds(const GameObject& model) {
    std::vector<MeshRenderer*> renderers;
    model.GetComponentsInChildren(renderers);
    Bounds bounds;
    for (MeshRenderer* renderer : renderers) {
        if (!renderer->enabled()) continue;
        const Matrix4x4& world = renderer->transform().localToWorldMatrix();
        // The third column is the object's z axis in world space; its length is the z scale, which
        // picks the same mesh variant as an object of that length gets.
        const Vector3 zAxis{world.at(0, 2), world.at(1, 2), world.at(2, 2)};
        const MeshData* mesh = renderer->ResolveMesh(zAxis.magnitude());
        if (mesh == nullptr) continue;
        for (const Vector3& point : mesh->positions) bounds.Add(world.MultiplyPoint3x4(point));
    }
    return bounds;
}

// The model and its children on one layer, handing back the layers they had.
void Relayer(GameObject& object, int layer, std::vector<int>& previous) {
    // Parent before children, the order in which Restore reads the layers back.
    previous.push_back(object.layer());
    object.SetLayer(layer);
    for (const auto& child : object.children()) Relayer(*child, layer, previous);
}

void Restore(GameObject& object, const std::vector<int>& previous, std::size_t& next) {
    object.SetLayer(previous[next++]);
    for (const auto& child : object.children()) Restore(*child, previous, next);
}

}  // namespace

ModelPicture::ModelPicture(int width, int height)
    : target_(width, height), eye_(&GameObject::Create("ModelPictureCamera")) {
    // Inactive, so that only Draw uses the camera and the window's frames never do.
    eye_->SetActive(false);
    camera_ = &eye_->AddComponent<Camera>();
    camera_->fieldOfView = kFieldOfView;
    camera_->clearColor = Color{0, 0, 0, 0};
    camera_->fogEnd = 0;
    // The camera sees the picture layer alone, which keeps the rest of the scene out of the image.
    camera_->cullingMask = 1 << Layers::kPicture;
    camera_->SetTargetTexture(&target_);
}

ModelPicture::~ModelPicture() { GameObject::Destroy(eye_); }

std::shared_ptr<Image> ModelPicture::Draw(Renderer& renderer, GameObject& model) {
    if (!Frame(model)) {
        Log::Error("ModelPicture: '" + model.name + "' shows no mesh to draw");
        return nullptr;
    }
    std::vector<int> layers;
    Relayer(model, Layers::kPicture, layers);
    auto image = std::make_shared<Image>();
    // Pixels are read only if the view was drawn; either way the layers are restored before
    // returning.
    const bool drawn = renderer.DrawView(*camera_) && target_.ReadPixels(*image, PixelFormat::rgba8);
    std::size_t next = 0;
    Restore(model, layers, next);
    return drawn ? image : nullptr;
}

bool ModelPicture::Frame(const GameObject& model) {
    const Bounds bounds = MeshBounds(model);
    if (bounds.empty()) return false;
    const Vector3 centre = (bounds.low + bounds.high) * 0.5f;
    const Vector3 half = (bounds.high - bounds.low) * 0.5f;
    const float tanHalf = std::tan(kFieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float aspect = static_cast<float>(target_.width()) / static_cast<float>(target_.height());
    // The larger of the distances needed for height and width wins, and half.z is added so that
    // the nearest face fits, not just the centre. For a square picture and half sizes of 1,
    // tanHalf is about 0.268, so the distance is 1.08 * 3.73 + 1, about 5.03.
    const float distance = kMargin * std::fmax(half.y / tanHalf, half.x / (tanHalf * aspect)) + half.z;
    eye_->transform().SetPosition({centre.x, centre.y, centre.z - distance});
    eye_->transform().SetRotation(Quaternion::identity());
    // The clip planes leave slack around the model's depth; in that example they are about 2.03
    // and 8.03. The floor keeps the near plane positive for deep models.
    camera_->nearClip = std::fmax(0.01f, distance - 2 * half.z - 1);
    camera_->farClip = distance + 2 * half.z + 1;
    return true;
}

}  // namespace qv
