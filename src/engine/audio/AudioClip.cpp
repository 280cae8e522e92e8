#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <utility>

#include "engine/core/Compat.h"

namespace engine {

namespace {
/// Clips left to the frame loop, oldest first (main thread only). Never destroyed: clips
/// held by statics made before it (the registry) leave it as they are destroyed at exit.
std::deque<const AudioClip*>& LoopQueue() {
  static auto& queue = *new std::deque<const AudioClip*>();
  return queue;
}
}  // namespace

AudioClip::AudioClip(std::string name, PcmBuffer pcm)
    : name_(std::move(name)),
      channels_(pcm.channels),
      pcm_(std::make_shared<const PcmBuffer>(std::move(pcm))) {}

AudioClip::AudioClip(std::string name, int channels, Generator gen)
    : name_(std::move(name)), channels_(channels), gen_(std::move(gen)) {}

AudioClip::~AudioClip() {
  // Made by a play, it may still wait in the queue.
  auto& q = LoopQueue();
  q.erase(std::remove(q.begin(), q.end(), this), q.end());
}

int AudioClip::samples() const {
  std::lock_guard lock(mu_);
  return pcm_ ? pcm_->frames() : 0;
}

bool AudioClip::loaded() const {
  std::lock_guard lock(mu_);
  return pcm_ != nullptr;
}

std::shared_ptr<const PcmBuffer> AudioClip::LoadAudioData() const {
  std::lock_guard lock(mu_);
  if (!pcm_ && making_.valid()) pcm_ = std::make_shared<const PcmBuffer>(making_.get());
  if (!pcm_ && gen_) pcm_ = std::make_shared<const PcmBuffer>(gen_());
  queued_ = false;
  return pcm_;
}

bool AudioClip::ready() const {
  std::lock_guard lock(mu_);
  if (queued_) return false;
  return pcm_ || !making_.valid() || making_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClip::Prepare() const {
  // Without threads the frame loop makes them, one clip a frame.
  if (!kHasThreads) return PrepareInLoop();
  std::lock_guard lock(mu_);
  if (pcm_ || !gen_ || making_.valid()) return;
  making_ = std::async(std::launch::async, gen_);
}

void AudioClip::PrepareInLoop() const {
  {
    std::lock_guard lock(mu_);
    if (pcm_ || !gen_ || making_.valid() || queued_) return;
    queued_ = true;
  }
  LoopQueue().push_back(this);
}

bool AudioClip::MakeQueued() {
  auto& q = LoopQueue();
  while (!q.empty()) {
    const AudioClip* clip = q.front();
    q.pop_front();
    if (!clip->queued_) continue;  // a play made it already
    clip->LoadAudioData();
    return true;
  }
  return false;
}

void AudioClip::UnloadAudioData() const {
  std::lock_guard lock(mu_);
  if (making_.valid()) making_.get();  // the worker's result would otherwise come back later
  if (gen_) pcm_.reset();
}

namespace {
std::vector<std::unique_ptr<AudioClip>>& Registry() {
  static std::vector<std::unique_ptr<AudioClip>> clips;
  return clips;
}
}  // namespace

AudioClip* AudioClips::Register(std::unique_ptr<AudioClip> clip) {
  auto& all = Registry();
  // Sources and managers hold clips by pointer for the whole run, so a name keeps its first
  // clip; registering it again (a second build of the sounds) changes nothing.
  if (AudioClip* existing = Get(clip->name())) return existing;
  all.push_back(std::move(clip));
  return all.back().get();
}

AudioClip* AudioClips::Get(const std::string& name) {
  for (auto& c : Registry())
    if (c->name() == name) return c.get();
  return nullptr;
}

std::vector<std::string> AudioClips::Names() {
  std::vector<std::string> names;
  for (auto& c : Registry()) names.push_back(c->name());
  return names;
}

void AudioClips::Clear() { Registry().clear(); }

}  // namespace engine
