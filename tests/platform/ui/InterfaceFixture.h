#pragma once

#include <gtest/gtest.h>

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/UiRect.h"

namespace qv {

// An engine with one canvas; Add places a child by centre anchors, position and size in canvas units.
class InterfaceFixture : public ::testing::Test {
protected:
    InterfaceFixture() : canvas(GameObject::Create("Canvas")), ui(engine.GetOrCreateSystem<InterfaceSystem>()) {
        canvas.AddComponent<Canvas>();
    }

    GameObject& Add(const char* name, Transform& parent, Vector2 position, Vector2 size) {
        GameObject& object = GameObject::Create(name, &parent);
        UiRect& rect = object.AddComponent<UiRect>();
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return object;
    }

    Engine engine;
    GameObject& canvas;
    InterfaceSystem& ui;
};

}  // namespace qv
