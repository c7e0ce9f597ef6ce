/*
 * Plays voices through OpenAL, where a voice id is the source name itself and 0 stands for a voice
 * that could not be had. Clips are uploaded on first play and their buffers kept until the backend
 * goes. Each call works on the current context, which Open sets and the destructor clears, so
 * voices have to be given back before that.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

#include "platform/device/Log.h"

namespace qv {

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Either step can fail, so the context is destroyed only if it exists, and before the device
    // it belongs to.
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // Reading the error also clears it, so the later checks do not pick up one left from setup.
    alGetError();
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::~OpenAlBackend() {
    // Buffers go while the context is still current; then it is detached, destroyed, and its
    // device closed last.
    for (const auto& [clip, uploaded] : buffers_) alDeleteBuffers(1, &uploaded.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

AudioBackend::VoiceId OpenAlBackend::CreateVoice() {
    ALuint source = 0;
    alGenSources(1, &source);
    // alGenSources returns nothing, so the error state is the only sign of failure.
    if (alGetError() != AL_NO_ERROR) {
        // The device's source limit; the voice still plays, silently.
        if (!reportedError_) Log::Warning("the sound device has no more sources; further voices are silent");
        reportedError_ = true;
        return 0;
    }
    // Flat (non-positional) sound: the source stays on the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    return source;
}

void OpenAlBackend::DestroyVoice(VoiceId voice) {
    if (voice == 0) return;
    alSourceStop(voice);
    alDeleteSources(1, &voice);
}

unsigned OpenAlBackend::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // The key is the clip's address, not its name, so a clip that replaces another under the same
    // name gets its own buffer.
    const auto found = buffers_.find(clip.get());
    if (found != buffers_.end()) return found->second.buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes, not samples: one second at 44100 Hz is 88200.
    const auto bytes = static_cast<ALsizei>(clip->samples.size() * sizeof(clip->samples[0]));
    alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(), bytes, clip->sampleRate);
    // One check covers both creating and filling the buffer. A refused clip is not remembered, so
    // its next play tries the upload again.
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("the sound device refused the clip '" + clip->name + "'");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(clip.get(), UploadedClip{clip, buffer});
    return buffer;
}

void OpenAlBackend::Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (voice == 0) return;
    const ALuint buffer = BufferOf(clip);
    if (buffer == 0) return;
    // OpenAL rejects a new buffer on a source that is playing or paused, so the stop must come
    // first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before the start, so the first samples already sound at the right pitch and volume.
    Apply(voice, settings);
    alSourcePlay(voice);
}

void OpenAlBackend::Apply(VoiceId voice, const VoiceSettings& settings) {
    if (voice == 0) return;
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSourcef(voice, AL_GAIN, settings.volume);
    alSourcei(voice, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::Stop(VoiceId voice) {
    if (voice != 0) alSourceStop(voice);
}

}  // namespace qv
