/*
 * Turns a serialised stream into an object graph in two passes. The Parser reads the records in
 * stream order into a flat table and leaves a null and a PendingRef wherever a slot names another
 * record. The table is then sorted by id, and the Resolver walks it from the root, checks each
 * reference against its declared type and fills in the slot. Two passes are needed because a
 * reference may name a record that comes later. Budgets for records, memory, array slots and depth
 * bound the work, and input that breaks a rule ends in a FormatError.
 */
#include "engine/serial/NrbfReader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/serial/ByteReader.h"
#include "engine/serial/FormatError.h"
#include "engine/serial/Utf8.h"

namespace engine::nrbf {

namespace {

// While parsing, a slot that refers to another record (by reference or written in place)
// holds null and is noted here, to be filled in once every record has been read.
struct Ref {
    std::int32_t id;
};
using RawValue = std::variant<Value, Ref>;  // a primitive or null, or a reference

struct PendingRef {
    // An index rather than a pointer, since an array's items may be reallocated while they grow.
    std::size_t slot;
    std::int32_t id;
    // Points into the class info or the array that the entry's value keeps alive.
    const MemberType* type;  // what the slot declares
};

// A record as read: its value, built while parsing, and the slots still to fill in.
struct Entry {
    // Active marks a record whose references are being followed right now; meeting it again means
    // a cycle.
    enum class State { Unvisited, Active, Done };

    std::int32_t id = 0;
    Value value;
    // Points into the object or array owned by `value`. That one stays put on the heap, so the
    // pointer survives growth and sorting of the entry table.
    std::vector<Value>* slots = nullptr;  // members of an object, items of an array
    std::vector<PendingRef> refs;
    bool isArray = false;
    State state = State::Unvisited;
};

// What a record costs beyond what it holds: its entry here, its value's control block and
// its place in the tables.
constexpr std::size_t kRecordBytes = sizeof(Entry) + 128;

std::string Hex(std::uint8_t byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

// Reads the records up to the message end into a table by id.
class Parser {
  public:
    explicit Parser(std::span<const std::byte> bytes) : in_(bytes) { entries_.reserve(64); }

    // The records sorted by id, once all are read.
    std::vector<Entry>& Entries() {
        // Records written in place are stored before the record around them, so the table is not
        // in id order. Sorting brings equal ids together for the check below and allows the
        // Resolver's binary search.
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.id < b.id; });
        const auto twice =
            std::adjacent_find(entries_.begin(), entries_.end(),
                               [](const Entry& a, const Entry& b) { return a.id == b.id; });
        if (twice != entries_.end()) {
            throw FormatError("object id " + std::to_string(twice->id) + " defined twice");
        }
        return entries_;
    }

