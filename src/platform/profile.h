#pragma once
// The profile functions over an INI file of [Section] and key=value lines, as
// Windows programs store their settings. Section and key names compare without
// regard to ASCII letter case; values keep their bytes (Big5 included). Writing
// rewrites the file with every other line kept as it was. fileName is a
// Windows-style name resolved like every other file (so ".\zefconfig.ini" and
// ".\ZEFConfig.ini" name one file).
#include <cstdint>

namespace plat {

// Copies the value (or defaultValue when the file, section or key is missing)
// into out, cut to outSize - 1 bytes without splitting a Big5 pair, and
// terminated. Blanks around the value are dropped, and a pair of matching
// quotes around it. Returns the number of bytes copied, without the
// terminator. outSize 0 copies nothing and returns 0.
std::uint32_t GetPrivateProfileString(const char* section, const char* key,
                                      const char* defaultValue, char* out, std::uint32_t outSize,
                                      const char* fileName);

// Sets key=value in the section, adding the section and the key when they are
// missing (and creating the file). False when the file cannot be written.
bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName);

// The value read as a decimal number (leading digits, optional minus sign), or
// defaultValue when the key is missing or does not start with a number.
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* fileName);

// A profile structure: the bytes as two hexadecimal digits each, then two
// digits of the low 8 bits of their sum. The read fills `out` and returns true
// only when the value has exactly 2 * size + 2 digits and the sum matches;
// otherwise `out` is left untouched. Lower-case digits are read as well,
// so a hand-edited file works; writing always uses upper case.
bool GetPrivateProfileStruct(const char* section, const char* key, void* out, std::uint32_t size,
                             const char* fileName);
bool WritePrivateProfileStruct(const char* section, const char* key, const void* data,
                               std::uint32_t size, const char* fileName);

}  // namespace plat
