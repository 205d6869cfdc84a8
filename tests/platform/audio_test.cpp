// Audio sources on the silent (dummy) sound device of headless play.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/audio/audio_source.h"
#include "tests/support/ui_fixture.h"

namespace {
using engine::audio::AudioSource;

// A mono 16-bit WAV of a tone, long enough to still be playing while a test runs.
std::string ToneWav(float seconds) {
  const int rate = 22050;
  const int samples = static_cast<int>(rate * seconds);
  std::string out;
  // Both helpers append the number's bytes as they lie in memory, which matches WAV's
  // little-endian order on a little-endian machine.
  auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes of WAVE, 24 of format chunk and 8 of
  // data header make 36. Three seconds are 66150 samples, so 132300 bytes of data and 132336 here.
  u32(36 + samples * 2);
  out += "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out += "data";
  u32(samples * 2);
  // A step of 0.06 radians per sample is about 210 Hz at this rate, and the peak of 8000 stays
  // well within 16 bits.
  for (int i = 0; i < samples; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
  return out;
}

class AudioTest : public testing_support::UiTest {
 protected:
  // Set in the constructor because SetUp, which runs later, opens the platform.
  AudioTest() { sound_ = true; }
  void SetUp() override {
    UiTest::SetUp();
    clip = WriteFile("tone.wav", ToneWav(3));
  }
  AudioSource& Source() { return root().AddChild("Speaker").AddComponent<AudioSource>(); }
  std::string clip;
};

TEST_F(AudioTest, TheDummyDeviceOpensHeadless) {
  EXPECT_TRUE(platform().audio().isOpen());
}

TEST_F(AudioTest, AClipPlaysUntilStoppedAndHidingTheSourceStopsIt) {
  AudioSource& s = Source();
  s.clip = clip;
  s.loop = true;
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  s.volume = 0;  // muted, not stopped
  Frames(1);
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  // Hiding the object must stop the sound with no call to Stop.
  s.gameObject().SetActive(false);
  EXPECT_FALSE(s.isPlaying());
}

// The music is not decoded whole when it starts: one looping clip at a time
// streams from its file; another looping clip meanwhile plays from memory.
TEST_F(AudioTest, OneLoopingClipAtATimeStreamsFromItsFile) {
  engine::platform::AudioDevice& device = platform().audio();
  const uint64_t music = device.Play("sounds/music_loop.ogg", true, 0.5f);
  ASSERT_NE(music, 0u);
  EXPECT_TRUE(device.Streams(music));
  EXPECT_TRUE(device.IsPlaying(music));
  const uint64_t second = device.Play(clip, true, 1);
  EXPECT_TRUE(device.IsPlaying(second));
  EXPECT_FALSE(device.Streams(second));
  device.SetVolume(music, 0);  // muted, not stopped
  EXPECT_TRUE(device.IsPlaying(music));
  device.SetPaused(true);  // the stream stands still with the clips
  EXPECT_TRUE(device.paused());
  device.SetPaused(false);
  device.Stop(music);
  EXPECT_FALSE(device.IsPlaying(music));
  EXPECT_TRUE(device.IsPlaying(second));
  const uint64_t again = device.Play(clip, true, 1);  // the stream is free again
  EXPECT_TRUE(device.Streams(again));
  EXPECT_FALSE(device.Streams(device.Play(clip, false, 1)));  // a one-off is a clip
  device.Stop(second);
  device.Stop(again);
}

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheClip) {
  AudioSource& s = Source();
  s.clip = clip;
  s.Play();
  s.PlayOneShot(clip);
  s.PlayOneShot(clip, 0.5f);
  // One-shots are counted apart from the main clip, yet the single Stop below ends them as well.
  EXPECT_EQ(s.oneShotsPlaying(), 2u);
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_EQ(s.oneShotsPlaying(), 0u);
}

TEST_F(AudioTest, AnUnreadableClipPlaysNothing) {
  engine::LogCapture log;
  AudioSource& s = Source();
  s.clip = "sounds/none.wav";
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(log.Contains("none.wav"));
}

// Leaves the sound setting of the base fixture as it is, so no device is open; the test asserts
// this first.
class SilentAudioTest : public testing_support::UiTest {};

TEST_F(SilentAudioTest, WithoutADeviceASourceRemembersWhetherItWasStarted) {
  ASSERT_FALSE(platform().audio().isOpen());
  AudioSource& s = root().AddChild("Speaker").AddComponent<AudioSource>();
  s.clip = "sounds/anything.wav";
  s.Play();
  // The source counts as started although this file was never written, unlike with an open device,
  // where an unreadable clip does not play. One-shots are not remembered.
  EXPECT_TRUE(s.isPlaying());
  s.PlayOneShot(s.clip);
  EXPECT_EQ(s.oneShotsPlaying(), 0u);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
