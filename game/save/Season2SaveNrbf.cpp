#include "game/save/Season2SaveNrbf.h"

#include <memory>
#include <string>

#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "engine/serial/ObjectView.h"

namespace game {

namespace {

using namespace engine::nrbf;

engine::nrbf::MemberType TypeOf(std::int32_t Season2Save::*) {
    return MemberType::Primitive(PrimitiveType::Int32);
}
engine::nrbf::MemberType TypeOf(bool Season2Save::*) {
    return MemberType::Primitive(PrimitiveType::Boolean);
}

std::shared_ptr<const ClassInfo> MakeClass(std::string_view library) {
    ClassInfo info{std::string(kSeason2Class), std::string(library), {}, {}, false};
    for (const Season2Field& field : Season2Fields()) {
        info.memberNames.emplace_back(field.name);
        info.memberTypes.push_back(
            std::visit([](auto member) { return TypeOf(member); }, field.member));
    }
    return std::make_shared<const ClassInfo>(std::move(info));
}

// Saves are written on every tap under the same library name: keep its metadata.
const std::shared_ptr<const ClassInfo>& ClassFor(std::string_view library) {
    thread_local std::shared_ptr<const ClassInfo> cached;
    if (!cached || cached->library != library) {
        cached = MakeClass(library);
    }
    return cached;
}

void Decode(const ObjectView& view, std::string_view name, std::int32_t& out) {
    out = view.Int32(name);
}
void Decode(const ObjectView& view, std::string_view name, bool& out) {
    out = view.Bool(name);
}

}  // namespace

Season2Save Season2FromNrbf(const ObjectPtr& root) {
    const ObjectView view(root, kSeason2Class);
    Season2Save save;
    save.library = view.object().classInfo->library;
    for (const Season2Field& field : Season2Fields()) {
        std::visit([&](auto member) { Decode(view, field.name, save.*member); }, field.member);
    }
    return save;
}

Season2Save ReadSeason2(std::span<const std::byte> bytes) {
    return Season2FromNrbf(ReadNrbf(bytes));
}

std::vector<std::byte> WriteSeason2(const Season2Save& save) {
    auto root = std::make_shared<Object>();
    root->classInfo = ClassFor(save.library);
    root->members.reserve(Season2Fields().size());
    for (const Season2Field& field : Season2Fields()) {
        std::visit([&](auto member) { root->members.emplace_back(save.*member); }, field.member);
    }
    return WriteNrbf(root);
}

}  // namespace game
