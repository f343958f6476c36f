// The two block primitives through which every file is read or written.
#pragma once

#include <cstdint>

namespace zalt {

constexpr std::uint32_t PICTURE_FILE_LIMIT = 100000;

// Reads up to count bytes of the file into dest: 0, or -1 if it cannot be opened.
int readFileBlock(const char* name, std::uint8_t* dest, std::uint32_t count);

// Writes count bytes to the file: 0, or -1 for a count of 0 or a failed write.
// The file is replaced as a whole: a failed write leaves the old one intact.
int writeFileBlock(const char* name, const std::uint8_t* src, std::uint32_t count);

// Whether anything at all lies under the name, and whether it is a plain file
// (not a directory, a pipe or a device).
bool fileExists(const char* name);
bool isPlainFile(const char* name);

// Moves the file aside to its name with the suffix, replacing an older one
// of that name: 0, or -1 if it could not be moved.
int keepFileAs(const char* name, const char* suffix);

}  // namespace zalt