    void Parse() {
        ReadHeader();
        while (true) {
            // Taken before the type byte is read, so the error names where the record starts.
            const std::size_t at = in_.Offset();
            const std::uint8_t type = in_.U8();
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
                return;
            }
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary();
            } else if (!ReadValueRecord(type, at, 0, Inline::No)) {
                // Reached by known types too: a null or a reference has no meaning outside a
                // member or an array.
                throw FormatError("unexpected record type " + Hex(type) + " at offset " +
                                  std::to_string(at));
            }
        }
    }

    std::int32_t RootId() const { return rootId_; }

  private:
    // Tells a record written inside a member or array element from one that stands on its own;
    // ReadClassInfo turns this into the valueType flag.
    enum class Inline { No, Yes };

    void ReadHeader() {
        if (in_.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            throw FormatError("not a serialised stream: no header record at offset 0");
        }
        // Only noted here, as the root record itself has not been read yet.
        rootId_ = in_.I32();
        in_.I32();  // header id, unused
        const std::int32_t major = in_.I32();
        const std::int32_t minor = in_.I32();
        if (major != 1 || minor != 0) {
            throw FormatError("unsupported stream version " + std::to_string(major) + "." +
                              std::to_string(minor));
        }
    }

    // Counts records and the memory they take against what a save may hold.
    void Take(std::size_t records, std::size_t bytes) {
        // Comparing with what is left, rather than adding to a total, cannot overflow, and both
        // checks come before either budget is reduced.
        if (records > recordsLeft_) {
            throw FormatError("more than " + std::to_string(kMaxRecords) +
                              " records, more than a save holds");
        }
        if (bytes > bytesLeft_) {
            throw FormatError("records taking more than " + std::to_string(kMaxRecordBytes >> 20) +
                              " MiB, more than a save holds");
        }
        recordsLeft_ -= records;
        bytesLeft_ -= bytes;
    }

    std::string String() {
        std::string text = in_.String();
        // Charged after the read, whose size the remaining stream already bounds.
        Take(0, text.size());
        return text;
    }

    void ReadLibrary() {
        const std::int32_t id = in_.I32();
        std::string name = String();
        Take(1, kRecordBytes);
        if (!IsReadableLibraryName(name)) {
            throw FormatError("library " + std::to_string(id) + " has no name");
        }
        // emplace leaves an existing entry alone and reports false, which is how a repeated id
        // shows.
        if (!libraries_.emplace(id, std::move(name)).second) {
            throw FormatError("library id " + std::to_string(id) + " defined twice");
        }
    }

    const std::string& Library(std::int32_t id) const {
        const auto found = libraries_.find(id);
        // Looked up while parsing, so a library record has to come before the first class that
        // names it.
        if (found == libraries_.end()) {
            throw FormatError("reference to undefined library " + std::to_string(id));
        }
        return found->second;
    }

    // Reads a record that yields an object, string or array and returns its id; nothing
    // for record types that are none of these.
    std::optional<std::int32_t> ReadValueRecord(std::uint8_t type, std::size_t at, int depth,
                                                Inline inlined) {
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadObject(static_cast<RecordType>(type), depth, inlined);
            case RecordType::BinaryObjectString: {
                // The id is read in a statement of its own, because it precedes the text and the
                // evaluation order of call arguments is not fixed.
                const std::int32_t id = in_.I32();
                return Store(id, Leaf(std::make_shared<const std::string>(String())));
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(at, depth);
            case RecordType::ArraySinglePrimitive:
                return ReadPrimitiveArray(at);
            default:
                // No more bytes have been consumed here, so the caller can report the type as
                // unexpected.
                return std::nullopt;
        }
    }

    // A record that refers to no other.
    static Entry Leaf(Value value) {
        Entry entry;
        entry.value = std::move(value);
        return entry;
    }

    std::int32_t Store(std::int32_t id, Entry entry) {
        // Charged here for each object, string and array alike; their contents are charged where
        // they are read.
        Take(1, kRecordBytes);
        entry.id = id;
        entries_.push_back(std::move(entry));
        return id;
    }

    std::int32_t ReadObject(RecordType type, int depth, Inline inlined) {
        // Nested objects recurse through ReadSlot and ReadReference, so this bounds the call
        // stack.
        if (depth > kMaxDepth) {
            throw FormatError("objects nested deeper than " + std::to_string(kMaxDepth));
        }
        const std::int32_t id = in_.I32();
        std::shared_ptr<const ClassInfo> classInfo;
        // This short form carries no class description. It names an earlier object whose
        // description it shares.
        if (type == RecordType::ClassWithId) {
            const std::int32_t metadataId = in_.I32();
            const auto found = metadata_.find(metadataId);
            if (found == metadata_.end()) {
                throw FormatError("object " + std::to_string(id) + " refers to class metadata " +
                                  std::to_string(metadataId) + " that was not defined before it");
            }
            classInfo = found->second;
        } else {
            classInfo = ReadClassInfo(type, inlined);
            // Registered before the members are read, so an object nested in this one can already
            // refer to the same description.
            metadata_[id] = classInfo;
        }
        // Charged before the reserve, since a ClassWithId record of nine bytes can call for a long
        // member list.
        Take(0, classInfo->memberTypes.size() * sizeof(Value));
        auto object = std::make_shared<Object>();
        object->classInfo = classInfo;
        object->members.reserve(classInfo->memberTypes.size());
        Entry entry;
        for (const MemberType& memberType : classInfo->memberTypes) {
            Put(ReadSlot(memberType, depth), memberType, object->members, entry.refs);
        }
        // Taken before the pointer is moved into the value; moving a shared_ptr does not move the
        // object it owns.
        entry.slots = &object->members;
        entry.value = ObjectPtr(std::move(object));
        return Store(id, std::move(entry));
    }

    std::shared_ptr<const ClassInfo> ReadClassInfo(RecordType type, Inline inlined) {
        auto info = std::make_shared<ClassInfo>();
        info->name = String();
        const std::int32_t count = in_.I32();
        if (count < 0) {
            throw FormatError("class " + info->name + " has a negative member count");
        }
        // Refuses an inflated count before anything is reserved for it: a count of 1000 needs at
        // least 2000 bytes still to come.
        in_.Need(static_cast<std::size_t>(count) * 2);  // a name and a type byte each, at least
        Take(0, static_cast<std::size_t>(count) * (sizeof(std::string) + sizeof(MemberType)));
        info->memberNames.reserve(count);
        for (std::int32_t i = 0; i < count; ++i) {
            info->memberNames.push_back(String());
        }
        // The stream lists the kinds of all members first and only then their extra type
        // information, so the kinds are kept for a second loop.
        std::vector<BinaryType> kinds;
        kinds.reserve(count);
        for (std::int32_t i = 0; i < count; ++i) {
            kinds.push_back(ReadBinaryType());
        }
        info->memberTypes.reserve(count);
        for (BinaryType kind : kinds) {
            info->memberTypes.push_back(ReadTypeInfo(kind));
        }
        // Only this record form ends with a library id; for system classes `library` keeps its
        // default.
        if (type == RecordType::ClassWithMembersAndTypes) {
            info->library = Library(in_.I32());
        }
        // Set by the record that defines the class; ClassWithId records that share the description
        // share this flag too.
        info->valueType = inlined == Inline::Yes;
        return info;
    }

    BinaryType ReadBinaryType() {
        const std::uint8_t kind = in_.U8();
        switch (static_cast<BinaryType>(kind)) {
            case BinaryType::Primitive:
            case BinaryType::String:
            case BinaryType::SystemClass:
            case BinaryType::Class:
            case BinaryType::PrimitiveArray:
                // Returned only for the kinds listed, so the later switches never meet a value
                // outside them.
                return static_cast<BinaryType>(kind);
            default:
                throw FormatError("unsupported member type " + Hex(kind) + " at offset " +
                                  std::to_string(in_.Offset() - 1));
        }
    }

    MemberType ReadTypeInfo(BinaryType kind) {
        switch (kind) {
            case BinaryType::Primitive:
                return MemberType::Primitive(ReadPrimitiveType());
            case BinaryType::PrimitiveArray:
                return MemberType::PrimitiveArray(ReadPrimitiveType());
            case BinaryType::SystemClass:
                return MemberType::SystemClass(String());
            case BinaryType::Class: {
                // The name comes before the library id in the stream, so it is read first rather
                // than within the same call.
                std::string name = String();
                return MemberType::Class(std::move(name), Library(in_.I32()));
            }
            default:
                // A string member has no further type information in the stream.
                return MemberType{kind, {}, {}, {}};
        }
    }

    PrimitiveType ReadPrimitiveType() {
        const std::uint8_t type = in_.U8();
        switch (static_cast<PrimitiveType>(type)) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Int32:
            case PrimitiveType::Single:
            // Accepted because arrays of UInt32 are read. A single member of this type passes here
            // but is refused by ReadPrimitive.
            case PrimitiveType::UInt32:
                return static_cast<PrimitiveType>(type);
            default:
                throw FormatError("unsupported primitive type " + Hex(type) + " at offset " +
                                  std::to_string(in_.Offset() - 1));
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
                return in_.U8() != 0;
            case PrimitiveType::Int32:
                return in_.I32();
            case PrimitiveType::Single:
                return in_.F32();
            default:
                throw FormatError("unsupported primitive member type " +
                                  Hex(static_cast<std::uint8_t>(type)));
        }
    }

    void Put(RawValue raw, const MemberType& type, std::vector<Value>& slots,
             std::vector<PendingRef>& refs) {
        if (const Ref* ref = std::get_if<Ref>(&raw)) {
            Take(0, sizeof(PendingRef));
            // slots.size() is the index of the null appended on the next line, so these two lines
            // must keep their order. The address of `type` is kept, so it must refer to the stored
            // description and not to a temporary.
            refs.push_back({slots.size(), ref->id, &type});
            slots.emplace_back(Null{});
        } else {
            slots.push_back(std::move(std::get<Value>(raw)));
        }
    }

    // A record type byte, after any library records that precede it.
    std::uint8_t NextRecordType() {
        std::uint8_t type = in_.U8();
        // Several library records may stand in a row before the record that uses them.
        while (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            ReadLibrary();
            type = in_.U8();
        }
        return type;
    }

    RawValue ReadSlot(const MemberType& type, int depth) {
        // Primitive members are stored as bare values without a record type byte, so no byte may
        // be consumed as one.
        if (type.binaryType == BinaryType::Primitive) {
            return ReadPrimitive(type.primitive);
        }
        const std::size_t at = in_.Offset();
        const std::uint8_t record = NextRecordType();
        if (std::optional<RawValue> value = ReadReference(record, depth)) {
            return *value;
        }
        throw FormatError("unexpected record type " + Hex(record) + " in a member at offset " +
                          std::to_string(at));
    }

    // A null, a reference or a record written in place; nothing for other records.
    std::optional<RawValue> ReadReference(std::uint8_t record, int depth) {
        // The caller has already read the type byte, hence one back.
        const std::size_t at = in_.Offset() - 1;
        switch (static_cast<RecordType>(record)) {
            case RecordType::ObjectNull:
                return Value{Null{}};
            case RecordType::MemberReference:
                return Ref{in_.I32()};
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
                // ReadValueRecord returns an id for each of these four types, so the optional
                // holds a value. This is the one place where the depth grows.
                return Ref{*ReadValueRecord(record, at, depth + 1, Inline::Yes)};
            default:
                // Arrays end up here as well: they are read only as records of their own and
                // reached through a MemberReference.
                return std::nullopt;
        }
    }

    std::int32_t ReadLength(const char* what) {
        const std::int32_t length = in_.I32();
        if (length < 0) {
            throw FormatError(std::string(what) + " has a negative length");
        }
        return length;
    }

    void TakeSlots(std::int32_t count, std::size_t slotBytes) {
        // This budget is shared by all arrays of the stream. `count` has passed ReadLength, so the
        // cast never sees a negative number.
        if (static_cast<std::size_t>(count) > slotBudget_) {
            throw FormatError("arrays hold more than " + std::to_string(kMaxArraySlots) +
                              " elements in all");
        }
        Take(0, static_cast<std::size_t>(count) * slotBytes);
        slotBudget_ -= static_cast<std::size_t>(count);
    }

    std::int32_t ReadPrimitiveArray(std::size_t at) {
        const std::int32_t id = in_.I32();
        const std::int32_t length = ReadLength("primitive array");
        if (ReadPrimitiveType() != PrimitiveType::UInt32) {
            throw FormatError("unsupported primitive array at offset " + std::to_string(at));
        }
        // Each word takes four bytes, so a length of 3 needs 12 bytes to be there before memory is
        // set aside.
        in_.Need(static_cast<std::size_t>(length) * 4);
        TakeSlots(length, sizeof(std::uint32_t));
        auto array = std::make_shared<UInt32Array>();
        array->items.reserve(length);
        for (std::int32_t i = 0; i < length; ++i) {
            array->items.push_back(in_.U32());
        }
        return Store(id, Leaf(UInt32ArrayPtr(std::move(array))));
    }

    std::int32_t ReadBinaryArray(std::size_t at, int depth) {
        const std::int32_t id = in_.I32();
        const std::uint8_t shape = in_.U8();
        const std::int32_t rank = in_.I32();
        // Shape and rank are checked before the length, because other shapes lay out the following
        // fields differently.
        if (shape != 0 || rank != 1) {
            throw FormatError("unsupported array shape at offset " + std::to_string(at) +
                              ": only one-dimensional arrays are read");
        }
        const std::int32_t length = ReadLength("array");
        const BinaryType kind = ReadBinaryType();
        if (kind != BinaryType::Class && kind != BinaryType::SystemClass) {
            throw FormatError("unsupported array element type at offset " + std::to_string(at));
        }
        // The length cannot be checked against the bytes left, as one short run of nulls can stand
        // for many elements. The slot and memory budgets bound it instead.
        TakeSlots(length, sizeof(Value));
        auto array = std::make_shared<ObjectArray>();
        array->elementType = ReadTypeInfo(kind);
        // Apart from null runs each element takes at least one byte, so reserving more than the
        // bytes left would trust the stated length too far. The vector grows if a run needs more.
        array->items.reserve(std::min<std::size_t>(length, in_.Remaining()));
        Entry entry;
        // Counts items rather than calls, since one ReadElement may append a whole run of nulls.
        // Each call appends at least one or throws, so the loop ends.
        while (array->items.size() < static_cast<std::size_t>(length)) {
            ReadElement(*array, static_cast<std::size_t>(length), depth, entry.refs);
        }
        entry.slots = &array->items;
        entry.isArray = true;
        entry.value = ObjectArrayPtr(std::move(array));
        return Store(id, std::move(entry));
    }

    void ReadElement(ObjectArray& array, std::size_t length, int depth,
                     std::vector<PendingRef>& refs) {
        std::vector<Value>& items = array.items;
        const std::size_t at = in_.Offset();
        const std::uint8_t record = NextRecordType();
        std::int64_t nulls = 0;
        if (record == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
            // The short form keeps its count in one byte, the other in four.
            nulls = in_.U8();
        } else if (record == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) {
            nulls = in_.I32();
        } else if (std::optional<RawValue> value = ReadReference(record, depth)) {
            Put(std::move(*value), array.elementType, items, refs);
            return;
        } else {
            throw FormatError("unexpected record type " + Hex(record) + " in an array at offset " +
                              std::to_string(at));
        }
        // With 7 of 10 elements read, a run may be 1 to 3 long. A count below 1 would make no
        // progress or turn huge in the cast. The subtraction cannot wrap, because the caller stops
        // once the array is full.
        if (nulls < 1 || static_cast<std::size_t>(nulls) > length - items.size()) {
            throw FormatError("run of nulls at offset " + std::to_string(at) +
                              " does not fit its array");
        }
        items.resize(items.size() + static_cast<std::size_t>(nulls), Value{Null{}});
    }

    ByteReader in_;
    std::int32_t rootId_ = 0;
    // The three budgets start at their limits and only go down; Take and TakeSlots are the places
    // that spend them.
    std::size_t slotBudget_ = kMaxArraySlots;
    std::size_t recordsLeft_ = kMaxRecords;
    std::size_t bytesLeft_ = kMaxRecordBytes;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Keyed by the id of the object whose record first spelled out the class.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> metadata_;
    std::vector<Entry> entries_;
};

