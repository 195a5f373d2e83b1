/*
 * Gives a libavcodec packet a borrowed view of one reusable padded buffer: Load copies the bytes
 * in and points the packet at them, and Unload must clear the packet before it is unreferenced,
 * since the packet holds no reference of its own.
 */
#include "platform/packet_buffer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
}

#include <cstring>

namespace plat {

PacketBuffer::~PacketBuffer() {
  av_buffer_unref(&buffer_);
}

bool PacketBuffer::Load(AVPacket* packet, const void* data, std::uint32_t size) {
  // Keeps size plus padding within int range, as packet->size is an int.
  if (size > static_cast<std::uint32_t>(INT32_MAX) - AV_INPUT_BUFFER_PADDING_SIZE) {
    return false;
  }
  const std::size_t needed = std::size_t{size} + AV_INPUT_BUFFER_PADDING_SIZE;
  if (buffer_ == nullptr || av_buffer_is_writable(buffer_) == 0 || buffer_->size < needed) {
    av_buffer_unref(&buffer_);
    buffer_ = av_buffer_alloc(needed);
    if (buffer_ == nullptr) {
      return false;
    }
  }
  std::memcpy(buffer_->data, data, size);
  std::memset(buffer_->data + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
  packet->buf = buffer_;
  packet->data = buffer_->data;
  packet->size = static_cast<int>(size);
  return true;
}

void PacketBuffer::Unload(AVPacket* packet) {
  packet->buf = nullptr;
  packet->data = nullptr;
  packet->size = 0;
}

}  // namespace plat
