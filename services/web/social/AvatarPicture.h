#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::web {

// An uploaded avatar made safe to serve: decoded by the engine's bounded decoder (PNG or JPEG, nothing else),
// the middle square kept, scaled to 128×128 and encoded afresh as PNG, so no byte of the upload is passed on.
class AvatarPicture {
public:
    static constexpr int kSide = 128;
    static constexpr std::size_t kMaxUploadBytes = 2u << 20;
    static constexpr int kMaxUploadSide = 4096;

    struct Result {
        std::string png;
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    static Result FromUpload(std::string_view bytes);
};

}  // namespace qv::web
