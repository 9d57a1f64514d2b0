/*
 * Builds every sound by filling a SynthTrack with notes and rendering it once with ToClip. An
 * effect is one row of a constant table, found by using the SynthSound value as an index; the
 * row's arpeggio is expanded into plain notes and its own notes are added after that. The music
 * loop uses no row: nested loops over bars, beats and eighths compute each start time from the
 * beat length. No clip is kept here, so each call synthesises its sound again.
 */
#include "engine/audio/SynthSounds.h"

#include <array>

#include "engine/audio/Synth.h"

namespace engine {

namespace {

using W = Waveform;

// Notes one after another, each `step` seconds after the previous, fading over most of their
// length.
struct Arpeggio {
  Waveform wave = Waveform::Sine;
  float start = 0.0f;
  // May be shorter than `length`, and then neighbouring notes overlap: LevelUp steps 0.08 s with
  // 0.2 s notes, so up to three sound at once.
  float step = 0.0f;
  float length = 0.0f;
  float volume = 0.0f;
  // Only the first `count` pitches are played, so `count` must not exceed 5.
  std::array<float, 5> hz{};
  size_t count = 0;
};

// A row is matched to its sound by position alone, so adding or moving a SynthSound means doing
// the same here. A row left out at the end would still compile, as an empty name with zero length
// and no notes.
struct Recipe {
  std::string_view name;
  // Seconds of the whole track. It has to reach the end of the latest note or that note is cut:
  // Win's last notes end at 0.36 + 0.8 = 1.16 s, inside its 1.2 s.
  float length;
  std::array<Note, 2> notes{};
  // Unused entries of `notes` hold the default Note, an audible 440 Hz sine, so this count is what
  // keeps them out of the mix.
  size_t noteCount = 0;
  Arpeggio arpeggio{};
};

// In SynthSound order.
const std::array<Recipe, static_cast<size_t>(SynthSound::Count)> kRecipes = {{
    {"Click", 0.05f, {{{W::Square, 0, 0.04f, 1800, 1200, 0.25f, 0.001f, 0.03f}}}, 1},
    {"Shoot",
     0.12f,
     {{{W::Square, 0, 0.1f, 900, 300, 0.25f, 0.002f, 0.08f},
       {W::Noise, 0, 0.05f, 1, 1, 0.15f, 0.001f, 0.04f}}},
     2},
    {"Hit",
     0.1f,
     {{{W::Triangle, 0, 0.08f, 520, 260, 0.5f, 0.001f, 0.06f},
       {W::Noise, 0, 0.03f, 1, 1, 0.2f, 0.001f, 0.02f}}},
     2},
    {"CriticalHit",
     0.25f,
     {{{W::Square, 0.07f, 0.16f, 990, 1320, 0.25f, 0.002f, 0.12f},
       {W::Noise, 0, 0.05f, 1, 1, 0.2f, 0.001f, 0.04f}}},
     2,
     {W::Square, 0, 0.07f, 0.08f, 0.25f, {660}, 1}},
    {"ObstacleHit",
     0.3f,
     {{{W::Saw, 0, 0.25f, 180, 60, 0.5f, 0.002f, 0.2f},
       {W::Noise, 0, 0.12f, 1, 1, 0.35f, 0.001f, 0.1f}}},
     2},
    {"Upgrade", 0.4f, {}, 0, {W::Triangle, 0, 0.07f, 0.12f, 0.45f, {523, 659, 784, 1047}, 4}},
    {"Coin",
     0.25f,
     {{{W::Square, 0, 0.06f, 988, 988, 0.2f, 0.001f, 0.02f},
       {W::Square, 0.06f, 0.18f, 1319, 1319, 0.2f, 0.001f, 0.15f}}},
     2},
    {"Jump", 0.25f, {{{W::Sine, 0, 0.22f, 300, 900, 0.5f, 0.005f, 0.1f}}}, 1},
    {"Fall", 0.6f, {{{W::Triangle, 0, 0.55f, 800, 120, 0.5f, 0.005f, 0.2f}}}, 1},
    {"Explosion",
     0.7f,
     {{{W::Noise, 0, 0.65f, 1, 1, 0.6f, 0.002f, 0.6f},
       {W::Sine, 0, 0.5f, 120, 40, 0.6f, 0.002f, 0.45f}}},
     2},
    {"LevelUp", 0.6f, {}, 0, {W::Square, 0, 0.08f, 0.2f, 0.2f, {392, 523, 659, 784, 1047}, 5}},
    {"Win",
     1.2f,
     {{{W::Triangle, 0.36f, 0.8f, 1047, 1047, 0.4f, 0.01f, 0.6f},
       {W::Sine, 0.36f, 0.8f, 523, 523, 0.3f, 0.01f, 0.6f}}},
     2,
     {W::Triangle, 0, 0.12f, 0.3f, 0.4f, {523, 659, 784}, 3}},
    {"Fail",
     1.0f,
     {{{W::Saw, 0.6f, 0.4f, 330, 260, 0.25f, 0.01f, 0.3f}}},
     1,
     {W::Saw, 0, 0.2f, 0.3f, 0.25f, {392, 370, 349}, 3}},
    {"Shake",
     0.3f,
     {{{W::Sine, 0, 0.28f, 70, 45, 0.7f, 0.01f, 0.2f},
       {W::Noise, 0, 0.2f, 1, 1, 0.1f, 0.01f, 0.15f}}},
     2},
    {"PowerShoot",
     0.3f,
     {{{W::Saw, 0, 0.25f, 1400, 200, 0.3f, 0.002f, 0.2f},
       {W::Noise, 0, 0.08f, 1, 1, 0.25f, 0.001f, 0.06f}}},
     2},
    {"Bump",
     0.2f,
     {{{W::Sine, 0, 0.18f, 160, 70, 0.7f, 0.002f, 0.12f},
       {W::Noise, 0, 0.04f, 1, 1, 0.2f, 0.001f, 0.03f}}},
     2},
    {"StarLit", 0.35f, {}, 0, {W::Sine, 0, 0.05f, 0.25f, 0.35f, {1319, 1760, 2637}, 3}},
    {"Evolve",
     0.9f,
     {{{W::Triangle, 0, 0.85f, 220, 880, 0.35f, 0.02f, 0.3f}}},
     1,
     {W::Square, 0.3f, 0.1f, 0.25f, 0.15f, {659, 784, 988, 1319}, 4}},
}};

}  // namespace

// The view points at a string literal in the table, so it stays valid for the whole run. Count and
// values beyond it give an empty view.
std::string_view SynthSoundName(SynthSound sound) {
  size_t i = static_cast<size_t>(sound);
  return i < kRecipes.size() ? kRecipes[i].name : std::string_view();
}

AudioClipRef MakeSound(SynthSound sound) {
  size_t i = static_cast<size_t>(sound);
  if (i >= kRecipes.size()) return nullptr;
  const Recipe& recipe = kRecipes[i];
  SynthTrack track(recipe.length);
  const Arpeggio& a = recipe.arpeggio;
  for (size_t n = 0; n < a.count; ++n) {
    // Upgrade's fourth note (n = 3) starts at 0 + 0.07 * 3 = 0.21 s and ends at 0.33 s.
    float start = a.start + a.step * static_cast<float>(n);
    // Equal start and end pitches keep the note from gliding. The release scales with the length:
    // a 0.12 s note fades over its last 0.072 s.
    track.Add({a.wave, start, a.length, a.hz[n], a.hz[n], a.volume, 0.005f, a.length * 0.6f});
  }
  for (size_t n = 0; n < recipe.noteCount; ++n) track.Add(recipe.notes[n]);
  return track.ToClip(std::string(recipe.name));
}

AudioClipRef MakeMusicLoop() {
  constexpr float kBeat = 0.5f;
  constexpr int kBars = 4;
  SynthTrack t(kBars * 4 * kBeat);
  // A minor, F, C, G: one root a bar for the bass, the chord broken into eighths above it.
  constexpr float kRoots[kBars] = {110.0f, 87.31f, 130.81f, 98.0f};
  constexpr float kChords[kBars][3] = {{440.0f, 523.25f, 659.25f},
                                       {349.23f, 440.0f, 523.25f},
                                       {523.25f, 659.25f, 783.99f},
                                       {392.0f, 493.88f, 587.33f}};
  for (int bar = 0; bar < kBars; ++bar) {
    float barStart = static_cast<float>(bar) * 4 * kBeat;
    for (int beat = 0; beat < 4; ++beat) {
      float start = barStart + static_cast<float>(beat) * kBeat;
      // Sounding for 0.45 s of each 0.5 s beat leaves a short gap, so the repeated root is heard
      // as separate notes.
      t.Add(
          {Waveform::Triangle, start, kBeat * 0.9f, kRoots[bar], kRoots[bar], 0.35f, 0.01f, 0.1f});
      // The hat falls halfway between beats, 0.25 s after the bass note.
      t.Add({Waveform::Noise, start + kBeat * 0.5f, 0.04f, 1, 1, 0.06f, 0.001f, 0.035f});
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      // Eight eighths over three chord notes run 0 1 2 0 1 2 0 1, and the next bar starts again
      // from its first note.
      float hz = kChords[bar][eighth % 3];
      float start = barStart + static_cast<float>(eighth) * kBeat * 0.5f;
      // The last eighth starts at 7.75 s and ends at 7.95 s, as does the last bass note, so
      // nothing is cut where the loop restarts.
      t.Add({Waveform::Square, start, kBeat * 0.4f, hz, hz, 0.08f, 0.005f, 0.15f});
    }
  }
  return t.ToClip("Music");
}

}  // namespace engine
