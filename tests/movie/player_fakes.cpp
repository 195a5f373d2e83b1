/*
 * Each fake call below appends one string to the shared log, such as "demuxer.Rescan" or
 * "input.Open name mode", and returns a result field the test set. A few calls also change state
 * that another fake or a test reads. FakeDemuxer::Rescan adds frames to the FakeVideoBuffer that
 * FakeMovieComponents links in its constructor, and GetNextFrame counts them down.
 * FakeAudioRenderer::Play calls the callback stored by SetFillCallback, so prefill reaches the
 * player only if SetFillCallback came first. FakeInput grows its available size from the clock
 * once StartArriving has been called.
 */
#include "player_fakes.h"

#include <algorithm>
#include <cstring>

#include "game/spine/game_movie.h"
#include "platform/clock.h"

namespace player_test {

// std::find stops at the first match, so a call made several times gives its earliest position.
// For example, the log {"a","b","a"} with "a" gives 0.
int CallIndex(const CallLog& log, const std::string& call) {
  const auto found = std::find(log.begin(), log.end(), call);
  return found == log.end() ? -1 : static_cast<int>(found - log.begin());
}

// Only exact strings count: "demuxer.Attach input" is not counted under "demuxer.Attach".
int CallCount(const CallLog& log, const std::string& call) {
  return static_cast<int>(std::count(log.begin(), log.end(), call));
}

namespace {
namespace QUORVEL_UNITY_FILE {

// "who.Attach" and the upstream component's kind, as the log names it.
std::string AttachCall(const char* who, MediaComponent* upstream) {
  // The array is indexed by the number GetType returns, so each name must sit at its type's
  // number. A type outside 0..7 is logged as "?".
  static const char* const kKinds[] = {"input",  "demuxer",  "decoder",       "audioDecoder",
                                       "buffer", "renderer", "audioRenderer", "caption"};
  const int type = upstream->GetType();
  return std::string(who) + ".Attach " + (type >= 0 && type < 8 ? kKinds[type] : "?");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace

int FakeInput::Open(const char* name, int mode) {
  log_.push_back("input.Open " + std::string(name) + " " + std::to_string(mode));
  return openResult;
}

// Restarting the clock here means only time after this call adds bytes. While bytesPerMs_ is 0,
// which is the default, availableSize never grows.
void FakeInput::StartArriving(std::uint32_t bytesPerMs) {
  bytesPerMs_ = bytesPerMs;
  arrivalStartMs_ = plat::TimeMs();
}

std::uint32_t FakeInput::GetAvailableSize() {
  const std::uint32_t now = plat::TimeMs();
  // The call adds bytesPerMs_ times the milliseconds since the last call, capped at totalSize,
  // then moves the start so no interval is counted twice. For example, at 10 bytes/ms, 50 ms
  // later, 1 becomes 501 unless totalSize is smaller.
  availableSize = std::min(totalSize, availableSize + bytesPerMs_ * (now - arrivalStartMs_));
  arrivalStartMs_ = now;
  return availableSize;
}

int FakeDemuxer::Attach(MediaComponent* upstream) {
  log_.push_back(QUORVEL_UNITY_FILE::AttachCall("demuxer", upstream));
  return attachResult;
}

int FakeDemuxer::Rescan() {
  log_.push_back("demuxer.Rescan");
  // The frames go to the buffer only if one was linked. Clearing the count afterwards means a
  // second Rescan finds nothing new.
  if (videoBuffer != nullptr) {
    videoBuffer->framesLeft += framesFoundByRescan;
  }
  framesFoundByRescan = 0;
  return MEDIA_OK;
}

int FakeDemuxer::SeekAudioBytes(int, std::int64_t position) {
  log_.push_back("demuxer.SeekAudioBytes " + std::to_string(position));
  return MEDIA_OK;
}

int FakeDemuxer::Rewind() {
  log_.push_back("demuxer.Rewind");
  return MEDIA_OK;
}

int FakeVideoDecoder::Attach(MediaComponent* upstream) {
  log_.push_back(QUORVEL_UNITY_FILE::AttachCall("videoDecoder", upstream));
  return attachResult;
}

int FakeVideoDecoder::SetOutputFormat(int pixelFormat) {
  log_.push_back("videoDecoder.SetOutputFormat " + std::to_string(pixelFormat));
  return setOutputResult;
}

int FakeVideoBuffer::Attach(MediaComponent* upstream) {
  log_.push_back(QUORVEL_UNITY_FILE::AttachCall("videoBuffer", upstream));
  attached = true;
  return MEDIA_OK;
}

int FakeVideoBuffer::StopThread() {
  log_.push_back("videoBuffer.StopThread");
  return MEDIA_OK;
}

ByteBuffer* FakeVideoBuffer::GetNextFrame() {
  log_.push_back("videoBuffer.GetNextFrame");
  // This returns nullptr before Attach or once framesLeft is not above zero. The call is logged
  // either way, so the log counts attempts as well as deliveries.
  if (!attached || framesLeft <= 0) {
    return nullptr;
  }
  --framesLeft;
  return &frame_;
}

int FakeVideoBuffer::DropFrame() {
  log_.push_back("videoBuffer.DropFrame");
  // There is no floor here, so framesLeft can go negative. GetNextFrame then gives nullptr until
  // Rescan lifts the count above zero.
  --framesLeft;
  return MEDIA_OK;
}

int FakeVideoRenderer::DrawFrame(ByteBuffer*, const MovieRect& destination, int frameNumber,
                                 int rgb) {
  // The string is "left,top,right,bottom frameNumber rgb", for example "videoRenderer.DrawFrame
  // 0,0,400,250 7 1".
  log_.push_back("videoRenderer.DrawFrame " + std::to_string(destination.left) + "," +
                 std::to_string(destination.top) + "," + std::to_string(destination.right) + "," +
                 std::to_string(destination.bottom) + " " + std::to_string(frameNumber) + " " +
                 std::to_string(rgb));
  return MEDIA_OK;
}

int FakeVideoRenderer::Reset() {
  log_.push_back("videoRenderer.Reset");
  return MEDIA_OK;
}

int FakeAudioDecoder::Attach(MediaComponent* upstream) {
  log_.push_back(QUORVEL_UNITY_FILE::AttachCall("audioDecoder", upstream));
  return attachResult;
}

int FakeAudioDecoder::Reset() {
  log_.push_back("audioDecoder.Reset");
  return MEDIA_OK;
}

std::uint32_t FakeAudioDecoder::Read(std::uint8_t* destination, std::uint32_t bytes) {
  log_.push_back("audioDecoder.Read");
  // readable is never reduced, so each Read can deliver up to that many bytes again.
  const std::uint32_t got = std::min(bytes, readable);
  std::memset(destination, 0xAB, got);
  return got;
}

int FakeAudioRenderer::Open(plat::WindowHandle, const WaveFormat* format) {
  // A null format is logged with " ?" so a test can tell it apart from a real format.
  log_.push_back(format != nullptr ? "audioRenderer.Open" : "audioRenderer.Open ?");
  return openResult;
}

int FakeAudioRenderer::SetFillCallback(void* context, AudioFillCallback callback) {
  log_.push_back("audioRenderer.SetFillCallback");
  context_ = context;
  callback_ = callback;
  return MEDIA_OK;
}

int FakeAudioRenderer::SetVolume(int percent) {
  log_.push_back("audioRenderer.SetVolume " + std::to_string(percent));
  // This fails on every call, so the player's handling of a refused volume change runs every time.
  return MEDIA_FAILED;
}

int FakeAudioRenderer::Play() {
  log_.push_back("audioRenderer.Play");
  // The buffer is refilled with 0x11 on each Play, so bytes the callback writes show up as
  // changed. Without a callback, the buffer stays all 0x11.
  prefilled.assign(prefillBytes, 0x11);
  if (callback_ != nullptr) {
    callback_(context_, prefilled.data(), prefillBytes);
  }
  return playResult;
}

int FakeAudioRenderer::Close() {
  log_.push_back("audioRenderer.Close");
  closed = true;
  return MEDIA_OK;
}

int FakeAudioRenderer::TogglePause() {
  log_.push_back("audioRenderer.TogglePause");
  // AudioPaused on FakeMovieComponents reports this flag.
  paused = !paused;
  return MEDIA_OK;
}

int FakeAudioRenderer::Stop() {
  log_.push_back("audioRenderer.Stop");
  return MEDIA_OK;
}

FakeMovieComponents::FakeMovieComponents() {
  input = &fakeInput;
  demuxer = &fakeDemuxer;
  videoDecoder = &fakeVideoDecoder;
  videoBuffer = &fakeVideoBuffer;
  videoRenderer = &fakeVideoRenderer;
  audioDecoder = &fakeAudioDecoder;
  audioRenderer = &fakeAudioRenderer;
  // This link is what lets Rescan add frames to the same buffer the player reads through
  // videoBuffer.
  fakeDemuxer.videoBuffer = &fakeVideoBuffer;
}

int FakeMovieComponents::OpenVideoFormat(plat::WindowHandle, int width, int height,
                                         int pixelFormat) {
  // The string has no component prefix, for example "OpenVideoFormat 400x250 <pixelFormat>".
  log.push_back("OpenVideoFormat " + std::to_string(width) + "x" + std::to_string(height) + " " +
                std::to_string(pixelFormat));
  return MEDIA_OK;
}

}  // namespace player_test
