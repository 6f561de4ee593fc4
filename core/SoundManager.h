#pragma once
// The farm scene's single sound component: carries the music and sound settings to the mixer
// ("MusicVol", "SfxVol" in dB), plays the interface one-shots and jingles, keeps the footstep
// and area-buying loops, and gives a medium haptic pulse when vibration is on. The one-shots
// and loops follow the sound setting through the mixer only; winSound and levelUpSound also
// scale their jingle by it, the train and order jingles skip it when sound is off.
//
// Settings ("music", "sound", "vibrat") are ints 0 or 1, default 1.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

class Example;

class SoundManager : public engine::Component {
public:
    static constexpr const char* MUSIC_PARAM = "MusicVol";
    static constexpr const char* SFX_PARAM = "SfxVol";

    // Clip ids (scene content).
    std::string arabianBGMClip;  // not played
    std::string winPopupClip, trainClip, orderClip, levelUpClip;
    std::string bellRing, fenceDestroySound;  // not played
    engine::Ref<engine::AudioSource> m_OneShotSource;
    static engine::Ref<SoundManager> SM;
    engine::Ref<Example> hapticss;
    engine::AudioMixer* mixer = nullptr;                 // the world's mixer when none is set; not owned
    std::string musicGroup = "Music", sfxGroup = "SFX";  // not read: sources are routed in the scene
    std::string btnClip, popUpOpenClip, popUpCloseClip;
    engine::Ref<engine::AudioSource> playerWalkSource;
    std::string gemAndCoinCollection;
    engine::Ref<engine::AudioSource> AreaBuySound;
    bool played = false;  // the area-buying loop was started and not stopped since

    void Awake() override;

    void manualStart();
    // 20 x log10(v) dB for v >= 1, else -80 dB; stores v as the setting.
    void SetMusicVolume01(int v);
    void SetSfxVolume01(int v);
    static float Linear01ToDb(float v);

    void btnSound();
    void OpenPopupSound();
    void ClosePopUpSound();
    void CoinAndGemCollection();
    void winSound();
    void levelUpSound();
    void trainArival();
    void orderComplete();
    void Vibrate();
    void StartWalkSound();
    void StopWalkSound();
    void PlayAreaBuySound();
    void StopAreaBuySound();

private:
    engine::AudioMixer& Mixer();
    void OneShot(const std::string& clip, float volumeScale = 1);
    static void SetVolume(engine::AudioMixer& m, const char* param, int v);
};
