#pragma once

namespace qv {

// Registers the game's components, script commands, dumps and built-in meshes under the owner "game".
// The program calls it once at start-up, after RegisterEngineTypes; a name taken twice throws
// RegistrationError.
void RegisterGameTypes();

}  // namespace qv
