#pragma once
// PNG files (stb_image / stb_image_write), always 8-bit RGBA.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pixels row by row from the top, 4 bytes a pixel in the order R, G, B, A.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

// Writes the pixels as a PNG, atomically. stride_bytes is the distance between the
// starts of two rows (0 means width * 4). False, logged, on failure.
bool write_png(const std::filesystem::path& path, int width, int height, const uint8_t* rgba,
               int stride_bytes = 0);
bool write_png(const std::filesystem::path& path, const Image& image);

// The image as PNG bytes; empty on failure (logged).
std::string encode_png(int width, int height, const uint8_t* rgba, int stride_bytes = 0);

// Loads any image stb_image reads (PNG mainly) converted to RGBA. nullopt, logged,
// when the file is missing or not an image ("Cannot load image: " + path + reason).
std::optional<Image> load_png(const std::filesystem::path& path);
// The same on bytes in memory; `source` names them in the error.
std::optional<Image> decode_png(std::string_view bytes, std::string_view source = "memory");

}  // namespace engine
