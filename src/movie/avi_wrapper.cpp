/*
 * Implements the AVI wrapper as a demuxer that forwards every stream query, read and seek to the
 * demuxer chosen when it is attached. Attach offers the upstream component to the owned AviDemuxer
 * through AttachFirstAccepting and stores the result in selected_, which is null when the demuxer
 * refuses. Detach passes the detach on and clears selected_. Every forwarding method tests
 * selected_ first, so calls made before a successful Attach or after Detach never reach the
 * demuxer and return the wrapper's fixed answers instead.
 */
#include "movie/avi_wrapper.h"

#include "movie/media_wrapper.h"

// The candidate lives as long as the wrapper; selected_ only points at it, so it is never deleted
// through selected_.
AviWrapper::AviWrapper() : aviDemuxer_(new AviDemuxer) {}

AviWrapper::~AviWrapper() {
  // Deleted by its concrete type, because the component destructors are not virtual; selected_ can
  // only alias this object, so it needs no cleanup of its own.
  delete aviDemuxer_;
}

const char* AviWrapper::GetName() {
  // Before Attach succeeds and after Detach, the wrapper reports its own name instead of the
  // demuxer's.
  return selected_ != nullptr ? selected_->GetName() : "AVI Wrapper";
}

int AviWrapper::Attach(MediaComponent* upstream) {
  // A refusal stores null here, so every later call takes the fixed answers until an Attach is
  // accepted.
  selected_ = AttachFirstAccepting<MediaDemuxer>(upstream, aviDemuxer_);
  return selected_ != nullptr ? MEDIA_OK : MEDIA_FAILED;
}

int AviWrapper::Detach() {
  // Clearing selected_ after the forward makes a second Detach do nothing, and it still answers
  // MEDIA_OK.
  if (selected_ != nullptr) {
    selected_->Detach();
    selected_ = nullptr;
  }
  return MEDIA_OK;
}

// With nothing selected every query answers its fixed value.
int AviWrapper::HasVideo(int stream) {
  return selected_ != nullptr ? selected_->HasVideo(stream) : 1;
}

int AviWrapper::HasAudio(int stream) {
  return selected_ != nullptr ? selected_->HasAudio(stream) : 1;
}

std::int32_t AviWrapper::GetWidth(int stream) {
  return selected_ != nullptr ? selected_->GetWidth(stream) : 1;
}

std::int32_t AviWrapper::GetHeight(int stream) {
  return selected_ != nullptr ? selected_->GetHeight(stream) : 1;
}

double AviWrapper::GetFrameRate(int stream) {
  return selected_ != nullptr ? selected_->GetFrameRate(stream) : 1.0;
}

const char* AviWrapper::GetFourCC(int stream) {
  // With nothing selected this answers a literal text rather than null, while the two format-block
  // queries below answer null.
  return selected_ != nullptr ? selected_->GetFourCC(stream) : "NULL";
}

const BitmapInfoHeader* AviWrapper::GetVideoFormat(int stream) {
  return selected_ != nullptr ? selected_->GetVideoFormat(stream) : nullptr;
}

std::int32_t AviWrapper::GetCurrentFrame(int stream) {
  return selected_ != nullptr ? selected_->GetCurrentFrame(stream) : 0;
}

std::int32_t AviWrapper::GetFrameCount(int stream) {
  return selected_ != nullptr ? selected_->GetFrameCount(stream) : 0;
}

std::int32_t AviWrapper::GetDurationMs(int stream) {
  return selected_ != nullptr ? selected_->GetDurationMs(stream) : 0;
}

std::int32_t AviWrapper::GetBitsPerSample(int stream) {
  return selected_ != nullptr ? selected_->GetBitsPerSample(stream) : 0;
}

std::int32_t AviWrapper::GetChannels(int stream) {
  return selected_ != nullptr ? selected_->GetChannels(stream) : 0;
}

std::int32_t AviWrapper::GetSampleRate(int stream) {
  return selected_ != nullptr ? selected_->GetSampleRate(stream) : 0;
}

AudioFormatBlock* AviWrapper::GetAudioFormat(int stream) {
  return selected_ != nullptr ? selected_->GetAudioFormat(stream) : nullptr;
}

std::uint32_t AviWrapper::GetCurrentFrameSize(int stream) {
  return selected_ != nullptr ? selected_->GetCurrentFrameSize(stream) : 0;
}

std::uint32_t AviWrapper::ReadVideoFrame(int stream, ByteBuffer* buffer) {
  // The fallback 1 equals MEDIA_FAILED, so a read with nothing selected reports failure and leaves
  // the buffer unchanged.
  return selected_ != nullptr ? selected_->ReadVideoFrame(stream, buffer) : 1;
}

std::uint32_t AviWrapper::ReadAudio(int stream, std::uint8_t* destination, std::uint32_t bytes) {
  // With nothing selected the answer is 1 and destination is not written.
  return selected_ != nullptr ? selected_->ReadAudio(stream, destination, bytes) : 1;
}

int AviWrapper::Rescan() {
  return selected_ != nullptr ? selected_->Rescan() : 1;
}

// With nothing selected, the seek, rescan and rewind operations answer MEDIA_FAILED, so they have
// no effect on any stream position.
int AviWrapper::SeekAudioBytes(int stream, std::int64_t position) {
  return selected_ != nullptr ? selected_->SeekAudioBytes(stream, position) : 1;
}

int AviWrapper::SeekVideoFrame(int stream, std::int32_t frame) {
  return selected_ != nullptr ? selected_->SeekVideoFrame(stream, frame) : 1;
}

int AviWrapper::SyncAudioToVideo(int stream) {
  return selected_ != nullptr ? selected_->SyncAudioToVideo(stream) : 1;
}

int AviWrapper::SeekPercent(int stream, int percent) {
  return selected_ != nullptr ? selected_->SeekPercent(stream, percent) : 1;
}

int AviWrapper::Rewind() {
  return selected_ != nullptr ? selected_->Rewind() : 1;
}

int AviWrapper::NextKeyFrame(int stream) {
  return selected_ != nullptr ? selected_->NextKeyFrame(stream) : 1;
}

int AviWrapper::PrevKeyFrame(int stream) {
  return selected_ != nullptr ? selected_->PrevKeyFrame(stream) : 1;
}
