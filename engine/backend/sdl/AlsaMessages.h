#pragma once

namespace engine {

// On Linux, the sound library SDL uses prints its errors (a machine without a sound card has
// several) straight to the terminal; this sends them to our log instead, as info lines.
// Call before the audio device is opened; does nothing where that library is absent.
void RouteAlsaMessagesToLog();

}  // namespace engine
