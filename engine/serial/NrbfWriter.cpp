/*
 * Turns an object graph into the bytes of one serialised stream. A fresh Writer puts out a header,
 * the root object, then whatever the root leads to, and a closing MessageEnd. Strings and value
 * types go inline where they are met; other objects and arrays leave a reference behind and wait
 * in a queue, so the graph comes out breadth first. The order in which ids are requested decides
 * the numbers in the output.
 */
#include "engine/serial/NrbfWriter.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/serial/ByteWriter.h"

namespace engine::nrbf {

namespace {

// Good for one stream: the id counter and the tables are never reset. They hold plain pointers
// into the graph, which must stay alive and unchanged until Write returns.
class Writer {
  public:
    std::vector<std::byte> Write(const ObjectPtr& root) {
        out_.Reserve(2048);
        // Asked for before anything else, so the root gets id 1.
        const std::int32_t rootId = RequestId(root.get()).first;
        out_.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        out_.I32(rootId);
        out_.I32(-1);
        out_.I32(1);
        out_.I32(0);
        WriteObject(*root, rootId);
        while (!queue_.empty()) {
            // The pair is copied out before the pop, because writing the value may queue more
            // entries.
            const auto [id, value] = queue_.front();
            queue_.pop_front();
            WriteQueued(*value, id);
        }
        out_.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return out_.Take();
    }

  private:
    // Ids as the platform hands them out: every request takes the next number from the
    // counter, even for an object that already has an id, unless it asks for the same object
    // as the request before. Returns the id and whether the object is new.
    std::pair<std::int32_t, bool> RequestId(const void* identity) {
        if (identity == previous_) {
            return {previousId_, false};
        }
        // The number is spent even if the lookup then finds an older id: requests for A, B, A, C
        // give 1, 2, 1, 4.
        const std::int32_t candidate = nextId_++;
        const auto [found, added] = ids_.try_emplace(identity, candidate);
        previous_ = identity;
        previousId_ = found->second;
        return {found->second, added};
    }

    // Value types get a fresh negative id and leave the last request as it was.
    std::int32_t ValueTypeId() { return -nextId_++; }

    void Record(RecordType type) { out_.U8(static_cast<std::uint8_t>(type)); }

    // Writes the library's record on first use. Names are compared by text, since one name may sit
    // in several separate strings.
    std::int32_t LibraryId(const std::string& name) {
        for (const auto& [written, id] : libraries_) {
            if (*written == name) {
                return id;
            }
        }
        const std::int32_t id = RequestId(&name).first;
        libraries_.emplace_back(&name, id);
        Record(RecordType::BinaryLibrary);
        out_.I32(id);
        out_.String(name);
        return id;
    }

    // Must run before the class record is begun: WriteClassInfo and WriteTypeInfo call LibraryId
    // in the middle of that record, and by then the lookup has to succeed without writing
    // anything.
    void WriteLibrariesFor(const ClassInfo& info) {
        if (!info.library.empty()) {
            LibraryId(info.library);
        }
        for (const MemberType& type : info.memberTypes) {
            if (type.binaryType == BinaryType::Class) {
                LibraryId(type.library);
            }
        }
    }

    // The id of the object that carried this class's metadata, if one was written.
    const std::int32_t* MetadataId(const ClassInfo& info) const {
        for (const auto& [written, id] : classes_) {
            if (written == &info ||
                (written->name == info.name && written->library == info.library)) {
                return &id;
            }
        }
        return nullptr;
    }

    void WriteObject(const Object& object, std::int32_t id) {
        const ClassInfo& info = *object.classInfo;
        if (info.memberNames.size() != info.memberTypes.size() ||
            object.members.size() != info.memberTypes.size()) {
            throw std::logic_error("object of " + info.name + " does not match its members");
        }
        WriteLibrariesFor(info);
        if (const std::int32_t* metadataId = MetadataId(info)) {
            Record(RecordType::ClassWithId);
            out_.I32(id);
            out_.I32(*metadataId);
        } else {
            // Noted before the members are written, so a later instance, even one inline within
            // this object, refers back to this id. The id is negative when the first instance is a
            // value type.
            classes_.emplace_back(&info, id);
            WriteClassInfo(info, id);
        }
        for (std::size_t i = 0; i < object.members.size(); ++i) {
            WriteSlot(object.members[i], info.memberTypes[i]);
        }
    }

    void WriteClassInfo(const ClassInfo& info, std::int32_t id) {
        const bool system = info.library.empty();
        Record(system ? RecordType::SystemClassWithMembersAndTypes
                      : RecordType::ClassWithMembersAndTypes);
        out_.I32(id);
        out_.String(info.name);
        out_.I32(static_cast<std::int32_t>(info.memberNames.size()));
        for (const std::string& name : info.memberNames) {
            out_.String(name);
        }
        // The type tags of all members come first and their extra details follow in a second pass,
        // so the two loops can't be merged.
        for (const MemberType& type : info.memberTypes) {
            out_.U8(static_cast<std::uint8_t>(type.binaryType));
        }
        for (const MemberType& type : info.memberTypes) {
            WriteTypeInfo(type);
        }
        if (!system) {
            out_.I32(LibraryId(info.library));
        }
    }

    void WriteTypeInfo(const MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                out_.U8(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                out_.String(type.className);
                break;
            case BinaryType::Class:
                out_.String(type.className);
                out_.I32(LibraryId(type.library));
                break;
            default:
                break;
        }
    }

