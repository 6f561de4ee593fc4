/*
 * Plays nothing audible: it works out when a clip or one-shot would end, writes a journal record,
 * and answers isPlaying by comparing those end times with the world's clock.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"

namespace engine {

namespace {
std::string PathOf(const GameObject& go) {
    std::string p = go.name;
    // Walks up to the root, putting each parent in front, as in "Root/Child/Source".
    for (Transform* t = go.transform().parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}
}  // namespace

void AudioSource::set_volume(float v) {
    volume_ = Mathf::Clamp01(v);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarningf("AudioSource: {} on {} ignored: the source is disabled or inactive", what,
                       gameObject().name);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    Audio& a = Audio::Get();
    playing_ = true;
    // Pitch shortens the clip: 3 seconds at pitch 2 end after 1.5. The 0.01 floor keeps a zero or
    // negative pitch from dividing by zero or ending in the past.
    clip_end_ = a.world().time() + a.ClipLength(clip) / std::max(0.01f, pitch);
    AudioRecord r;
    r.source = PathOf(gameObject());
    r.op = "Play";
    r.clip = clip;
    r.volumeScale = volume_;
    r.group = outputAudioMixerGroup;
    a.Record(std::move(r));
}

void AudioSource::Stop() {
    // A negative one_shot_end_ means no one-shot, so stopping an idle source leaves no record.
    if (!playing_ && one_shot_end_ < 0) return;
    playing_ = false;
    one_shot_end_ = -1;
    AudioRecord r;
    r.source = PathOf(gameObject());
    r.op = "Stop";
    r.clip = clip;
    r.group = outputAudioMixerGroup;
    Audio::Get().Record(std::move(r));
}

void AudioSource::PlayOneShot(const std::string& clipId, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    Audio& a = Audio::Get();
    // Overlapping one-shots keep the latest end: a short one ending at 8 doesn't cut off one
    // lasting until 10.
    one_shot_end_ = std::max(one_shot_end_, a.world().time() + a.ClipLength(clipId) / std::max(0.01f, pitch));
    AudioRecord r;
    r.source = PathOf(gameObject());
    r.op = "PlayOneShot";
    r.clip = clipId;
    r.volumeScale = volumeScale;
    r.group = outputAudioMixerGroup;
    a.Record(std::move(r));
}

bool AudioSource::isPlaying() const {
    World* w = World::current();
    double now = w ? w->time() : 0;
    // A looping source ignores clip_end_ and plays until Stop.
    if (playing_ && (loop || now < clip_end_)) return true;
    return one_shot_end_ >= 0 && now < one_shot_end_;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
