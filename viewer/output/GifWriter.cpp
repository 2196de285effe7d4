/*
 * Writes an animated GIF through giflib, one full-size frame at a time. The constructor writes the
 * header and the loop extension, each added frame is reduced to 256 colours and appended, and
 * closing finishes the file. The open file is shared state: a null handle means it is closed,
 * after which no frame is accepted. Write failures go through one function that closes the file
 * before it throws.
 */
#include "output/GifWriter.h"

#include "base/ViewerError.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <vector>

namespace corvane_view {
namespace {

constexpr int kPaletteSize = 256;

GifFileType* File(void* file) { return static_cast<GifFileType*>(file); }

}  // namespace

GifWriter::GifWriter(const std::string& path, int width, int height, int delayCentiseconds)
    : m_path(path), m_width(width), m_height(height), m_delay(delayCentiseconds) {
    int error = 0;
    // Opened here rather than by giflib, so that the file gets the usual permissions.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (descriptor < 0) Fail("cannot create", E_GIF_ERR_OPEN_FAILED);
    GifFileType* file = EGifOpenFileHandle(descriptor, &error);
    // giflib has not taken the descriptor over when this fails, so it is closed here; later,
    // closing the giflib file closes it.
    if (file == nullptr) {
        close(descriptor);
        Fail("cannot create", error);
    }
    m_file = file;
    // Must precede the screen descriptor, because that call writes the version into the header.
    // The null colour map there means no global palette, so each frame brings its own.
    EGifSetGifVersion(file, true);
    if (EGifPutScreenDesc(file, width, height, 8, 0, nullptr) == GIF_ERROR) {
        Fail("cannot write", file->Error);
    }
    // The application extension that makes viewers loop the animation for ever.
    const unsigned char loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(file, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(file, 3, loop) == GIF_ERROR ||
        EGifPutExtensionTrailer(file) == GIF_ERROR) {
        Fail("cannot write", file->Error);
    }
}

GifWriter::~GifWriter() {
    if (m_file != nullptr) {
        int error = 0;
        EGifCloseFile(File(m_file), &error);
    }
}

// Closes the file itself because the destructor does not run when the constructor throws. Callers
// pass file->Error as an argument, so it is read before the close frees the structure.
void GifWriter::Fail(const std::string& what, int code) {
    if (m_file != nullptr) {
        int ignored = 0;
        EGifCloseFile(File(m_file), &ignored);
        m_file = nullptr;
    }
    const char* reason = GifErrorString(code);
    throw ViewerError(kExitRender, what + " the animation " + m_path +
                                       (reason != nullptr ? std::string(": ") + reason : ""));
}

void GifWriter::Add(const Image& frame) {
    GifFileType* file = File(m_file);
    if (file == nullptr || frame.width != m_width || frame.height != m_height) {
        throw ViewerError(kExitRender, "a frame of the animation " + m_path + " has another size");
    }
    const std::size_t count = std::size_t(m_width) * m_height;
    std::vector<GifByteType> red(count), green(count), blue(count), indices(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The pixels are RGBA, four bytes each, while the quantiser takes separate colour planes;
        // alpha is dropped.
        red[i] = frame.pixels[4 * i];
        green[i] = frame.pixels[4 * i + 1];
        blue[i] = frame.pixels[4 * i + 2];
    }
    int colors = kPaletteSize;
    std::vector<GifColorType> palette(kPaletteSize);
    if (GifQuantizeBuffer(m_width, m_height, &colors, red.data(), green.data(), blue.data(),
                          indices.data(), palette.data()) == GIF_ERROR) {
        Fail("cannot quantise a frame of", D_GIF_ERR_NOT_ENOUGH_MEM);
    }
    // All 256 entries are passed even if the quantiser used fewer and lowered colors, as
    // GifMakeMapObject accepts only powers of two.
    ColorMapObject* map = GifMakeMapObject(kPaletteSize, palette.data());
    if (map == nullptr) Fail("cannot write", E_GIF_ERR_NOT_ENOUGH_MEM);

    GraphicsControlBlock control{};
    // A frame covers the whole screen, so the one before it need not be cleared.
    control.DisposalMode = DISPOSE_DO_NOT;
    // GIF delays are in hundredths of a second: 4 shows a frame for 40 ms.
    control.DelayTime = m_delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    bool ok = EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) !=
                  GIF_ERROR &&
              EGifPutImageDesc(file, 0, 0, m_width, m_height, false, map) != GIF_ERROR;
    // giflib keeps its own copy of the map in the image descriptor. Freeing it here, before the
    // rows, also covers the failure path, since Fail does not return.
    GifFreeMapObject(map);
    for (int y = 0; ok && y < m_height; ++y) {
        ok = EGifPutLine(file, &indices[std::size_t(y) * m_width], m_width) != GIF_ERROR;
    }
    if (!ok) Fail("cannot write", file->Error);
}

void GifWriter::Close() {
    // Makes a second call, or a call after a failure, do nothing.
    if (m_file == nullptr) return;
    int error = 0;
    const int result = EGifCloseFile(File(m_file), &error);
    // Cleared before Fail can run, so that neither it nor the destructor closes the file again.
    m_file = nullptr;
    if (result == GIF_ERROR) Fail("cannot finish", error);
}

}  // namespace corvane_view
