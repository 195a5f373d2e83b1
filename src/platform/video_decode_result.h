#pragma once
// What handing one packet to a video decoder, or draining it after the last,
// gave.
namespace plat {

enum class VideoDecodeResult {
  Refused,    // the decoder refused the packet
  Picture,    // a picture came (and was written when there was a frame for it)
  NoPicture,  // none came: the frame keeps what it held
  // None came because the decoder holds pictures back to put B-frames in
  // order: the next packet releases the picture it owes.
  Held,
};

}  // namespace plat
