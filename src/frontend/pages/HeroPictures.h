#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/image/Image.h"

namespace qv {

class GameObject;
class Renderer;

// The hero page's row pictures: every character of the catalog in its idle pose and every board at the
// thumbnail angle, each drawn once, just before the first frame with pixels after Request, and kept
// until Release. Without pixels (the null renderer) none is ever drawn and rows keep their text.
class HeroPictures {
public:
    HeroPictures() = default;
    ~HeroPictures() { Release(); }
    HeroPictures(const HeroPictures&) = delete;
    HeroPictures& operator=(const HeroPictures&) = delete;

    // Asks for the pictures of both catalogs unless they are drawn or on their way; ready runs once they
    // are drawn.
    void Request(Renderer& renderer, std::function<void()> ready);
    // nullptr until drawn.
    std::shared_ptr<const Image> Hero(const std::string& code) const { return Find(heroes_, code); }
    std::shared_ptr<const Image> Board(const std::string& code) const { return Find(boards_, code); }
    // Frees the pictures and drops a request still waiting.
    void Release();

private:
    using ByCode = std::map<std::string, std::shared_ptr<const Image>>;

    void DrawAll(Renderer& renderer);
    static std::shared_ptr<const Image> Find(const ByCode& pictures, const std::string& code);

    ByCode heroes_;
    ByCode boards_;
    Renderer* renderer_ = nullptr;  // while a request waits
    std::uint64_t ticket_ = 0;
};

}  // namespace qv
