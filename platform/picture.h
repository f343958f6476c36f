// The picture decoder and the one way every picture is loaded.
#pragma once

#include <cstdint>

#include "platform/buffers.h"

namespace zalt {

// 256 x (red, green, blue), each 0..63: the colour map of the last decoded picture.
extern std::uint8_t paletteTable[768];

// The paletteTable back to all black.
void resetPaletteTable();

// Decodes a file image of `size` bytes (only the first PICTURE_FILE_LIMIT
// count) into the buffer and the paletteTable. A file that is damaged or breaks
// the format's limits leaves both as they were and returns false.
bool decodePicture(const std::uint8_t* file, std::uint32_t size, PictureBuffer& dest);

// Reads the file into the fileBuffer, then decodePicture of the bytes read,
// only if the read succeeded. false leaves the buffer and the paletteTable as
// they were.
bool loadPicture(const char* name, PictureBuffer& dest);

}  // namespace zalt
