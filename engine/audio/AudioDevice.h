#pragma once
// Where the mix goes. Once a frame the device takes from the mixer what it needs for the
// coming real time, so sources end on time with or without a sound card.
#include <memory>
#include <vector>

namespace af {

class AudioMixer;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual int sampleRate() const = 0;
  // `dt`: real seconds of the frame just run.
  virtual void Pump(AudioMixer& mixer, float dt) = 0;
  virtual bool isNull() const = 0;
};

// No sound: playback advances by the frame time, without mixing unless `keepOutput` is set
// (then the frame's mix stays readable in output()).
class NullAudioDevice : public AudioDevice {
 public:
  explicit NullAudioDevice(int sampleRate = 48000) : rate_(sampleRate) {}
  int sampleRate() const override { return rate_; }
  void Pump(AudioMixer& mixer, float dt) override;
  bool isNull() const override { return true; }

  bool keepOutput = false;
  const std::vector<float>& output() const { return output_; }
  // With `keepOutput`, every frame's mix is also appended here while set (the run's sound).
  std::vector<float>* recording = nullptr;

 private:
  int rate_;
  double carry_ = 0.0;  // fraction of a sample left from the last frame
  std::vector<float> output_;
};

// The sound card through SDL (SDL_AUDIODRIVER picks the driver). Null, and logged, when no
// device opens.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(int sampleRate = 48000);

}  // namespace af
