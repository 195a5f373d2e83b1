#pragma once
// Animation scripts written in their keywords ("Play 0 0 0 4 2", "Wait 3",
// "End") assembled into the words GameScript.dat stores. Words are separated
// by white space; "#" starts a comment that runs to the end of the line. Each
// keyword takes exactly its operand count of decimal integers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datakit {

// The words of `source`; false with a message naming the line otherwise.
bool AssembleAnimScript(std::string_view source, std::vector<std::int32_t>& words,
                        std::string& error);

}  // namespace datakit
