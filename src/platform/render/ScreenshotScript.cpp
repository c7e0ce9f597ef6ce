/*
 * Runs the script command that saves the current frame as a PNG. The file name is checked and its
 * folder made first; then the renderer is given a backend with pixels if it has none, draws, and
 * the screen is read back, encoded and written. Each step reports failure as text, with an empty
 * string for success, and the first failure ends the command before the report is touched.
 */
#include "platform/render/ScreenshotScript.h"

#include <filesystem>
#include <fstream>

#include "platform/device/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/Engine.h"
#include "platform/render/Renderer.h"

namespace qv {
namespace {

std::string WriteFile(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) return "cannot open '" + file + "' for writing";
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the check below instead of
    // passing unnoticed in the destructor.
    stream.close();
    if (!stream) return "cannot write '" + file + "'";
    return {};
}

// A script names its files relative to the output folder and cannot reach out of it.
std::string OutputFile(const ScriptSession& session, const std::string& name, std::filesystem::path& file) {
    const std::filesystem::path relative(name);
    if (relative.is_absolute()) return "'" + name + "' must be a name relative to the output folder";
    // Compares whole path parts: "a/../b" is refused even though it would end up inside, while
    // "a..b" is an ordinary name.
    for (const std::filesystem::path& part : relative) {
        if (part == "..") return "'" + name + "' must stay inside the output folder";
    }
    file = session.OutputFolder() / relative;
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return "cannot create the folder of '" + file.string() + "': " + error.message();
    return {};
}

}  // namespace

std::string ScreenshotScript::Screenshot(ScriptSession& session, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return "screenshot needs one file name";
    std::filesystem::path file;
    if (std::string failure = OutputFile(session, arguments[0], file); !failure.empty())
        return "screenshot: " + failure;
    Renderer& renderer = Engine::Current().GetOrCreateSystem<Renderer>();
    std::string error;
    if (!renderer.EnsurePixels(error)) return "screenshot: " + error;
    // Draws now, since the backend may have just been created and have no frame to read.
    renderer.RenderFrame();
    Image image;
    if (!renderer.ReadScreen(image, PixelFormat::rgb8)) return "screenshot: the frame cannot be read back";
    const EncodedImage png = ImageCodec::EncodePng(image);
    if (!png.Ok()) return "screenshot: " + png.error;
    if (std::string failure = WriteFile(file.string(), png.bytes); !failure.empty()) return "screenshot: " + failure;
    session.report()["screenshots"].push_back(file.string());
    Log::Info("screenshot written to " + file.string());
    return {};
}

}  // namespace qv
