// The reader on broken and hostile input: an error naming the offset, never a crash, never an
// allocation the input cannot justify.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/serialization/Nrbf.h"
#include "tests/engine/serialization/SampleFiles.h"

using namespace af::nrbf;

namespace {

// A little stream builder for hand-made inputs.
struct Bytes {
  std::vector<uint8_t> b;
  Bytes& u8(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Bytes& i32(int32_t v) {
    // The bytes are copied in host order, which matches the format's little-endian integers on a
    // little-endian machine.
    uint8_t x[4];
    std::memcpy(x, &v, 4);
    b.insert(b.end(), x, x + 4);
    return *this;
  }
  Bytes& str(const std::string& s) {
    // The length goes into one byte. The format uses the top bit of that byte to continue the
    // length, so strings here must stay under 128 bytes.
    u8(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // One type byte and four integers make 17 bytes, so the first record after the header starts at
  // offset 17. The last two integers are version 1.0.
  Bytes& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  // ClassWithMembersAndTypes with one Int32 member.
  Bytes& intClass(int32_t id, int32_t lib) {
    // Ends at the library id, without the member's value, which the caller appends. Right after a
    // header the library id lands at 17 + 1 + 4 + 2 + 4 + 2 + 1 + 1 = 32.
    return u8(5).i32(id).str("C").i32(1).str("n").u8(0).u8(8).i32(lib);
  }
};

// An empty result means the stream was read. Only FormatError is caught, so any other exception
// fails the calling test, and offset is written only on failure.
std::string ErrorOf(const std::vector<uint8_t>& bytes, size_t* offset = nullptr) {
  try {
    Read(bytes);
  } catch (const FormatError& e) {
    if (offset) *offset = e.offset();
    return e.what();
  }
  return "";
}

TEST(SafeReader, MalformedStreamsNameTheOffsetAndTheFault) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;
    size_t offset;
  };
  // Offsets follow from the byte counts and name either the start of the bad record or the bad
  // field in it. In the duplicate id row the first string record takes 7 bytes from 17, so the
  // second starts at 24; in the version row the major version follows one type byte and two ids,
  // at 9. The rows with huge counts expect the fault at the length or rank field, not at the
  // elements behind it.
  const std::vector<Case> cases = {
      {"empty", {}, "empty", 0},
      {"no header", Bytes().u8(11).b, "does not start with a header", 0},
      {"version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).u8(11).b, "version 2.0", 9},
      {"no end", Bytes().header().u8(12).i32(2).str("L").b, "before its MessageEnd", 24},
      {"unknown record", Bytes().header().u8(99).b, "unknown record type 99", 17},
      {"method call", Bytes().header().u8(21).b, "method call", 17},
      {"undefined root", Bytes().header(5).u8(6).i32(1).str("s").u8(11).b, "root object 5", 1},
      {"dangling reference", Bytes().header().u8(16).i32(1).i32(1).u8(9).i32(42).u8(11).b,
       "object 42 that is never defined", 26},
      {"duplicate id", Bytes().header().u8(6).i32(1).str("a").u8(6).i32(1).str("b").u8(11).b,
       "object id 1 is used twice", 24},
      {"unknown metadata", Bytes().header().u8(1).i32(1).i32(7).u8(11).b, "metadata 7", 22},
      {"undefined library", Bytes().header().intClass(1, 3).i32(5).u8(11).b, "library 3", 32},
      {"negative length", Bytes().header().u8(16).i32(1).i32(-4).u8(11).b, "negative array length",
       22},
      {"huge primitive array", Bytes().header().u8(15).i32(1).i32(0x7FFFFFFF).u8(8).b,
       "does not fit in the bytes left", 22},
      {"huge null run",
       Bytes().header().u8(16).i32(1).i32(0x7FFFFFFF).u8(14).i32(0x7FFFFFFF).u8(11).b,
       "more than a stream of", 22},
      {"huge rectangular array",
       Bytes().header().u8(7).i32(1).u8(2).i32(3).i32(65536).i32(65536).i32(65536).u8(2).u8(11).b,
       "more than a stream of", 23},
      {"huge string", Bytes().header().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0x7F).b, "string of", 22},
      {"string length overflow",
       Bytes().header().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F).b, "31 bits", 22},
      {"null run past the end", Bytes().header().u8(16).i32(1).i32(3).u8(13).u8(4).u8(11).b,
       "run of 4 nulls where 3", 26},
      {"empty null run", Bytes().header().u8(16).i32(1).i32(3).u8(13).u8(0).u8(11).b, "run of 0",
       26},
      {"boolean", Bytes().header().u8(15).i32(1).i32(1).u8(1).u8(2).u8(11).b, "boolean byte 2", 27},
      {"primitive type", Bytes().header().u8(15).i32(1).i32(1).u8(18).u8(11).b,
       "invalid primitive type 18", 26},
      {"member type", Bytes().header().u8(4).i32(1).str("C").i32(1).str("n").u8(9).u8(11).b,
       "invalid member type 9", 30},
      {"end inside a class", Bytes().header().u8(4).i32(1).str("C").i32(1).str("o").u8(2).u8(11).b,
       "unexpected MessageEnd record where a value belongs", 31},
      {"reference at top level", Bytes().header().u8(9).i32(1).u8(11).b, "top level", 17},
      {"bad char", Bytes().header().u8(15).i32(1).i32(1).u8(3).u8(0xC3).u8(0x41).u8(11).b,
       "invalid UTF-8", 27},
      {"rank", Bytes().header().u8(7).i32(1).u8(0).i32(0).u8(2).u8(11).b, "array rank 0", 23},
  };
  for (const Case& c : cases) {
    // No row expects 12345, so a stream that reads without error fails the offset check too.
    size_t offset = 12345;
    const std::string error = ErrorOf(c.bytes, &offset);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(offset, c.offset) << c.name << ": " << error;
    // Searching backwards from position 0 tests for a prefix: the message must open with the same
    // offset the exception carries.
    EXPECT_EQ(error.rfind("offset " + std::to_string(c.offset) + ": ", 0), 0u) << c.name;
  }
}

TEST(SafeReader, RunsOfNullsClaimNoMoreThanTheInputJustifies) {
  // A 5-byte run fills an array of any length; the values it claims must stay in proportion
  // to the stream (here 10 KB), so that the memory a file costs does too.
  auto nulls = [](int32_t n) {
    Bytes s;
    s.header().u8(16).i32(1).i32(n).u8(14).i32(n).u8(11);
    // Without this padding the stream would be 32 bytes: header 17, array record 9, null run 5 and
    // end 1.
    s.b.resize(10000, 0);  // behind the end: counts as input, is never read
    return s.b;
  };
  // For 10000 bytes of input, 4 values per byte must pass and 20 per byte must fail.
  EXPECT_EQ(Read(nulls(40000)).objects.at(0).count, 40000u);
  EXPECT_NE(ErrorOf(nulls(200000)).find("values are more than a stream of 10000 bytes can hold"),
            std::string::npos);
}

TEST(SafeReader, NestingIsLimited) {
  // Value types nested in value types: each level an inline class whose only member is the next.
  auto nested = [](int levels) {
    Bytes s;
    s.header().u8(12).i32(2).str("L");
    s.u8(5).i32(1).str("N").i32(1).str("x").u8(2).i32(2);  // a class with one object member
    // Each step is a class record that borrows the metadata of object 1 and fills the single
    // member of the level above. The ids are negative and distinct: -10, -11 and so on. The null
    // after the loop fills the innermost member.
    for (int i = 0; i < levels; ++i) s.u8(1).i32(-10 - i).i32(1);
    s.u8(10).u8(11);
    return s.b;
  };
  EXPECT_NO_THROW(Read(nested(60)));
  EXPECT_NE(ErrorOf(nested(100)).find("nested deeper than 64"), std::string::npos);
  // Raising the limit lets the same 100 levels through, which shows that depth alone made the read
  // fail above.
  ReadLimits deep;
  deep.maxDepth = 200;
  EXPECT_NO_THROW(Read(nested(100), deep));
}

TEST(SafeReader, ReferenceCyclesDoNotLoop) {
  // Two objects that refer to each other and one that refers to itself.
  const auto bytes = Bytes()
                         .header()
                         .u8(12)
                         .i32(9)
                         .str("L")
                         .u8(5)
                         .i32(1)
                         .str("N")
                         .i32(1)
                         .str("next")
                         .u8(2)
                         .i32(9)
                         .u8(9)
                         .i32(2)
                         .u8(1)
                         .i32(2)
                         .i32(1)
                         .u8(9)
                         .i32(1)
                         .u8(1)
                         .i32(3)
                         .i32(1)
                         .u8(9)
                         .i32(3)
                         .u8(11)
                         .b;
  // Object 1 points ahead to 2, which is defined later, and 2 points back to 1; comparing indexes
  // checks the cycle without walking it.
  const Graph g = Read(bytes);
  const Object& a = g.object(g.root);
  const Object& b = g.object(*g.Member(a, "next"));
  EXPECT_EQ(g.Member(b, "next")->index, g.root.index);
  EXPECT_EQ(Write(Read(Write(g))), Write(g));
}

TEST(SafeReader, EveryTruncationOfEverySampleIsAnError) {
  for (const auto& name : SampleFiles()) {
    const auto bytes = Sample(name);
    ASSERT_FALSE(bytes.empty()) << name;
    for (size_t n = 0; n + 1 < bytes.size(); ++n) {
      size_t offset = 0;
      const std::string e = ErrorOf({bytes.begin(), bytes.begin() + n}, &offset);
      ASSERT_FALSE(e.empty()) << name << " cut at " << n;
      // The offset may equal n, the position just past the last byte, but must not lie beyond it.
      ASSERT_LE(offset, n) << name << " cut at " << n << ": " << e;
    }
  }
}

TEST(SafeReader, CorruptedSamplesFailCleanlyOrStayWritable) {
  // Each byte of a few samples replaced by values that upset lengths, ids and record types.
  for (const char* name : {"mono_graph_refs.bin", "tvarney_binary_arrays.dat"}) {
    const auto bytes = Sample(name);
    for (size_t i = 0; i < bytes.size(); ++i) {
      // Zero clears the byte; 0x80 sets the sign bit in an integer's last byte or the continuation
      // bit in a string length; 0xFF sets every bit.
      for (uint8_t v : {0x00, 0x80, 0xFF}) {
        auto bad = bytes;
        if (bad[i] == v) continue;
        bad[i] = v;
        try {
          const Graph g = Read(bad);
          // Whatever reads must write, and what we write must read back the same way.
          std::vector<uint8_t> w;
          try {
            w = Write(g);
          } catch (const EncodeError&) {
            // A damaged graph may be readable yet not writable; that refusal is an accepted
            // outcome.
            continue;
          }
          ASSERT_EQ(Write(Read(w)), w) << name << " byte " << i << " = " << int(v);
        } catch (const FormatError&) {
        }
      }
    }
  }
}

}  // namespace
