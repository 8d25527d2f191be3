/*
 * Turns RGBA pixels into PNG bytes and back, logging the reason when a step fails. Both write_png
 * overloads end in encode_png, which builds the whole PNG in memory, and only a finished result
 * goes on to write_file_atomic, so a failed encode leaves the target alone. Loading mirrors this:
 * load_png reads the file and decode_png does the work for files and memory alike.
 */
#include "engine/io/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <limits>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"

namespace engine {
namespace {

// stb_image_write hands over its output through this callback; context is the std::string from
// encode_png. Appending keeps the result right however many pieces arrive.
void append_bytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

}  // namespace

std::string encode_png(int width, int height, const uint8_t* rgba, int stride_bytes) {
  std::string out;
  // The limit of 1 << 24 keeps width * 4 below within int: 16777216 * 4 is 67108864.
  if (width <= 0 || height <= 0 || rgba == nullptr || width > (1 << 24) || height > (1 << 24)) {
    log_error("Cannot encode PNG: bad size " + std::to_string(width) + "x" + std::to_string(height));
    return out;
  }
  // The default must be filled in before the next check, which would refuse 0 as too small.
  if (stride_bytes == 0) stride_bytes = width * 4;
  if (stride_bytes < width * 4) {
    log_error("Cannot encode PNG: stride smaller than a row: " + std::to_string(stride_bytes));
    return out;
  }
  if (!stbi_write_png_to_func(append_bytes, &out, width, height, 4, rgba, stride_bytes)) {
    log_error("Cannot encode PNG: stb_image_write failed");
    // Drops any partial output, because an empty string is how write_png recognises failure.
    out.clear();
  }
  return out;
}

bool write_png(const std::filesystem::path& path, int width, int height, const uint8_t* rgba,
               int stride_bytes) {
  std::string bytes = encode_png(width, height, rgba, stride_bytes);
  if (bytes.empty()) {
    log_error("Cannot write PNG: " + path.string());
    return false;
  }
  return write_file_atomic(path, bytes);
}

bool write_png(const std::filesystem::path& path, const Image& image) {
  // The raw-pointer overload cannot know how long the buffer is, so the length is checked here: a
  // 2x3 image needs exactly 24 bytes.
  if (image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) {
    log_error("Cannot write PNG: pixel count does not match the size: " + path.string());
    return false;
  }
  return write_png(path, image.width, image.height, image.rgba.data());
}

std::optional<Image> decode_png(std::string_view bytes, std::string_view source) {
  // stb_image takes the length as an int, so anything longer must be refused before the cast.
  if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max())) {
    log_error("Cannot load image: " + std::string(source) + " (empty or too large)");
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  // The last argument asks for 4 channels whatever the source has; `channels` receives the
  // source's own count and is not used.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                                          &w, &h, &channels, 4);
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    log_error("Cannot load image: " + std::string(source) + " (" + (reason ? reason : "unknown") + ")");
    return std::nullopt;
  }
  Image image;
  image.width = w;
  image.height = h;
  // The pixels are copied so that stb's buffer can be released at once; the size_t casts keep the
  // product from being computed in int.
  image.rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
  stbi_image_free(pixels);
  return image;
}

std::optional<Image> load_png(const std::filesystem::path& path) {
  std::optional<std::string> bytes = read_file(path);
  if (!bytes) {
    log_error("Cannot load image: " + path.string() + " (cannot read the file)");
    return std::nullopt;
  }
  return decode_png(*bytes, path.string());
}

}  // namespace engine
