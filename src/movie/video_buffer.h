#pragma once
// DefaultVideoBuffer ("Default Video Buffer"): one frame slot between the video
// decoder and the renderer. Each GetNextFrame decodes the next chunk into the
// slot on the caller's thread, at the moment the player asks; DropFrame skips
// one under the buffer's own mutex. (There is no decode-ahead worker: frames
// are only ever decoded on request.)
#include <cstdint>
#include <mutex>

#include "movie/media_interfaces.h"

class DefaultVideoBuffer final : public VideoBuffer {
 public:
  DefaultVideoBuffer();
  ~DefaultVideoBuffer();

  MediaComponentType GetType() override { return COMPONENT_VIDEO_BUFFER; }
  const char* GetName() override { return "Default Video Buffer"; }
  // Takes a video decoder whose frames have a size, and sizes the slot for
  // them (an earlier, smaller slot is freed first).
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  // Stores the decode parameter; answers 1.
  int Start(int parameter) override;
  int StopThread() override { return MEDIA_OK; }
  ByteBuffer* GetNextFrame() override;
  ByteBuffer* GetCurrentFrame() override;
  int DropFrame() override;

 private:
  ByteBuffer slot_;
  VideoDecoder* decoder_ = nullptr;
  std::mutex mutex_;
  int parameter_ = 0;
};
