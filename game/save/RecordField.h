#pragma once

#include <string_view>
#include <variant>

namespace game {

// One member of a save record: its name in the file and where it lives in the struct.
// A table of these drives both the file mapping and the JSON mapping of a record.
template <class Record, class... Types>
struct RecordField {
    std::string_view name;
    std::variant<Types Record::*...> member;
};

}  // namespace game
