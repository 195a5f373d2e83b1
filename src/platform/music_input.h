#pragma once
// The bytes of a music file that FFmpeg is given. A wave file ends, for the
// library, where its "data" chunk ends: past its samples the library's wave
// reader walks on through whatever follows, a header every eight bytes, so a
// file followed by zeros (copied in part, or made at its full size first)
// would cost a read for every eight bytes of the zeros. Any other file is
// given whole.
#include <string_view>

struct AVIOContext;

namespace plat {

// A reading context over the file by its Windows-style name; null when the
// file does not open or the context cannot be made.
AVIOContext* MusicInput_Open(std::string_view name);
// Frees the context, its buffer and the file; nulls the pointer.
void MusicInput_Close(AVIOContext*& context);

}  // namespace plat
