#include "platform/render/ScreenshotScript.h"

#include <fstream>

#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/net/ImageCodec.h"
#include "platform/render/Renderer.h"

namespace qv {
namespace {

std::string WriteFile(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) return "cannot open '" + file + "' for writing";
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    if (!stream) return "cannot write '" + file + "'";
    return {};
}

}  // namespace

std::string ScreenshotScript::Screenshot(ScriptSession& session, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return "screenshot needs one file name";
    Renderer& renderer = Engine::Current().GetOrCreateSystem<Renderer>();
    std::string error;
    if (!renderer.EnsurePixels(error)) return "screenshot: " + error;
    renderer.RenderFrame();
    Image image;
    if (!renderer.ReadScreen(image, PixelFormat::rgb8)) return "screenshot: the frame cannot be read back";
    const EncodedImage png = ImageCodec::EncodePng(image);
    if (!png.Ok()) return "screenshot: " + png.error;
    if (std::string failure = WriteFile(arguments[0], png.bytes); !failure.empty()) return "screenshot: " + failure;
    session.report()["screenshots"].push_back(arguments[0]);
    Log::Info("screenshot written to " + arguments[0]);
    return {};
}

}  // namespace qv
