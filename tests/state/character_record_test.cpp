// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "state/character_record.h"
#include "state_test_support.h"
#include "test_support/file_layout.h"

namespace vexlorn {
namespace {

using state_test::Bytes;
using state_test::RandomBytes;

// Takes the first RecordBytes-size bytes of `bytes` as one record and drops any beyond; `bytes`
// must hold at least that many.
RecordBytes ToRecord(const Bytes& bytes) {
    RecordBytes record{};
    std::copy_n(bytes.begin(), record.size(), record.begin());
    return record;
}

// One field as the tests' layout table places it, with a way to reach it in the record that does
// not go through the library's own encoding.
struct FieldCase {
    const char* name;
    std::size_t offset;
    std::size_t width;
    std::function<Bytes(const CharacterRecord&)> read; // the field's value as little-endian bytes
    // Stores the given little-endian bytes into the member, the reverse of `read`, without calling
    // the library's encoder.
    std::function<void(CharacterRecord&, const Bytes&)> write;
};

// Member is a pointer to a CharacterRecord data member. Offset and width come from the tests'
// layout table by name, while the lambdas reach the member directly. The decode and encode tests
// compare the two, so a library that puts a field at another offset than the table fails.
template <auto Member> FieldCase Field(const char* name) {
    const state_test::Place place = state_test::FieldNamed(name);
    FieldCase field{name, place.offset, place.width, {}, {}};
    field.read = [](const CharacterRecord& record) {
        const auto& value = record.*Member;
        using T = std::remove_cvref_t<decltype(value)>;
        Bytes bytes;
        if constexpr (std::is_integral_v<T>) {
            // Going through the unsigned type makes each shift yield the stored bit pattern. For a
            // value of -2 in a 16-bit field, bits is 0xFFFE and the bytes come out FE FF. The
            // lambda emits sizeof(T) bytes, so that count must equal the table's width for a
            // field's test to pass.
            const auto bits = static_cast<std::make_unsigned_t<T>>(value);
            for (std::size_t i = 0; i < sizeof(T); ++i)
                bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        } else {
            // A non-integral member is taken as a byte array and copied whole, in order.
            bytes.assign(value.begin(), value.end());
        }
        return bytes;
    };
    field.write = [](CharacterRecord& record, const Bytes& bytes) {
        auto& value = record.*Member;
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_integral_v<T>) {
            // Rebuilds the value low byte first. FE FF gives 0xFFFE, which the cast turns into -2
            // for a signed 16-bit member. `at` throws when fewer than sizeof(T) bytes are given.
            std::make_unsigned_t<T> bits = 0;
            for (std::size_t i = 0; i < sizeof(T); ++i)
                bits = static_cast<std::make_unsigned_t<T>>(
                    bits | (std::make_unsigned_t<T>{bytes.at(i)} << (8 * i)));
            value = static_cast<T>(bits);
        } else {
            // Copies exactly value.size() bytes, so `bytes` must hold at least that many.
            std::copy_n(bytes.begin(), value.size(), value.begin());
        }
    };
    return field;
}

// Built once on the first call and shared by the instantiation below and the coverage test. List
// order does not matter, since the coverage test sorts by offset.
const std::vector<FieldCase>& AllFields() {
    static const std::vector<FieldCase> fields = {
        Field<&CharacterRecord::Job>("Job"),
        Field<&CharacterRecord::Level>("Level"),
        Field<&CharacterRecord::Ailments>("Ailments"),
        Field<&CharacterRecord::ExpLow>("ExpLow"),
        Field<&CharacterRecord::ExpHigh>("ExpHigh"),
        Field<&CharacterRecord::Text06>("Text06"),
        Field<&CharacterRecord::HPL>("HPL"),
        Field<&CharacterRecord::HPR>("HPR"),
        Field<&CharacterRecord::Skill>("Skill"),
        Field<&CharacterRecord::Reserved17>("Reserved17"),
        Field<&CharacterRecord::STRL>("STRL"),
        Field<&CharacterRecord::AGIL>("AGIL"),
        Field<&CharacterRecord::VITL>("VITL"),
        Field<&CharacterRecord::INTL>("INTL"),
        Field<&CharacterRecord::SPTL>("SPTL"),
        Field<&CharacterRecord::STRR>("STRR"),
        Field<&CharacterRecord::AGIR>("AGIR"),
        Field<&CharacterRecord::VITR>("VITR"),
        Field<&CharacterRecord::INTR>("INTR"),
        Field<&CharacterRecord::SPTR>("SPTR"),
        Field<&CharacterRecord::Reserved28>("Reserved28"),
        Field<&CharacterRecord::MagEvd>("MagEvd"),
        Field<&CharacterRecord::MagDef>("MagDef"),
        Field<&CharacterRecord::Reserved32>("Reserved32"),
        Field<&CharacterRecord::ATKL>("ATKL"),
        Field<&CharacterRecord::Hit>("Hit"),
        Field<&CharacterRecord::ATKR>("ATKR"),
        Field<&CharacterRecord::Text36>("Text36"),
        Field<&CharacterRecord::GRDL>("GRDL"),
        Field<&CharacterRecord::Evd>("Evd"),
        Field<&CharacterRecord::GRDR>("GRDR"),
        Field<&CharacterRecord::Text46>("Text46"),
    };
    return fields;
}

// Distinct, non-zero bytes, so that a shifted or reversed field shows.
Bytes Pattern(std::size_t width) {
    Bytes bytes(width);
    for (std::size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<std::uint8_t>(0xA1 + 7 * i);
    return bytes;
}

void PrintTo(const FieldCase& field, std::ostream* out) {
    *out << field.name;
}

class RecordFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RecordFieldTest, DecodeReadsOnlyTheFieldsOwnBytes) {
    const FieldCase& field = GetParam();
    // The record starts all zero and only the field's own span gets the pattern. Any other field
    // reading non-zero therefore took bytes it does not own.
    RecordBytes bytes{};
    const Bytes pattern = Pattern(field.width);
    std::copy(pattern.begin(), pattern.end(), bytes.begin() + static_cast<std::ptrdiff_t>(field.offset));

