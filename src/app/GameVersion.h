#pragma once

namespace qv {

// The game's version; a recorded run replays only on the version that recorded it.
inline constexpr const char* kGameVersion = QV_GAME_VERSION;

}  // namespace qv
