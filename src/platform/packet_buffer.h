#pragma once
// The compressed bytes a libavcodec decoder is sent, in one refcounted buffer
// that is reused for every packet while the decoder holds no reference to it:
// the decoder then takes a reference instead of a copy, and only the padding
// after the bytes (which decoders read past the end) is zeroed.
#include <cstdint>

struct AVBufferRef;
struct AVPacket;

namespace plat {

class PacketBuffer {
 public:
  PacketBuffer() = default;
  PacketBuffer(const PacketBuffer&) = delete;
  PacketBuffer& operator=(const PacketBuffer&) = delete;
  ~PacketBuffer();

  // Copies the bytes into the buffer (a new one only when the decoder still
  // holds the old one or it is too small) and points `packet` at them; the
  // packet borrows the buffer until Unload. False without memory.
  bool Load(AVPacket* packet, const void* data, std::uint32_t size);
  // Takes the buffer back from a packet that was sent.
  static void Unload(AVPacket* packet);

 private:
  AVBufferRef* buffer_ = nullptr;
};

}  // namespace plat
