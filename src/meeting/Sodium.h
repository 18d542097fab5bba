#pragma once
// libsodium made ready once per process, from whichever thread first needs it.

namespace tromel {

// False when the library cannot work here (no secure random source).
bool sodiumReady();

}  // namespace tromel
