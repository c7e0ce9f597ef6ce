#pragma once

namespace qv {

// A scene's object handing what it holds to the hub as it wakes: a field left unset in the scene (a null
// reference, an empty list or text) keeps what the hub holds, so a scene without it takes nothing away.
template <class T>
void HandToHub(T& hubField, const T& scene) {
    if constexpr (requires { scene.empty(); }) {
        if (!scene.empty()) hubField = scene;
    } else {
        if (scene != nullptr) hubField = scene;
    }
}

}  // namespace qv
