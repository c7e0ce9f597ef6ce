#pragma once

#include <string>
#include <string_view>

#include "platform/loop/Behaviour.h"

namespace qv {

class AudioSource;

// The scene's one music source, on its own object: it starts the scene's loop when the scene starts, and
// every later loop (the bonus road's, the run music again) plays on it in place of the one before.
class SceneMusic final : public Behaviour {
    QV_COMPONENT(SceneMusic)

public:
    std::string audio = "audioBackgrond";

    void VisitFields(FieldVisitor& v) override { v("audio", audio); }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Loops clip on the scene's music source in place of what it played; already playing, it goes on.
    static void Play(std::string_view clip);
    // Plays the current loop again, at the volume of the current setting.
    static void RestartPlaying();
    // The music source of the scene, nullptr when it has none.
    static const AudioSource* Source();

private:
    static inline SceneMusic* playing_ = nullptr;
    std::string current_;
};

}  // namespace qv
