/*
 * Carries a small live picture from one device to the other. On the writing side a repeating timer
 * reads the render texture, encodes it and leaves the JPEG in byteImage with statusSend set;
 * Serialize then hands it to the room link. On the reading side Serialize takes the newest frame
 * from the link and ShowFrame decodes it onto myImage. CallStart has to run first on the writer,
 * as it makes the capture buffer and starts the timer.
 */
#include "multiplayer/SendViewEnemyNew.h"

#include <utility>

#include "core/Modules.h"
#include "multiplayer/NetworkMagnager.h"
#include "platform/device/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
// A frame from the other device is a 60×80 picture: anything much larger is refused before decoding.
constexpr ImageLimits kFrameLimits{.maxWidth = 256, .maxHeight = 256, .maxInputBytes = 64u << 10};
}  // namespace

void SendViewEnemyNew::VisitFields(FieldVisitor& v) {
    v("widthImage", widthImage, FieldRange::Between(1, 256));
    v("heighImage", heighImage, FieldRange::Between(1, 256));
    v("isWriting", isWriting);
    v("maxPing", maxPing, FieldRange::AtLeast(0));
}

OperationTable SendViewEnemyNew::DeclareOperations() {
    return OperationTable::Of<SendViewEnemyNew>({
        {"CallStart", &SendViewEnemyNew::CallStart},
        {"UpdateSendImage", &SendViewEnemyNew::UpdateSendImage},
    });
}

void SendViewEnemyNew::CallStart() {
    statusSend = false;
    rectImage = {0, 0, static_cast<float>(widthImage), static_cast<float>(heighImage)};
    auto image = std::make_shared<Image>();
    image->width = widthImage;
    image->height = heighImage;
    image->format = PixelFormat::rgb8;
    // The size follows from the width, height and format, so this comes after they are set.
    image->pixels.assign(image->ExpectedSize(), 0);
    if (isWriting) {
        sendImage = std::move(image);
        InvokeRepeating("UpdateSendImage", kCaptureSeconds, kCaptureSeconds);
    } else {
        receiveImage = std::move(image);
    }
}

void SendViewEnemyNew::UpdateSendImage() {
    if (!Modules::startViewOnline || sendImage == nullptr) return;
    RoomLink* link = NetworkMagnager::Link();
    // A round trip above maxPing skips the capture; with the default of 500, exactly 500 ms still
    // sends.
    if (link == nullptr || link->RoundTripMs() > maxPing) return;
    // Without pixels (a headless run that draws nothing) there is no picture to send.
    if (myRender == nullptr || !myRender->HasPixels() || !myRender->ReadPixels(*sendImage, PixelFormat::rgb8)) return;
    EncodedImage jpeg = ImageCodec::EncodeJpeg(*sendImage);
    if (!jpeg.Ok()) return;
    byteImage = std::move(jpeg.bytes);
    statusSend = true;
}

void SendViewEnemyNew::Serialize(RoomLink& link) {
    if (!Modules::startViewOnline) return;
    if (isWriting) {
        if (!statusSend) return;
        link.WriteStream(objectId, byteImage);
        // The flag drops so that the same frame is not written again before a new capture.
        statusSend = false;
        return;
    }
    if (myImage == nullptr) return;
    if (std::optional<RoomLink::Bytes> frame = link.ReadStream(objectId)) ShowFrame(*frame);
}

void SendViewEnemyNew::ShowFrame(const RoomLink::Bytes& jpeg) {
    DecodedImage decoded = ImageCodec::Decode(jpeg, kFrameLimits);
    if (!decoded.Ok()) {
        Log::Warning("room: a live view frame could not be read: " + decoded.error);
        return;
    }
    // Each frame gets an image of its own, so whoever still holds the previous one sees it
    // unchanged.
    receiveImage = std::make_shared<const Image>(std::move(decoded.image));
    myImage->SetTexture(receiveImage);
    if (NetworkMagnager* manager = NetworkMagnager::Current()) ++manager->liveFrames;
}

}  // namespace qv
