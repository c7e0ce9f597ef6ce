#pragma once

#include "platform/loop/Engine.h"
#include "platform/object/Component.h"

namespace qv {

class Renderer;

// A component that the renderer draws or reads while it is enabled in an active object.
class RenderComponent : public Component {
public:
    // The renderer this component is listed with, or nullptr while it is disabled.
    Renderer* renderer() const { return renderer_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Attach(Renderer& renderer) = 0;
    virtual void Detach(Renderer& renderer) = 0;

private:
    Renderer* renderer_ = nullptr;
};

}  // namespace qv