const char* KindName(const Value& value) {
    static constexpr const char* kNames[] = {"null",           "a Boolean",      "an Int32",
                                             "a Single",       "a string",       "an object",
                                             "a UInt32 array", "an object array"};
    // The table is indexed by the variant's alternative, so it must follow the order of the types
    // in Value.
    return kNames[value.index()];
}

bool Fits(const MemberType& type, const Value& value) {
    switch (type.binaryType) {
        case BinaryType::String:
            return std::holds_alternative<StringPtr>(value);
        case BinaryType::PrimitiveArray:
            // UInt32 arrays are the only primitive arrays the Parser stores, so a member declared
            // with another element type cannot match.
            return std::holds_alternative<UInt32ArrayPtr>(value) &&
                   type.primitive == PrimitiveType::UInt32;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            // A member declared with a class may hold an object or an array of objects, since both
            // are described by a class name.
            return std::holds_alternative<ObjectPtr>(value) ||
                   std::holds_alternative<ObjectArrayPtr>(value);
        default:
            // Primitive members are read in place and never become references, so none should
            // arrive here.
            return false;
    }
}

// Fills in the references, following them from the root, and checks what they point at.
class Resolver {
  public:
    explicit Resolver(std::vector<Entry>& entries) : entries_(entries) {}

    ObjectPtr Root(std::int32_t rootId) {
        const Value& root = Resolve(rootId, 0);
        if (!std::holds_alternative<ObjectPtr>(root)) {
            throw FormatError("the root record is " + std::string(KindName(root)) +
                              ", not an object");
        }
        // Each record is counted once, when it is done, so equal numbers mean that all were
        // reached. The scan only finds one to name in the error.
        if (resolved_ != entries_.size()) {
            for (const Entry& entry : entries_) {
                if (entry.state != Entry::State::Done) {
                    throw FormatError("record " + std::to_string(entry.id) +
                                      " is not reachable from the root");
                }
            }
        }
        return std::get<ObjectPtr>(root);
    }

