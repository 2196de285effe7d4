#include "output/PngFile.h"

#include "base/ViewerError.h"

#include <png.h>

#include <climits>
#include <cstring>
#include <vector>

namespace corvane_view {
namespace {

// A png_image that frees what libpng holds for it however the function ends.
struct PngImage {
    png_image image;
    PngImage() {
        // libpng expects a zeroed structure with the version set before its first use.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
    // A copy would free the same libpng state twice.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

}  // namespace

void WritePng(const Image& image, const std::string& path) {
    std::vector<unsigned char> rgb(std::size_t(image.width) * image.height * 3);
    for (std::size_t p = 0; p < std::size_t(image.width) * image.height; ++p) {
        std::memcpy(&rgb[p * 3], &image.pixels[p * 4], 3);
    }
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width);
    png.image.height = static_cast<png_uint_32>(image.height);
    png.image.format = PNG_FORMAT_RGB;
#ifdef PNG_IMAGE_FLAG_FAST
    // Written about four times faster, at up to twice the size: the pictures are small either way.
    png.image.flags |= PNG_IMAGE_FLAG_FAST;
#endif
    // On failure libpng removes the partly written file and says why in the message.
    if (!png_image_write_to_file(&png.image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        throw ViewerError(kExitRender, "cannot write '" + path + "': " + png.image.message);
    }
}

Image ReadPng(const std::string& path) {
    PngImage png;
    if (!png_image_begin_read_from_file(&png.image, path.c_str())) {
        throw ViewerError(kExitInput, "cannot read '" + path + "': " + png.image.message);
    }
    // Keeps the casts to int in range, along with the 4 bytes per pixel of a row.
    if (png.image.width > INT_MAX / 4 || png.image.height > INT_MAX) {
        throw ViewerError(kExitInput, "cannot read '" + path + "': the picture is too large");
    }
    // Set between the two read calls: the first fills in the file's own format, and the second
    // converts to the one requested here, which matches Image's layout.
    png.image.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
    if (!png_image_finish_read(&png.image, nullptr, image.pixels.data(), 0, nullptr)) {
        throw ViewerError(kExitInput, "cannot read '" + path + "': " + png.image.message);
    }
    return image;
}

}  // namespace corvane_view
