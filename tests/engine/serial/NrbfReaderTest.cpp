/*
 * Feeds the reader hand-built and damaged streams and checks that it returns the object or throws
 * FormatError, mostly with a look at the message too. Stream appends records byte by byte, and its
 * chained calls let a table hold one bad stream per case. Further tests cover cycles, deep
 * nesting, streams that would cost too much memory, and a save file that is cut short or has one
 * byte changed.
 */
#include "engine/serial/NrbfReader.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/serial/FormatError.h"
#include "game/save/Season3SaveNrbf.h"
#include "tests/game/save/SaveFixture.h"

namespace engine::nrbf {
namespace {

// Builds small streams by hand, record by record.
class Stream {
  public:
    Stream& Byte(int value) {
        bytes_.push_back(static_cast<std::byte>(value));
        return *this;
    }
    Stream& Bytes(std::initializer_list<int> values) {
        for (int value : values) {
            Byte(value);
        }
        return *this;
    }
    // Writes the low four bytes, least significant first. Going through an unsigned 64-bit value
    // makes negatives come out in two's complement, so -1 gives FF FF FF FF.
    Stream& I32(std::int64_t value) {
        for (int i = 0; i < 4; ++i) {
            Byte(static_cast<int>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    // The length goes out as a single byte, which is right only for texts under 128 bytes: the
    // format's length prefix uses the top bit of a byte to announce another one.
    Stream& Text(const std::string& text) {
        Byte(static_cast<int>(text.size()));
        for (char c : text) {
            Byte(static_cast<unsigned char>(c));
        }
        return *this;
    }
    // After the record type come the root id, the header id and the major and minor version. The
    // root id names the object that the whole read is to return.
    Stream& Header(int root = 1) { return Byte(0).I32(root).I32(-1).I32(1).I32(0); }
    Stream& Library(int id, const std::string& name = "Game") {
        return Byte(12).I32(id).Text(name);
    }
    // A class with one member of the given binary type (and type info bytes).
    Stream& Class(int id, int library, std::initializer_list<int> typeAndInfo) {
        // The record ends with the library id and leaves out the member's value, so the caller
        // must append that next: a string, a reference or a null (10).
        Byte(5).I32(id).Text("Holder").I32(1).Text("value");
        Bytes(typeAndInfo);
        return I32(library);
    }
    Stream& String(int id, const std::string& text) { return Byte(6).I32(id).Text(text); }
    Stream& Ref(int id) { return Byte(9).I32(id); }
    Stream& End() { return Byte(11); }
    const std::vector<std::byte>& bytes() const { return bytes_; }

  private:
    std::vector<std::byte> bytes_;
};

constexpr int kStringMember = 1;

struct BadStream {
    const char* what;
    Stream stream;
    const char* message;  // part of the expected error
};

TEST(NrbfReaderTest, RejectsMalformedStreamsClearly) {
    // Some streams break more than one rule (the one without a message end also has a string as
    // its root), so the message tells which check fired. In the shared budget case an object array
    // of 65536 elements, filled by a single null run, uses up the limit exactly, and the
    // one-element primitive array after it goes over. A null run must fill at least one element
    // and stay inside the array: 4 in an array of 3 fails, and so does 0.
    const BadStream kCases[] = {
        {"empty", Stream(), "truncated"},
        {"no header", Stream().End(), "no header"},
        {"bad version", Stream().Byte(0).I32(1).I32(-1).I32(2).I32(0).End(), "version 2.0"},
        {"no root", Stream().Header().End(), "missing object 1"},
        {"no message end", Stream().Header().String(1, "x"), "truncated"},
        {"unknown record", Stream().Header().Byte(0x08).End(), "unexpected record type 0x08"},
        {"root is a string", Stream().Header().String(1, "x").End(), "not an object"},
        {"undefined library", Stream().Header().Class(1, 7, {kStringMember}).Byte(10).End(),
         "undefined library 7"},
        {"empty library name", Stream().Header().Library(2, "").End(), "no name"},
        {"library twice", Stream().Header().Library(2).Library(2).End(), "defined twice"},
        {"dangling reference",
         Stream().Header().Library(2).Class(1, 2, {kStringMember}).Ref(5).End(),
         "missing object 5"},
        {"string member refers to an object",
         Stream()
             .Header()
             .Library(2)
             .Class(1, 2, {kStringMember})
             .Ref(3)
             .Byte(1)
             .I32(3)
             .I32(1)
             .Byte(10)
             .End(),
         "refers to an object"},
        {"unreachable record",
         Stream().Header().Library(2).Class(1, 2, {kStringMember}).Byte(10).String(9, "x").End(),
         "record 9 is not reachable"},
        {"unknown metadata", Stream().Header().Byte(1).I32(1).I32(4).End(), "metadata 4"},
        {"id twice", Stream().Header().Library(2).Class(1, 2, {kStringMember}).String(1, "x").End(),
         "defined twice"},
        {"not UTF-8",
         Stream()
             .Header()
             .Library(2)
             .Class(1, 2, {kStringMember})
             .Byte(6)
             .I32(3)
             .Bytes({2, 0xC3, 0x28})
             .End(),
         "not UTF-8"},
        {"bad length prefix",
         Stream()
             .Header()
             .Library(2)
             .Class(1, 2, {kStringMember})
             .Byte(6)
             .I32(3)
             .Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F})
             .End(),
         "bad string length"},
        {"huge member count", Stream().Header().Byte(5).I32(1).Text("C").I32(0x7FFFFFFF).End(),
         "truncated"},
        {"negative member count", Stream().Header().Byte(5).I32(1).Text("C").I32(-1).End(),
         "negative member count"},
        {"huge primitive array", Stream().Header().Byte(15).I32(1).I32(0x7FFFFFFF).Byte(15).End(),
         "truncated"},
        {"unsupported primitive", Stream().Header().Byte(15).I32(1).I32(1).Byte(6).End(),
         "unsupported primitive type 0x06"},
        {"huge object array",
         Stream()
             .Header()
             .Library(2)
             .Byte(7)
             .I32(1)
             .Byte(0)
             .I32(1)
             .I32(0x7FFFFFFF)
             .Byte(4)
             .Text("C")
             .I32(2)
             .End(),
         "more than 65536 elements"},
        {"primitive and object arrays past one budget",
         Stream()
             .Header()
             .Library(2)
             .Byte(7)
             .I32(2)
             .Byte(0)
             .I32(1)
             .I32(1 << 16)
             .Byte(4)
             .Text("C")
             .I32(2)
             .Byte(14)
             .I32(1 << 16)
             .Byte(15)
             .I32(3)
             .I32(1)
             .Byte(15)
             .I32(7)
             .End(),
         "more than 65536 elements"},
        {"null run past the array end",
         Stream()
             .Header()
             .Library(2)
             .Byte(7)
             .I32(1)
             .Byte(0)
             .I32(1)
             .I32(3)
             .Byte(4)
             .Text("C")
             .I32(2)
             .Bytes({13, 4})
             .End(),
         "does not fit"},
        {"empty null run",
         Stream()
             .Header()
             .Library(2)
             .Byte(7)
             .I32(1)
             .Byte(0)
             .I32(1)
             .I32(3)
             .Byte(4)
             .Text("C")
             .I32(2)
             .Bytes({13, 0})
             .End(),
         "does not fit"},
        {"jagged array", Stream().Header().Library(2).Byte(7).I32(1).Byte(1).I32(1).I32(3).End(),
         "unsupported array shape"},
        {"null run in a member",
         Stream().Header().Library(2).Class(1, 2, {kStringMember}).Bytes({13, 2}).End(),
         "unexpected record type 0x0d"},
    };
    for (const BadStream& bad : kCases) {
        try {
            ReadNrbf(bad.stream.bytes());
            // Reached only if nothing was thrown; an exception of another type escapes the handler
            // and fails the test.
            ADD_FAILURE() << bad.what << ": read without error";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << bad.what << ": " << error.what();
        }
    }
}

TEST(NrbfReaderTest, RejectsCyclesAndDeepNesting) {
    // Holder.value is a Holder: the root refers to itself.
    Stream cycle;
    // The member is declared as a class (type 4) with its name and library, so a reference to
    // object 1 fits the declared type and the cycle itself is what must be caught.
    cycle.Header().Library(2).Byte(5).I32(1).Text("Holder").I32(1).Text("value").Byte(4);
    cycle.Text("Holder").I32(2).I32(2).Ref(1).End();
    // The inner handler checks the message and throws again, because EXPECT_THROW has to see the
    // exception leave the statement.
    EXPECT_THROW(
        try { ReadNrbf(cycle.bytes()); } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find("contains itself"), std::string::npos)
                << error.what();
            throw;
        },
        FormatError);