  private:
    const Value& Resolve(std::int32_t id, int depth) {
        // Relies on the table being sorted by id.
        const auto found = std::lower_bound(
            entries_.begin(), entries_.end(), id,
            [](const Entry& entry, std::int32_t wanted) { return entry.id < wanted; });
        if (found == entries_.end() || found->id != id) {
            throw FormatError("reference to missing object " + std::to_string(id));
        }
        Entry& entry = *found;
        // A record reached a second time is not walked again; both slots then share the same
        // object.
        if (entry.state == Entry::State::Done) {
            return entry.value;
        }
        if (entry.state == Entry::State::Active) {
            throw FormatError("object " + std::to_string(id) + " contains itself");
        }
        // Separate from the Parser's limit: records that each stand on their own can still form a
        // long chain of references, and this function recurses along it.
        if (depth > kMaxDepth) {
            throw FormatError("objects nested deeper than " + std::to_string(kMaxDepth));
        }
        entry.state = Entry::State::Active;
        for (const PendingRef& ref : entry.refs) {
            // The target comes back complete, with its own slots filled, before it is checked and
            // stored. The reference stays valid because the table no longer changes size.
            const Value& target = Resolve(ref.id, depth + 1);
            Check(entry, ref, target);
            (*entry.slots)[ref.slot] = target;
        }
        entry.state = Entry::State::Done;
        ++resolved_;
        return entry.value;
    }

