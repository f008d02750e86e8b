#pragma once

#include <cstddef>
#include <vector>

#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

// Serialises the graph under `root` the way the platform serialiser does: libraries before
// the first record that needs them, ids from one counter, value types inline with negative
// ids, other objects and arrays by reference in the order first met, strings inline at
// first use, class metadata in full once per class, runs of nulls in arrays.
// Throws std::logic_error when the graph does not match its own class metadata.
std::vector<std::byte> WriteNrbf(const ObjectPtr& root);

}  // namespace engine::nrbf
