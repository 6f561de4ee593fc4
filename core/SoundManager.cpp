/*
 * Plays sound effects and haptics and applies the music and sound preferences to the mixer. Short
 * effects share one source through OneShot, while walking and area purchase have sources of their
 * own that can be stopped. Awake only publishes the instance in SM; the stored volumes reach the
 * mixer when manualStart is called.
 */
#include "core/SoundManager.h"

#include <cmath>

#include "backend/Example.h"
#include "core/PrefManager.h"
#include "engine/Debug.h"
#include "engine/audio/Audio.h"

engine::Ref<SoundManager> SoundManager::SM;

// A later instance replaces the earlier one in SM without destroying it.
void SoundManager::Awake() {
    SM = this;
}

engine::AudioMixer& SoundManager::Mixer() {
    return mixer ? *mixer : engine::Audio::Get().mixer();
}

// The setters also store what they are given, so this writes the same two preferences back.
void SoundManager::manualStart() {
    SetMusicVolume01(PrefManager::music());
    SetSfxVolume01(PrefManager::sound());
}

// The value works as a switch: 1 gives 20 * log10(1) = 0 dB, and 0 or less takes the silence level
// because its logarithm isn't finite.
void SoundManager::SetVolume(engine::AudioMixer& m, const char* param, int v) {
    m.SetFloat(param, v >= 1 ? 20.0f * std::log10(static_cast<float>(v)) : engine::AudioMixer::kSilenceDb);
}

void SoundManager::SetMusicVolume01(int v) {
    SetVolume(Mixer(), MUSIC_PARAM, v);
    PrefManager::set_music(v);
}

void SoundManager::SetSfxVolume01(int v) {
    SetVolume(Mixer(), SFX_PARAM, v);
    PrefManager::set_sound(v);
}

float SoundManager::Linear01ToDb(float v) {
    return v <= 0.0001f ? -80.0f : 20.0f * std::log10(v);
}

void SoundManager::OneShot(const std::string& clip, float volumeScale) {
    engine::AudioSource* source = m_OneShotSource.get();
    if (!source) {
        engine::Debug::LogError("SoundManager has no one-shot source for " + clip);
        return;
    }
    source->PlayOneShot(clip, volumeScale);
}

void SoundManager::btnSound() {
    OneShot(btnClip);
}
void SoundManager::OpenPopupSound() {
    OneShot(popUpOpenClip);
}
void SoundManager::ClosePopUpSound() {
    OneShot(popUpCloseClip);
}
void SoundManager::CoinAndGemCollection() {
    OneShot(gemAndCoinCollection);
}

// With the sound preference at 0 the clip is still started, at scale 0. The vibration depends on
// its own preference, so it can come without sound.
void SoundManager::winSound() {
    OneShot(winPopupClip, static_cast<float>(PrefManager::sound()));
    Vibrate();
}

void SoundManager::levelUpSound() {
    OneShot(levelUpClip, static_cast<float>(PrefManager::sound()));
    Vibrate();
}

void SoundManager::trainArival() {
    if (PrefManager::sound() > 0) OneShot(trainClip);
}

void SoundManager::orderComplete() {
    if (PrefManager::sound() > 0) OneShot(orderClip);
}

void SoundManager::Vibrate() {
    // Checked before the trigger is looked up, so a missing trigger is logged only when vibration
    // is on.
    if (PrefManager::vibrat() <= 0) return;
    if (Example* haptics = hapticss.get()) {
        haptics->TriggerHaptic("medium");
    } else {
        engine::Debug::LogError("SoundManager has no haptic trigger");
    }
}

void SoundManager::StartWalkSound() {
    // The isPlaying test allows repeated calls while walking: Play isn't called again until the
    // clip has ended or been stopped.
    if (engine::AudioSource* s = playerWalkSource.get(); s && !s->isPlaying()) s->Play();
}

void SoundManager::StopWalkSound() {
    if (engine::AudioSource* s = playerWalkSource.get(); s && s->isPlaying()) s->Stop();
}

// played holds the sound to one start per purchase: further calls do nothing, even after the clip
// has ended, until StopAreaBuySound clears the flag.
void SoundManager::PlayAreaBuySound() {
    if (played) return;
    played = true;
    if (engine::AudioSource* s = AreaBuySound.get(); s && !s->isPlaying()) s->Play();
}

void SoundManager::StopAreaBuySound() {
    played = false;
    if (engine::AudioSource* s = AreaBuySound.get()) s->Stop();
}