    static void Check(const Entry& entry, const PendingRef& ref, const Value& target) {
        // Array elements must be objects. Fits would also let an array through, which is meant for
        // members only.
        const bool fits =
            entry.isArray ? std::holds_alternative<ObjectPtr>(target) : Fits(*ref.type, target);
        if (!fits) {
            throw FormatError(Describe(entry, ref) + " refers to " + KindName(target));
        }
    }

    static std::string Describe(const Entry& entry, const PendingRef& ref) {
        if (entry.isArray) {
            return "an element of an array of " + ref.type->className;
        }
        // Strings and primitive arrays have no references, so an entry that is not an object array
        // must be an object here. Names and slots run in parallel, so the slot index picks the
        // name.
        const ClassInfo& info = *std::get<ObjectPtr>(entry.value)->classInfo;
        return "member " + info.memberNames[ref.slot] + " of " + info.name;
    }

    std::vector<Entry>& entries_;
    std::size_t resolved_ = 0;
};

}  // namespace

bool IsReadableLibraryName(std::string_view name) {
    // ReadLibrary applies this to text that String has already checked for UTF-8, so there only
    // the empty name can fail.
    return !name.empty() && IsValidUtf8(name);
}

ObjectPtr ReadNrbf(std::span<const std::byte> bytes) {
    // Checked before parsing, so an oversized stream costs nothing but this comparison.
    if (bytes.size() > kMaxStreamBytes) {
        throw FormatError("a stream of " + std::to_string(bytes.size()) + " bytes, more than the " +
                          std::to_string(kMaxStreamBytes >> 20) + " MiB a save may take");
    }
    Parser parser(bytes);
    parser.Parse();
    // The Resolver works on the Parser's own table, so the Parser must outlive it. The returned
    // pointer shares ownership of the graph and stays valid after both are gone.
    return Resolver(parser.Entries()).Root(parser.RootId());
}

}  // namespace engine::nrbf
