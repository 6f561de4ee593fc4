/*
 * Exercises the audio system and compares its journal with the calls made on the mixer, audio
 * sources and haptics. The source test advances simulated time between calls, so clip ends and
 * record times follow from the frames run. Refused mixer and haptic calls return false and leave
 * no journal record, which is why both the return values and the journal are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class AudioTest : public testing_support::TestWorld {
  protected:
    Audio& audio() { return w().System<Audio>(); }
    // Flattens each record to one line. Clip and name are joined without a separator, and an empty
    // source leaves two spaces, as in "Haptic  success".
    std::vector<std::string> Ops() const {
        std::vector<std::string> out;
        for (const AudioRecord& r : world->System<Audio>().journal())
            out.push_back(r.op + " " + r.source + " " + r.clip + r.name);
        return out;
    }
};

TEST_F(AudioTest, MixerParametersInDecibels) {
    AudioMixer& m = audio().mixer();
    float db = 1;
    ASSERT_TRUE(m.GetFloat("MusicVol", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_TRUE(m.SetFloat("SfxVol", -80.0f));
    // Values below the floor are accepted but clamped, so -200 is stored as -80.
    EXPECT_TRUE(m.SetFloat("MusicVol", -200.0f));
    m.GetFloat("MusicVol", db);
    EXPECT_EQ(db, AudioMixer::kSilenceDb);
    EXPECT_FALSE(m.SetFloat("MasterVol", 0));
    EXPECT_FALSE(m.GetFloat("MasterVol", db));
    EXPECT_TRUE(Logged("no exposed parameter 'MasterVol'"));
    // The refused MasterVol call is not among the records, and the second record holds the clamped
    // value.
    auto sets = audio().Find("SetFloat");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[1].name, "MusicVol");
    EXPECT_EQ(sets[1].value, -80.0f);
}

TEST_F(AudioTest, SourcesAndHapticsAreJournaled) {
    audio().RegisterClip("tractor", 2.0f);
    GameObject* farm = w().CreateGameObject("Farm");
    GameObject* tractor = w().CreateGameObject("Tractor", &farm->transform());
    auto* src = tractor->AddComponent<AudioSource>();
    src->clip = "tractor";
    src->outputAudioMixerGroup = "SFX";
    src->set_volume(0.5f);

    Frames(6);
    src->Play();
    src->PlayOneShot("coin", 0.25f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_TRUE(Haptics::TriggerHaptic("success"));
    EXPECT_FALSE(Haptics::TriggerHaptic("buzz"));
    Seconds(2.1);
    EXPECT_FALSE(src->isPlaying());  // the 2 s clip is over

    src->loop = true;
    src->Play();
    Seconds(10);
    EXPECT_TRUE(src->isPlaying());
    tractor->SetActive(false);  // deactivation stops it
    EXPECT_FALSE(src->isPlaying());
    src->Play();  // ignored while inactive
    EXPECT_TRUE(Logged("ignored"));

    // A clip that runs out leaves no Stop record, while deactivation does. The refused "buzz" and
    // the Play made while inactive add nothing.
    const std::vector<std::string> expected = {"Play Farm/Tractor tractor", "PlayOneShot Farm/Tractor coin",
                                               "Haptic  success", "Play Farm/Tractor tractor",
                                               "Stop Farm/Tractor tractor"};
    EXPECT_EQ(Ops(), expected);
    const auto& j = audio().journal();
    // Six frames of 1/60 s ran before the first Play.
    EXPECT_NEAR(j[0].time, 0.1, 1e-9);
    EXPECT_EQ(j[0].volumeScale, 0.5f);
    EXPECT_EQ(j[0].group, "SFX");
    // The one-shot records its own scale, not the product with the source volume, 0.125.
    EXPECT_EQ(j[1].volumeScale, 0.25f);

    for (const char* name :
         {"warning", "failure", "success", "light", "medium", "heavy", "default", "vibrate", "selection"})
        EXPECT_TRUE(Haptics::TriggerHaptic(name)) << name;
    // Haptic names are case-sensitive.
    EXPECT_FALSE(Haptics::TriggerHaptic("Success"));
}

}  // namespace
