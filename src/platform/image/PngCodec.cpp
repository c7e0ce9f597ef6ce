/*
 * Decodes PNG bytes to RGBA8 and encodes images to PNG, entirely in memory. Decode and Encode each
 * keep a PngSession on the stack and give libpng its address, through which the callbacks find the
 * input, the output and the error text. A libpng error reaches OnError, which stores the message
 * and jumps back to the setjmp in ReadHeader, ReadPixels or WritePixels; that function returns
 * false and its caller returns the stored text. The session is declared before the structs so that
 * it outlives them.
 */
#include "platform/image/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace qv {
namespace {

// Shared by libpng's callbacks through its io and error pointers.
struct PngSession {
    std::span<const std::uint8_t> input;
    std::size_t readOffset = 0;
    std::vector<std::uint8_t>* output = nullptr;
    std::string error;
};

PngSession& SessionOf(png_structp png) { return *static_cast<PngSession*>(png_get_error_ptr(png)); }

// libpng requires that an error handler does not return, so the message is stored before the jump.
void OnError(png_structp png, png_const_charp message) {
    SessionOf(png).error = std::string("PNG: ") + message;
    png_longjmp(png, 1);
}

// Warnings (odd colour profiles and the like) do not make an image unusable.
void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep data, png_size_t length) {
    PngSession& session = SessionOf(png);
    // readOffset never passes the input size, so the subtraction cannot wrap. With 100 bytes and
    // an offset of 90, a read of 10 succeeds and a read of 11 ends in png_error, which does not
    // come back here.
    if (length > session.input.size() - session.readOffset) png_error(png, "file is truncated");
    std::copy_n(session.input.data() + session.readOffset, length, data);
    session.readOffset += length;
}

void OnWrite(png_structp png, png_bytep data, png_size_t length) {
    std::vector<std::uint8_t>& output = *SessionOf(png).output;
    output.insert(output.end(), data, data + length);
}

// The output is a vector, so there is nothing to flush. A null flush callback would make libpng
// use its default one, which treats the io pointer as a FILE.
void OnFlush(png_structp) {}

// The libpng read or write struct with its info struct, released together.
class PngStructs {
public:
    enum class Mode { read, write };

    // The members are initialised in the order they are declared, so png_ must stay ahead of
    // info_, whose creation uses it.
    PngStructs(Mode mode, PngSession& session)
        : mode_(mode),
          png_(mode == Mode::read ? png_create_read_struct(PNG_LIBPNG_VER_STRING, &session, OnError, OnWarning)
                                  : png_create_write_struct(PNG_LIBPNG_VER_STRING, &session, OnError, OnWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    // Also runs after a failed creation, as libpng's destroy functions accept a null struct.
    ~PngStructs() {
        if (mode_ == Mode::read) {
            png_destroy_read_struct(&png_, &info_, nullptr);
        } else {
            png_destroy_write_struct(&png_, &info_);
        }
    }
    PngStructs(const PngStructs&) = delete;
    PngStructs& operator=(const PngStructs&) = delete;

    // Testing info_ covers both structs, because it stays null when png_ could not be created.
    bool Created() const { return info_ != nullptr; }
    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    Mode mode_;
    png_structp png_;
    png_infop info_;
};

// Everything libpng may jump out of lives in the functions that call setjmp; their frames hold no objects with
// destructors, and the buffers they fill belong to the caller.
bool ReadHeader(png_structp png, png_infop info) {
    // setjmp yields zero when first called and nonzero when OnError jumps back. The jump target is
    // valid only while this function runs, so each function that calls into libpng's reading or
    // writing sets its own.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    return true;
}

bool ReadPixels(png_structp png, png_infop info, Image& image, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    // These conversions bring the PNG colour types to 8-bit RGBA: palettes, low-depth grey and
    // transparency chunks are expanded, 16-bit samples are cut to 8, grey becomes RGB, and images
    // without alpha get an opaque one.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Updates info to describe the converted rows, so it has to follow the conversions and precede
    // the row size check.
    png_read_update_info(png, info);

    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // libpng writes this many bytes through each row pointer, so a mismatch must stop before the
    // read. A width of 100 needs 400.
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unsupported pixel layout");
    image.pixels.resize(image.ExpectedSize());
    rows.resize(static_cast<std::size_t>(image.height));
    // The pointers refer into image.pixels, so the buffer must have its final size before they are
    // taken.
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = image.pixels.data() + row * rowBytes;
    png_read_image(png, rows.data());
    return true;
}

// The rows must already point at the image's pixel rows, one for each line of its height.
bool WritePixels(png_structp png, png_infop info, const Image& image, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    const int colorType = image.format == PixelFormat::rgb8 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8, colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

DecodedImage PngCodec::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    PngSession session{.input = bytes};
    const PngStructs structs(PngStructs::Mode::read, session);
    if (!structs.Created()) return {.error = "PNG: out of memory"};
    png_set_read_fn(structs.Png(), &session, OnRead);
    // Bounds the inflated size of text and profile chunks, which a tiny file can otherwise blow up.
    png_set_chunk_malloc_max(structs.Png(), limits.maxInputBytes);
    if (!ReadHeader(structs.Png(), structs.Info())) return {.error = session.error};

    DecodedImage decoded{.image = {.width = static_cast<int>(png_get_image_width(structs.Png(), structs.Info())),
                                   .height = static_cast<int>(png_get_image_height(structs.Png(), structs.Info())),
                                   .format = PixelFormat::rgba8}};
    // Checked between header and pixels, because ReadPixels allocates the full image from these
    // dimensions.
    if (std::string refusal = limits.RefusalFor(decoded.image.width, decoded.image.height); !refusal.empty()) {
        return {.error = "PNG: " + refusal};
    }
    std::vector<png_bytep> rows;
    if (!ReadPixels(structs.Png(), structs.Info(), decoded.image, rows)) return {.error = session.error};
    return decoded;
}

EncodedImage PngCodec::Encode(const Image& image) {
    EncodedImage encoded;
    // OnWrite appends straight into the result. On failure a fresh result with only the error is
    // returned, so partial output is dropped.
    PngSession session{.output = &encoded.bytes};
    const PngStructs structs(PngStructs::Mode::write, session);
    if (!structs.Created()) return {.error = "PNG: out of memory"};
    png_set_write_fn(structs.Png(), &session, OnWrite, OnFlush);

    // Rows are packed without padding: 100 pixels take 300 bytes as rgb8 and 400 as rgba8.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * Image::BytesPerPixel(image.format);
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    // libpng only reads through these pointers when writing.
    auto* const pixels = const_cast<std::uint8_t*>(image.pixels.data());
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = pixels + row * rowBytes;
    if (!WritePixels(structs.Png(), structs.Info(), image, rows)) return {.error = session.error};
    return encoded;
}

}  // namespace qv
