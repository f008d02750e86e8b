#pragma once

namespace engine {

// Where a source's sound goes. Music, Effects and Disco each have an exposed volume and all
// feed Master, whose output passes the high-pass and low-pass filters.
enum class MixerGroup { Master, Music, Effects, Disco };

}  // namespace engine