    const CharacterRecord record = DecodeCharacterRecord(bytes);

    EXPECT_EQ(field.read(record), pattern);
    for (const FieldCase& other : AllFields()) {
        // Fields are told apart by name, because FieldCase has no equality of its own.
        if (std::string(other.name) == field.name)
            continue;
        EXPECT_EQ(other.read(record), Bytes(other.width, 0))
            << other.name << " picked up bytes of " << field.name;
    }
}

TEST_P(RecordFieldTest, EncodeWritesOnlyTheFieldsOwnBytes) {
    const FieldCase& field = GetParam();
    // The expected bytes are zero outside the field, so this also checks that an untouched record
    // encodes to zeros there.
    CharacterRecord record;
    const Bytes pattern = Pattern(field.width);
    field.write(record, pattern);

    RecordBytes expected{};
    std::copy(pattern.begin(), pattern.end(), expected.begin() + static_cast<std::ptrdiff_t>(field.offset));
    EXPECT_EQ(EncodeCharacterRecord(record), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryField, RecordFieldTest, ::testing::ValuesIn(AllFields()),
                         [](const ::testing::TestParamInfo<FieldCase>& named) {
                             return std::string(named.param.name);
                         });

// The cases above reach every byte of the record once: a field left out of them would go unchecked.
TEST(RecordFieldCases, CoverAllSixtyFourBytesWithoutGapOrOverlap) {
    // Copied, because the shared list is const and must keep its order.
    std::vector<FieldCase> fields = AllFields();
    std::sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });

    std::size_t next = 0;
    for (const FieldCase& field : fields) {
        // Each field must begin exactly where the one before it ended. An earlier start is an
        // overlap and a later one a gap.
        EXPECT_EQ(field.offset, next) << field.name;
        EXPECT_GT(field.width, 0u) << field.name;
        next = field.offset + field.width;
    }
    // The last field's end must be the record's size, so no bytes trail unclaimed.
    EXPECT_EQ(next, kCharacterRecordSize);
}

TEST(RecordConversion, EncodeOfDecodeGivesBackRandomRecordsByteForByte) {
    // 300 seeded records, checked in both directions. ASSERT stops at the first seed that fails,
    // and the message names it.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const RecordBytes bytes = ToRecord(RandomBytes(kCharacterRecordSize, seed));
        const CharacterRecord record = DecodeCharacterRecord(bytes);
        ASSERT_EQ(EncodeCharacterRecord(record), bytes) << "seed " << seed;
        ASSERT_EQ(DecodeCharacterRecord(EncodeCharacterRecord(record)), record) << "seed " << seed;
    }
}

TEST(RecordConversion, AllOnesAndAllZerosSurvive) {
    RecordBytes ones;
    ones.fill(0xFF);
    EXPECT_EQ(EncodeCharacterRecord(DecodeCharacterRecord(ones)), ones);
    // A value-initialized record and all-zero bytes must map to each other both ways.
    EXPECT_EQ(EncodeCharacterRecord(CharacterRecord{}), RecordBytes{});
    EXPECT_EQ(DecodeCharacterRecord(RecordBytes{}), CharacterRecord{});
}

struct HitPointsCase {
    std::uint8_t low;
    std::uint8_t high;
    // The signed reading of the little-endian pair {low, high}.
    std::int16_t value;
};

class HitPointsTest : public ::testing::TestWithParam<HitPointsCase> {};

// Both hit point fields are signed: a sum at or above 0x8000 reads negative.
TEST_P(HitPointsTest, ReadAndWrittenAsSigned16Bit) {
    const HitPointsCase& c = GetParam();
    const std::size_t left = state_test::FieldNamed("HPL").offset;
    for (const std::size_t offset : {left, state_test::FieldNamed("HPR").offset}) {
        RecordBytes bytes{};
        bytes[offset] = c.low;
        bytes[offset + 1] = c.high;
        const CharacterRecord record = DecodeCharacterRecord(bytes);
        // Picks the member that matches the offset under test, so both hit point fields get each
        // case.
        EXPECT_EQ(offset == left ? record.HPL : record.HPR, c.value) << "offset " << offset;
        EXPECT_EQ(EncodeCharacterRecord(record), bytes) << "offset " << offset;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, HitPointsTest,
                         ::testing::Values(HitPointsCase{0xFF, 0xFF, -1}, HitPointsCase{0x00, 0x80, -32768},
                                           HitPointsCase{0xFF, 0x7F, 32767}, HitPointsCase{0x01, 0x00, 1},
                                           HitPointsCase{0xFE, 0xFF, -2}, HitPointsCase{0x0F, 0x27, 9999}));

TEST(RecordConversion, ExperienceLowAndReservedPairAreUnsigned) {
    const std::size_t expLow = state_test::FieldNamed("ExpLow").offset;
    const std::size_t reserved = state_test::FieldNamed("Reserved28").offset;
    RecordBytes bytes{};
    bytes[expLow] = 0x40;
    // 0x9C40 is 40000. A signed 16-bit reading would give -25536, and 0xFFFF would give -1 instead
    // of 65535.
    bytes[expLow + 1] = 0x9C;
    bytes[reserved] = 0xFF;
    bytes[reserved + 1] = 0xFF;
    const CharacterRecord record = DecodeCharacterRecord(bytes);
    EXPECT_EQ(record.ExpLow, 40000);
    EXPECT_EQ(record.Reserved28, 65535);
}

} // namespace
} // namespace vexlorn
