/*
 * Keeps a scene's root objects in one owning list: roots are appended on creation, searched by
 * path in list order, and freed together by Clear or the destructor.
 */
#include "platform/object/Scene.h"

#include "platform/object/GameObject.h"

namespace qv {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Clear(); }

GameObject& Scene::CreateRoot(std::string objectName) {
    roots_.push_back(std::make_unique<GameObject>(std::move(objectName), this));
    GameObject& created = *roots_.back();
    created.RefreshActivation(true);
    return created;
}

void Scene::ReserveRoots(std::size_t count) { roots_.reserve(roots_.size() + count); }

GameObject* Scene::FindByPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        // Roots may share a name: when the rest of the path is not found below one, the search
        // goes on, so "A/B" may lie below a second "A".
        if (root->name != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Transform* found = root->transform().Find(path.substr(slash + 1))) return &found->gameObject();
    }
    return nullptr;
}

void Scene::Clear() {
    // Hooks of one root may look at others, so all run before any is freed.
    for (const auto& root : roots_) root->RunDestroyHooks();
    roots_.clear();
}

}  // namespace qv
