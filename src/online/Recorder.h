#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class GameObject;

// The game's side of the screen-video recording service: starts, pauses, resumes and stops the recording
// of a run and opens the service's share dialog for it. The calls answer whether they were passed on.
class Recorder final : public Behaviour {
    QV_COMPONENT(Recorder)

public:
    static inline Recorder* Instance = nullptr;

    bool isEnable = false;
    bool isAvailableVideo = false;
    // The scene's video share dialog, which the service's dialog opens.
    GameObject* shareVideoBox = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Awake() override;
    void OnDestroy() override;

    bool StartRecord();
    bool StopRecord();
    bool PauseRecord();
    bool ResumeRecord();
    bool ShareRecord();

    void OnReadyForRecording(bool enabled);
    void OnUploadCompleted(int videoId);

    // Greys the share-video button out while there is no video to share.
    static void SetStatusButShareVideo(GameObject* button);
};

}  // namespace qv
