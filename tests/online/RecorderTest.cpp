/*
 * Checks how Recorder refuses calls made in the wrong state and how it hands a video over for
 * sharing. Each test gets a fresh Recorder component and an engine, and the first engine tick is
 * what turns isEnable on. Recorder and ScreenRecorder work as a pair here: sharing writes metadata
 * into the service, and the service's upload report clears the recorder's flag.
 */
#include <gtest/gtest.h>

#include "core/HubState.h"
#include "core/Modules.h"
#include "frontend/dialogs/MessageShareVideo.h"
#include "online/Recorder.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/recorder/ScreenRecorder.h"
#include "support/TestServices.h"

namespace qv::testing {
namespace {

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        InstallTestServices();
        recorder = &GameObject::Create("Recorder").AddComponent<Recorder>();
    }
    void TearDown() override { HubState::Restore(); }

    Engine engine;
    Recorder* recorder = nullptr;
};

TEST_F(RecorderTest, NothingIsRecordedBeforeTheServiceIsReadyAndNoCallPassesInTheWrongState) {
    EXPECT_EQ(Recorder::Instance, recorder);
    EXPECT_FALSE(recorder->StartRecord());
    EXPECT_FALSE(recorder->isAvailableVideo);
    EXPECT_FALSE(recorder->ShareRecord());

    engine.Tick(0.02f);
    // This must stop the test on failure, because a recorder that never became ready would refuse
    // the next three calls for the wrong reason.
    ASSERT_TRUE(recorder->isEnable) << "this machine's libavcodec has VP9 and Opus";
    EXPECT_FALSE(recorder->PauseRecord());
    EXPECT_FALSE(recorder->ResumeRecord());
    EXPECT_FALSE(recorder->StopRecord());
    EXPECT_FALSE(recorder->isAvailableVideo);
}

TEST_F(RecorderTest, SharingNamesTheVideoAndOpensTheDialogAndAnUploadLeavesNoVideoToShare) {
    GameObject& dialog = GameObject::Create("ShareVideo");
    dialog.AddComponent<MessageShareVideo>();
    // The dialog starts inactive, so finding it active later proves that ShareRecord opened it.
    dialog.SetActive(false);
    recorder->shareVideoBox = &dialog;
    engine.Tick(0.02f);
    Modules::totalScore = 1234.5f;
    // Setting the flag by hand stands for a finished recording, so no frames have to be encoded.
    recorder->isAvailableVideo = true;
    EXPECT_TRUE(recorder->ShareRecord());
    EXPECT_TRUE(dialog.activeSelf());
    const ScreenRecorder& service = ScreenRecorder::Get();
    EXPECT_EQ(service.Metadata().at("score"), "1234.5");
    EXPECT_EQ(service.Metadata().at("name"), "Quorvex");

    ScreenRecorder::Get().ReportUploaded(17);
    EXPECT_FALSE(recorder->isAvailableVideo);
}

}  // namespace
}  // namespace qv::testing
