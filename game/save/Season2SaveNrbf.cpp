#include "game/save/Season2SaveNrbf.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/serial/ByteReader.h"
#include "engine/serial/ByteWriter.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/ObjectView.h"
#include "engine/serial/RecordPieces.h"

namespace game {

namespace {

using namespace engine::nrbf;

// The root and the game's library take the first two ids of every file.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

MemberType TypeOf(std::int32_t Season2Save::*) {
    return MemberType::Primitive(PrimitiveType::Int32);
}
MemberType TypeOf(bool Season2Save::*) {
    return MemberType::Primitive(PrimitiveType::Boolean);
}

// Everything before the members' values, which depends only on the library name.
std::vector<std::byte> MakePrologue(std::string_view library) {
    ClassInfo info{std::string(kSeason2Class), std::string(library), {}, {}, false};
    for (const Season2Field& field : Season2Fields()) {
        info.memberNames.emplace_back(field.name);
        info.memberTypes.push_back(
            std::visit([](auto member) { return TypeOf(member); }, field.member));
    }
    ByteWriter out;
    WriteStreamHeader(out, kRootId);
    WriteLibrary(out, kLibraryId, library);
    out.U8(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
    out.I32(kRootId);
    out.Bytes(ClassMetadata(info, [](std::string_view) { return kLibraryId; }));
    return out.Take();
}

// Where the library's name starts: after the header and the library record's type and id.
constexpr std::size_t kLibraryNameAt = 1 + 16 + 1 + 4;

struct Prologue {
    std::string library;
    std::vector<std::byte> bytes;
};

// Saves are written on every tap under the same library name, and read back under it: keep
// the last prologue made.
Prologue& LastPrologue() {
    thread_local Prologue last;
    return last;
}

const std::vector<std::byte>& PrologueFor(std::string_view library) {
    Prologue& last = LastPrologue();
    if (last.bytes.empty() || last.library != library) {
        last.bytes = MakePrologue(library);
        last.library = library;
    }
    return last.bytes;
}

// Steps over the prologue the file starts with, the last one made or else the one its
// library name gives; returns that name, or nothing when the file starts otherwise.
std::optional<std::string> MatchPrologue(ByteReader& in, std::span<const std::byte> bytes) {
    const Prologue& last = LastPrologue();
    if (!last.bytes.empty() && in.Match(last.bytes)) {
        return last.library;
    }
    if (bytes.size() < kLibraryNameAt) {
        return std::nullopt;
    }
    std::string library = ByteReader(bytes.subspan(kLibraryNameAt)).String();
    if (!IsReadableLibraryName(library) || !in.Match(PrologueFor(library))) {
        return std::nullopt;
    }
    return library;
}

void Decode(const ObjectView& view, std::string_view name, std::int32_t& out) {
    out = view.Int32(name);
}
void Decode(const ObjectView& view, std::string_view name, bool& out) {
    out = view.Bool(name);
}

}  // namespace

// The file is exactly the prologue its library name gives, the values, and the message end;
// Booleans are 0 or 1, as written.
std::optional<Season2Save> ReadSeason2Directly(std::span<const std::byte> bytes) {
    try {
        ByteReader in(bytes);
        std::optional<std::string> library = MatchPrologue(in, bytes);
        if (!library) {
            return std::nullopt;
        }
        Season2Save save;
        save.library = std::move(*library);
        bool written = true;
        for (const Season2Field& field : Season2Fields()) {
            std::visit(
                [&](auto member) {
                    if constexpr (std::is_same_v<decltype(save.*member), bool&>) {
                        const std::uint8_t value = in.U8();
                        written = written && value <= 1;
                        save.*member = value != 0;
                    } else {
                        save.*member = in.I32();
                    }
                },
                field.member);
        }
        if (written && in.U8() == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
            return save;
        }
    } catch (const std::exception&) {
        // Cut short or not this record: the general reader says which.
    }
    return std::nullopt;
}

Season2Save Season2FromNrbf(const ObjectPtr& root) {
    const ObjectView view(root, kSeason2Class);
    Season2Save save;
    save.library = view.object().classInfo->library;
    if (!IsReadableLibraryName(save.library)) {
        throw FormatError("the save record names no library");
    }
    for (const Season2Field& field : Season2Fields()) {
        std::visit([&](auto member) { Decode(view, field.name, save.*member); }, field.member);
    }
    return save;
}

Season2Save ReadSeason2(std::span<const std::byte> bytes) {
    if (std::optional<Season2Save> save = ReadSeason2Directly(bytes)) {
        return std::move(*save);
    }
    return Season2FromNrbf(ReadNrbf(bytes));
}

std::vector<std::byte> WriteSeason2(const Season2Save& save) {
    if (!IsReadableLibraryName(save.library)) {
        throw std::invalid_argument("no library name a save can carry: \"" + save.library + "\"");
    }
    ByteWriter out;
    const std::vector<std::byte>& prologue = PrologueFor(save.library);
    out.Reserve(prologue.size() + 4 * Season2Fields().size() + 1);
    out.Bytes(prologue);
    for (const Season2Field& field : Season2Fields()) {
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(save.*member), const bool&>) {
                    out.U8(save.*member ? 1 : 0);
                } else {
                    out.I32(save.*member);
                }
            },
            field.member);
    }
    out.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return out.Take();
}

}  // namespace game
