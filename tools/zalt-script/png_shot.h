#pragma once

#include <cstdint>
#include <string>

// Writes a 320 x 200 picture of red, green, blue bytes as a PNG file.
bool writePngShot(const std::string& file, const std::uint8_t* rgb);
