#pragma once

#include <memory>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

// OpenAL's own tags for its opaque handles.
struct ALCdevice_struct;
struct ALCcontext_struct;

namespace qv {

// OpenAL Soft on the default device: one source per voice, one buffer per clip (uploaded on first play).
class OpenAlBackend final : public AudioBackend {
public:
    // The backend on the default device, or none when no device or context can be had.
    static std::unique_ptr<OpenAlBackend> Open();
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    bool audible() const override { return true; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;

private:
    struct UploadedClip {
        std::shared_ptr<const AudioClip> clip;  // keeps the address used as the key valid
        unsigned buffer = 0;
    };

    OpenAlBackend(ALCdevice_struct* device, ALCcontext_struct* context) : device_(device), context_(context) {}
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::unordered_map<const AudioClip*, UploadedClip> buffers_;
    bool reportedError_ = false;
};

}  // namespace qv
