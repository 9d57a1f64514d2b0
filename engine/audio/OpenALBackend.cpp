/*
 * Maps buffers and voices straight onto OpenAL buffers and sources, whose names serve as the ids.
 * Open makes its context current, and the other methods depend on that because the al calls name
 * no context. OpenAL reports failure through a stored error, so the create methods clear it, act,
 * then read it and return 0 on failure.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

std::unique_ptr<OpenALBackend> OpenALBackend::Open(const char* deviceName) {
  ALCdevice* device = alcOpenDevice(deviceName);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(device, context));
}

OpenALBackend::~OpenALBackend() {
  // Teardown reverses Open: a context must not be current when it is destroyed, and a device
  // cannot close while it still has contexts.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

AudioBufferId OpenALBackend::CreateBuffer(const AudioClip& clip) {
  // Clears an error left by an earlier call, which would otherwise look like a failure of
  // alGenBuffers.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  std::span<const int16_t> samples = clip.Samples();
  alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               clip.SampleRate());
  if (alGetError() != AL_NO_ERROR) {
    // The buffer name already exists here, so it is deleted to avoid a leak when the samples are
    // refused.
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

void OpenALBackend::DestroyBuffer(AudioBufferId buffer) {
  ALuint name = buffer;
  alDeleteBuffers(1, &name);
}

AudioVoiceId OpenALBackend::CreateVoice() {
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  // Screen-space sound: every voice plays centred, at full level regardless of distance.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  return source;
}

void OpenALBackend::DestroyVoice(AudioVoiceId voice) {
  ALuint source = voice;
  alSourceStop(source);
  alDeleteSources(1, &source);
}

void OpenALBackend::Play(AudioVoiceId voice, AudioBufferId buffer, const VoiceSettings& settings) {
  // OpenAL rejects a new buffer on a playing or paused source, so the source is stopped first.
  // Settings are applied before the start so that nothing sounds with the old gain or pitch.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  Apply(voice, settings);
  alSourcePlay(voice);
}

void OpenALBackend::Apply(AudioVoiceId voice, const VoiceSettings& settings) {
  alSourcef(voice, AL_GAIN, settings.gain);
  alSourcef(voice, AL_PITCH, ClampPitch(settings.pitch));
  alSourcei(voice, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenALBackend::Stop(AudioVoiceId voice) {
  alSourceStop(voice);
}

bool OpenALBackend::IsPlaying(AudioVoiceId voice) const {
  // Preset so that a failed query, which leaves the variable untouched, counts as not playing.
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace engine
