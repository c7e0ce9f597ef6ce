#pragma once

namespace qv {

// Registers the engine's components and script commands under the owner "engine". The program calls it
// once at start-up, before the game's registration; a name taken twice throws RegistrationError.
void RegisterEngineTypes();

}  // namespace qv