    void WritePrimitive(const Value& value, PrimitiveType type) {
        if (type == PrimitiveType::Boolean && std::holds_alternative<bool>(value)) {
            out_.U8(std::get<bool>(value) ? 1 : 0);
        } else if (type == PrimitiveType::Int32 && std::holds_alternative<std::int32_t>(value)) {
            out_.I32(std::get<std::int32_t>(value));
        } else if (type == PrimitiveType::Single && std::holds_alternative<float>(value)) {
            out_.F32(std::get<float>(value));
        } else {
            // Reached on any mismatch, Null included. A UInt32 member also ends here, as Value has
            // no such alternative; those words are held only in arrays.
            throw std::logic_error("a primitive member holds a value of another type");
        }
    }

    // Primitives go out bare, with no record byte, so they are settled first by the declared type;
    // the other cases are chosen by the value held.
    void WriteSlot(const Value& value, const MemberType& type) {
        if (type.binaryType == BinaryType::Primitive) {
            WritePrimitive(value, type.primitive);
        } else if (std::holds_alternative<Null>(value)) {
            Record(RecordType::ObjectNull);
        } else if (const auto* text = std::get_if<StringPtr>(&value)) {
            WriteString(*text);
        } else if (const auto* object = std::get_if<ObjectPtr>(&value);
                   object && (*object)->classInfo->valueType) {
            // A value type is written out in full each time it is met, even through the same
            // pointer, because its id never enters ids_.
            WriteObject(**object, ValueTypeId());
        } else {
            WriteReference(value);
        }
    }

    // Sharing goes by pointer, not by text: two equal strings held by different pointers are
    // written twice under two ids.
    void WriteString(const StringPtr& text) {
        const auto [id, added] = RequestId(text.get());
        if (!added) {
            WriteMemberReference(id);
            return;
        }
        Record(RecordType::BinaryObjectString);
        out_.I32(id);
        out_.String(*text);
    }

    void WriteMemberReference(std::int32_t id) {
        Record(RecordType::MemberReference);
        out_.I32(id);
    }

    // An object or array met for the first time is queued and written after the current one.
    void WriteReference(const Value& value) {
        const void* target = std::visit(
            [](const auto& held) -> const void* {
                if constexpr (requires { held.get(); }) {
                    return held.get();
                } else {
                    throw std::logic_error("a primitive value in a reference slot");
                }
            },
            value);
        const auto [id, added] = RequestId(target);
        // Queued only on the first meeting, or an object would be written twice; this is also what
        // ends the walk on a cycle.
        if (added) {
            queue_.emplace_back(id, &value);
        }
        WriteMemberReference(id);
    }

    void WriteQueued(const Value& value, std::int32_t id) {
        if (const auto* object = std::get_if<ObjectPtr>(&value)) {
            WriteObject(**object, id);
        } else if (const auto* words = std::get_if<UInt32ArrayPtr>(&value)) {
            WriteUInt32Array(**words, id);
        } else {
            WriteObjectArray(*std::get<ObjectArrayPtr>(value), id);
        }
    }

    void WriteUInt32Array(const UInt32Array& array, std::int32_t id) {
        Record(RecordType::ArraySinglePrimitive);
        out_.I32(id);
        out_.I32(static_cast<std::int32_t>(array.items.size()));
        out_.U8(static_cast<std::uint8_t>(PrimitiveType::UInt32));
        for (std::uint32_t word : array.items) {
            out_.U32(word);
        }
    }

    void WriteObjectArray(const ObjectArray& array, std::int32_t id) {
        // As with classes, the library record has to be out before the array record begins.
        if (array.elementType.binaryType == BinaryType::Class) {
            LibraryId(array.elementType.library);
        }
        Record(RecordType::BinaryArray);
        out_.I32(id);
        out_.U8(0);  // single-dimensional
        out_.I32(1);
        out_.I32(static_cast<std::int32_t>(array.items.size()));
        out_.U8(static_cast<std::uint8_t>(array.elementType.binaryType));
        WriteTypeInfo(array.elementType);
        // Consecutive nulls are counted and written as one record. With nine items and seven
        // trailing nulls, the loop writes nine slots and the call after it one
        // ObjectNullMultiple256 holding 7.
        std::size_t nulls = 0;
        for (const Value& item : array.items) {
            if (std::holds_alternative<Null>(item)) {
                ++nulls;
                continue;
            }
            WriteNullRun(nulls);
            nulls = 0;
            WriteSlot(item, array.elementType);
        }
        WriteNullRun(nulls);
    }

    // Zero writes nothing, so callers need not test for an empty run. The count fits one byte up
    // to 255; a run of 300 takes the 32-bit form.
    void WriteNullRun(std::size_t count) {
        if (count == 1) {
            Record(RecordType::ObjectNull);
        } else if (count >= 2 && count <= 255) {
            Record(RecordType::ObjectNullMultiple256);
            out_.U8(static_cast<std::uint8_t>(count));
        } else if (count >= 256) {
            Record(RecordType::ObjectNullMultiple);
            out_.I32(static_cast<std::int32_t>(count));
        }
    }

    ByteWriter out_;
    std::int32_t nextId_ = 1;
    std::vector<std::pair<const std::string*, std::int32_t>> libraries_;
    std::vector<std::pair<const ClassInfo*, std::int32_t>> classes_;
    // Keyed by address: objects, arrays, strings and library names share this one number space.
    std::unordered_map<const void*, std::int32_t> ids_;
    const void* previous_ = nullptr;
    std::int32_t previousId_ = 0;
    std::deque<std::pair<std::int32_t, const Value*>> queue_;
};

}  // namespace

// The root must not be null. A value that does not fit its class description throws
// std::logic_error, and no partial bytes are returned.
std::vector<std::byte> WriteNrbf(const ObjectPtr& root) {
    return Writer().Write(root);
}

}  // namespace engine::nrbf
