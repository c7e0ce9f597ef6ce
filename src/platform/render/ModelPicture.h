#pragma once

#include <memory>

#include "platform/render/RenderTexture.h"

namespace qv {

class Camera;
class GameObject;
class Renderer;

// Draws models one at a time, each alone and framed on its meshes, into images for the interface (the
// thumbnails of a catalog). A model is lent to the picture layer while it is drawn; the caller keeps it.
// Its camera and texture live as long as this object: make the pictures, then let it go.
class ModelPicture {
public:
    ModelPicture(int width, int height);  // pixels
    ~ModelPicture();
    ModelPicture(const ModelPicture&) = delete;
    ModelPicture& operator=(const ModelPicture&) = delete;

    // The model seen from its -z side on a clear background; nullptr (logged) when the renderer draws no
    // pixels or the model shows no mesh.
    std::shared_ptr<Image> Draw(Renderer& renderer, GameObject& model);

private:
    // Places the camera so the model's meshes fill the picture; false when it has none.
    bool Frame(const GameObject& model);

    RenderTexture target_;
    GameObject* eye_;
    Camera* camera_;
};

}  // namespace qv
