/*
 * Connects the scene to the screen recording service. Awake publishes the component as Instance
 * and hands the service callbacks that lead back to it, and OnDestroy takes them out again. The
 * service's ready callback sets isEnable, and without it the five recording calls return false. A
 * successful start sets isAvailableVideo and a completed upload clears it; the share button is
 * switched by that flag.
 */
#include "online/Recorder.h"

#include <charconv>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/recorder/ScreenRecorder.h"

namespace qv {

void Recorder::VisitFields(FieldVisitor& v) {
    v("isEnable", isEnable);
    v("isAvailableVideo", isAvailableVideo);
    v("shareVideoBox", shareVideoBox);
}

OperationTable Recorder::DeclareOperations() { return OperationTable::Of<Recorder>({}); }

void Recorder::Awake() {
    Instance = this;
    ScreenRecorder& service = ScreenRecorder::Get();
    service.Subscribe([this](bool enabled) { OnReadyForRecording(enabled); },
                      [this](int videoId) { OnUploadCompleted(videoId); });
    service.SetShareDialog([this] {
        if (shareVideoBox == nullptr) return Log::Warning("recorder: the scene has no video share dialog");
        shareVideoBox->SetActive(true);
        shareVideoBox->SendMessage("StartShowMessage");
    });
}

void Recorder::OnDestroy() {
    // Instance and the service's callbacks belong to the Recorder that woke last. An older one
    // destroyed after that must leave them alone, or it would cut off its successor.
    if (Instance != this) return;
    Instance = nullptr;
    // The component may be destroyed when no engine is current or the service does not exist;
    // there is nothing to unhook then.
    if (Engine* engine = Engine::TryCurrent()) {
        if (auto* service = engine->FindSystem<ScreenRecorder>()) {
            // The callbacks hold a plain this pointer, so leaving them in place would let the
            // service call a destroyed object.
            service->Subscribe(nullptr, nullptr);
            service->SetShareDialog(nullptr);
        }
    }
}

void Recorder::OnReadyForRecording(bool enabled) { isEnable = enabled; }
void Recorder::OnUploadCompleted(int) { isAvailableVideo = false; }

bool Recorder::StartRecord() {
    // The order matters: while isEnable is false the service is not asked to start at all.
    if (!isEnable || !ScreenRecorder::Get().StartRecording()) return false;
    isAvailableVideo = true;
    return true;
}

bool Recorder::StopRecord() {
    ScreenRecorder& service = ScreenRecorder::Get();
    if (!isEnable || !service.IsRecording()) return false;
    service.StopRecording();
    return true;
}

bool Recorder::PauseRecord() {
    ScreenRecorder& service = ScreenRecorder::Get();
    // A second pause in a row returns false and does not reach the service.
    if (!isEnable || !service.IsRecording() || service.IsPaused()) return false;
    service.PauseRecording();
    return true;
}

bool Recorder::ResumeRecord() {
    ScreenRecorder& service = ScreenRecorder::Get();
    if (!isEnable || !service.IsPaused()) return false;
    service.ResumeRecording();
    return true;
}

bool Recorder::ShareRecord() {
    if (!isEnable) return false;
    ScreenRecorder& service = ScreenRecorder::Get();
    service.SetMetadata("name", Services().texts->Text("notifiTitle"));
    char score[32];
    // to_chars writes no terminating zero, so the text is built from the start and the returned
    // end.
    const auto end = std::to_chars(score, score + sizeof score, Modules::totalScore).ptr;
    service.SetMetadata("score", std::string(score, end));
    service.ShowShareDialog();
    return true;
}

void Recorder::SetStatusButShareVideo(GameObject* button) {
    if (button == nullptr) return;
    // With no Recorder in the scene the button is disabled, as when there is no video.
    const bool available = Instance != nullptr && Instance->isAvailableVideo;
    button->SendMessage(available ? "Enable" : "Disable", SendMessageOptions::dontRequireReceiver);
}

}  // namespace qv
