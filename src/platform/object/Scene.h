#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qv {

class GameObject;

// A scene owns its root objects; each root owns its children.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    GameObject& CreateRoot(std::string objectName);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Room for that many more roots, so that moving objects to the top in play takes nothing from the heap.
    void ReserveRoots(std::size_t count);
    // The first root of that name, or a path "Root/Child/..." below it.
    GameObject* FindByPath(std::string_view path) const;
    // Destroys every root now, running their destroy hooks.
    void Clear();

private:
    friend class GameObject;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace qv
