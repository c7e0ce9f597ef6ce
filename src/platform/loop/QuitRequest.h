#pragma once

namespace qv {

// The game asking to end the program: the windowed and headless sessions stop after the current frame.
class QuitRequest {
public:
    static void Request() { requested_ = true; }
    static bool requested() { return requested_; }
    static void Clear() { requested_ = false; }

private:
    static inline bool requested_ = false;
};

}  // namespace qv
