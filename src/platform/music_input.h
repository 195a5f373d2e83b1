#pragma once
// The bytes of a music file that FFmpeg is given. A file copied in part, or
// made at its full size before it was written, runs on in zeros, and the
// library's readers would look through all of them: so the library is given
// only what can be music.
//
// A wave file ends where its "data" chunk ends: past its samples the wave
// reader walks on through whatever follows, a header every eight bytes.
//
// MPEG audio has no chunks to end it. Its frames each open with a sync word,
// which is never zero, and none is longer than a few kilobytes (under 2 KB at
// the highest bit rate of the lowest sample rate); the padding a tag may
// carry is kilobytes too. A run of a mebibyte of zeros is hundreds of times
// the longest of these, so no music lies inside it: the file ends, for the
// library, where the first such run begins. Without that the library searches
// the zeros for a frame at every end of the music, and takes them into the
// duration it reckons from the file's size.
//
// Any other file is given whole: other formats may hold zeros as samples.
#include <cstdint>
#include <string_view>

struct AVIOContext;
struct AVInputFormat;

namespace plat {

inline constexpr std::uint64_t kMusicZeroRunBytes = std::uint64_t{1} << 20;

// A reading context over the file by its Windows-style name; null when the
// file does not open or the context cannot be made.
AVIOContext* MusicInput_Open(std::string_view name);
// The library's reader for the context's bytes (its probe, which also weighs
// the host path's extension), or null when none reads them. MPEG audio is
// ended at its first run of kMusicZeroRunBytes zeros before the reader is
// handed back, so the size the reader asks for is already the music's.
const AVInputFormat* MusicInput_ChooseReader(AVIOContext* context, const char* hostPath);
// Frees the context, its buffer and the file; nulls the pointer.
void MusicInput_Close(AVIOContext*& context);

}  // namespace plat