    // Value-type records nested inline far deeper than any save.
    Stream deep;
    deep.Header().Library(2);
    deep.Byte(5).I32(1).Text("Holder").I32(1).Text("value").Byte(4).Text("Holder").I32(2).I32(2);
    // Each record of type 1 reuses the class layout of object 1 and holds the next record as its
    // value. That gives 98 levels below the root before a null ends them.
    for (int level = 2; level < 100; ++level) {
        deep.Byte(1).I32(-level).I32(1);
    }
    deep.Byte(10).End();
    EXPECT_THROW(ReadNrbf(deep.bytes()), FormatError);

    // A long chain of references, each object written after the one before.
    Stream chain;
    chain.Header().Library(2);
    chain.Byte(5).I32(1).Text("Holder").I32(1).Text("value").Byte(4).Text("Holder").I32(2).I32(2);
    chain.Ref(2);
    // Objects 2 to 99 refer to the next one, and 100 holds null. They lie side by side in the
    // stream, so the depth shows only when the references are followed.
    for (int id = 2; id < 100; ++id) {
        chain.Byte(1).I32(id).I32(1).Ref(id + 1);
    }
    chain.Byte(1).I32(100).I32(1).Byte(10).End();
    EXPECT_THROW(ReadNrbf(chain.bytes()), FormatError);
}

// Streams that a real save never comes near are refused as soon as they pass what one
// holds, whatever follows: the stream here goes on well-formed after the point of refusal.
TEST(NrbfReaderTest, RefusesFloodsOfRecordsAndMemoryEarly) {
    Stream strings;
    strings.Header();
    // These are 19,998 records, far over the limit of 8192. There is no object 1 either, so the
    // expected message shows that the count stopped the read before the missing root did.
    for (int id = 2; id < 20000; ++id) {
        strings.String(id, "");
    }
    strings.End();

    // One class of 400,000 members takes some 40 MB once read, from 1.2 MB of stream.
    constexpr int kMembers = 400000;
    Stream members;
    // A class record lists its members by column: all names, then all type bytes (0 for
    // primitive), then the primitive type of each, then the library id and the values. Hence the
    // separate loops.
    members.Header().Library(2).Byte(5).I32(1).Text("Wide").I32(kMembers);
    for (int i = 0; i < kMembers; ++i) {
        members.Text("");
    }
    for (int i = 0; i < kMembers; ++i) {
        members.Byte(0);
    }
    for (int i = 0; i < kMembers; ++i) {
        members.Byte(1);  // Boolean
    }
    members.I32(2);
    for (int i = 0; i < kMembers; ++i) {
        members.Byte(0);
    }
    members.End();

    Stream large;
    large.Header()
        .Library(2)
        .Class(1, 2, {kStringMember})
        .Byte(6)
        .I32(3)
        .Bytes({0x80, 0x80, 0x80, 0x02});
    // The length bytes above carry 7 bits each, lowest group first: 0, 0, 0 and 2, so 2 << 21 =
    // 4194304, exactly the 4 MiB written here. The records before the text push the stream past
    // the limit.
    for (int i = 0; i < (4 << 20); ++i) {
        large.Byte('x');
    }
    large.End();

    const BadStream kCases[] = {
        {"20,000 empty strings", strings, "more than 8192 records"},
        {"a class of 400,000 members", members, "records taking more than 16 MiB"},
        {"over 4 MiB", large, "more than the 4 MiB"},
    };
    for (const BadStream& bad : kCases) {
        try {
            ReadNrbf(bad.stream.bytes());
            ADD_FAILURE() << bad.what << ": read";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << bad.what << ": " << error.what();
        }
    }
}

TEST(NrbfReaderTest, IgnoresBytesAfterTheMessageEnd) {
    Stream stream;
    stream.Header()
        .Library(2)
        .Class(1, 2, {kStringMember})
        .String(3, "kept")
        .End()
        .Bytes({0xFF, 1});
    // The byte 0xFF is no record type, so the read succeeds only if the reader stops at the end
    // record.
    const ObjectPtr root = ReadNrbf(stream.bytes());
    EXPECT_EQ(*std::get<StringPtr>(*root->Find("value")), "kept");
}

std::vector<std::byte> DefaultsFile() {
    return game::testing::ReadBytes(game::testing::FixturePath("s3-defaults.dat"));
}

TEST(NrbfReaderTest, EveryCutOfASaveFailsCleanly) {
    const std::vector<std::byte> bytes = DefaultsFile();
    // Adding 1 on the left, rather than taking it from the unsigned size, keeps an empty file from
    // wrapping around to a huge bound.
    for (std::size_t length = 0; length + 1 < bytes.size(); ++length) {
        EXPECT_THROW(game::ReadSeason3(std::span(bytes).first(length)), FormatError) << length;
    }
}

TEST(NrbfReaderTest, EveryDamagedByteLoadsOrFailsCleanly) {
    const std::vector<std::byte> original = DefaultsFile();
    const std::byte kDamage[] = {std::byte{0x00}, std::byte{0xFF}, std::byte{0x80}};
    for (std::size_t at = 0; at < original.size(); ++at) {
        std::vector<std::byte> bytes = original;
        // The damage follows the offset (0x00, 0xFF, 0x80, then 0x00 again), and each round starts
        // from a fresh copy, so at most one byte differs from the save.
        bytes[at] = kDamage[at % 3];
        try {
            // Loading and FormatError both pass, as a changed byte may still give a readable save.
            // An exception of any other type leaves the test body and fails it.
            game::ReadSeason3(bytes);
        } catch (const FormatError&) {
        }
    }
}

}  // namespace
}  // namespace engine::nrbf
