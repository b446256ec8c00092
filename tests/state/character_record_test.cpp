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

namespace vexlorn {
namespace {

using state_test::Bytes;
using state_test::RandomBytes;

RecordBytes ToRecord(const Bytes& bytes) {
    RecordBytes record{};
    std::copy_n(bytes.begin(), record.size(), record.begin());
    return record;
}

// One field as the file places it, with a way to reach it in the record that does not go
// through the library's own layout table.
struct FieldCase {
    const char* name;
    std::size_t offset;
    std::size_t width;
    std::function<Bytes(const CharacterRecord&)> read; // the field's value as little-endian bytes
    std::function<void(CharacterRecord&, const Bytes&)> write;
};

template <auto Member> FieldCase Field(const char* name, std::size_t offset, std::size_t width) {
    FieldCase field{name, offset, width, {}, {}};
    field.read = [](const CharacterRecord& record) {
        const auto& value = record.*Member;
        using T = std::remove_cvref_t<decltype(value)>;
        Bytes bytes;
        if constexpr (std::is_integral_v<T>) {
            const auto bits = static_cast<std::make_unsigned_t<T>>(value);
            for (std::size_t i = 0; i < sizeof(T); ++i)
                bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        } else {
            bytes.assign(value.begin(), value.end());
        }
        return bytes;
    };
    field.write = [](CharacterRecord& record, const Bytes& bytes) {
        auto& value = record.*Member;
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_integral_v<T>) {
            std::make_unsigned_t<T> bits = 0;
            for (std::size_t i = 0; i < sizeof(T); ++i)
                bits = static_cast<std::make_unsigned_t<T>>(
                    bits | (std::make_unsigned_t<T>{bytes.at(i)} << (8 * i)));
            value = static_cast<T>(bits);
        } else {
            std::copy_n(bytes.begin(), value.size(), value.begin());
        }
    };
    return field;
}

const std::vector<FieldCase>& AllFields() {
    static const std::vector<FieldCase> fields = {
        Field<&CharacterRecord::Job>("Job", 0, 1),
        Field<&CharacterRecord::Level>("Level", 1, 1),
        Field<&CharacterRecord::Ailments>("Ailments", 2, 1),
        Field<&CharacterRecord::ExpLow>("ExpLow", 3, 2),
        Field<&CharacterRecord::ExpHigh>("ExpHigh", 5, 1),
        Field<&CharacterRecord::Text06>("Text06", 6, 6),
        Field<&CharacterRecord::HPL>("HPL", 12, 2),
        Field<&CharacterRecord::HPR>("HPR", 14, 2),
        Field<&CharacterRecord::Skill>("Skill", 16, 1),
        Field<&CharacterRecord::Reserved17>("Reserved17", 17, 1),
        Field<&CharacterRecord::STRL>("STRL", 18, 1),
        Field<&CharacterRecord::AGIL>("AGIL", 19, 1),
        Field<&CharacterRecord::VITL>("VITL", 20, 1),
        Field<&CharacterRecord::INTL>("INTL", 21, 1),
        Field<&CharacterRecord::SPTL>("SPTL", 22, 1),
        Field<&CharacterRecord::STRR>("STRR", 23, 1),
        Field<&CharacterRecord::AGIR>("AGIR", 24, 1),
        Field<&CharacterRecord::VITR>("VITR", 25, 1),
        Field<&CharacterRecord::INTR>("INTR", 26, 1),
        Field<&CharacterRecord::SPTR>("SPTR", 27, 1),
        Field<&CharacterRecord::Reserved28>("Reserved28", 28, 2),
        Field<&CharacterRecord::MagEvd>("MagEvd", 30, 1),
        Field<&CharacterRecord::MagDef>("MagDef", 31, 1),
        Field<&CharacterRecord::Reserved32>("Reserved32", 32, 1),
        Field<&CharacterRecord::ATKL>("ATKL", 33, 1),
        Field<&CharacterRecord::Hit>("Hit", 34, 1),
        Field<&CharacterRecord::ATKR>("ATKR", 35, 1),
        Field<&CharacterRecord::Text36>("Text36", 36, 7),
        Field<&CharacterRecord::GRDL>("GRDL", 43, 1),
        Field<&CharacterRecord::Evd>("Evd", 44, 1),
        Field<&CharacterRecord::GRDR>("GRDR", 45, 1),
        Field<&CharacterRecord::Text46>("Text46", 46, 18),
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
    RecordBytes bytes{};
    const Bytes pattern = Pattern(field.width);
    std::copy(pattern.begin(), pattern.end(), bytes.begin() + static_cast<std::ptrdiff_t>(field.offset));

    const CharacterRecord record = DecodeCharacterRecord(bytes);

    EXPECT_EQ(field.read(record), pattern);
    for (const FieldCase& other : AllFields()) {
        if (std::string(other.name) == field.name)
            continue;
        EXPECT_EQ(other.read(record), Bytes(other.width, 0))
            << other.name << " picked up bytes of " << field.name;
    }
}

TEST_P(RecordFieldTest, EncodeWritesOnlyTheFieldsOwnBytes) {
    const FieldCase& field = GetParam();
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
    std::vector<FieldCase> fields = AllFields();
    std::sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });

    std::size_t next = 0;
    for (const FieldCase& field : fields) {
        EXPECT_EQ(field.offset, next) << field.name;
        EXPECT_GT(field.width, 0u) << field.name;
        next = field.offset + field.width;
    }
    EXPECT_EQ(next, kCharacterRecordSize);
}

TEST(RecordConversion, EncodeOfDecodeGivesBackRandomRecordsByteForByte) {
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
    EXPECT_EQ(EncodeCharacterRecord(CharacterRecord{}), RecordBytes{});
    EXPECT_EQ(DecodeCharacterRecord(RecordBytes{}), CharacterRecord{});
}

struct HitPointsCase {
    std::uint8_t low;
    std::uint8_t high;
    std::int16_t value;
};

class HitPointsTest : public ::testing::TestWithParam<HitPointsCase> {};

// Both hit point fields are signed: a sum at or above 0x8000 reads negative.
TEST_P(HitPointsTest, ReadAndWrittenAsSigned16Bit) {
    const HitPointsCase& c = GetParam();
    for (const std::size_t offset : {std::size_t{12}, std::size_t{14}}) {
        RecordBytes bytes{};
        bytes[offset] = c.low;
        bytes[offset + 1] = c.high;
        const CharacterRecord record = DecodeCharacterRecord(bytes);
        EXPECT_EQ(offset == 12 ? record.HPL : record.HPR, c.value) << "offset " << offset;
        EXPECT_EQ(EncodeCharacterRecord(record), bytes) << "offset " << offset;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, HitPointsTest,
                         ::testing::Values(HitPointsCase{0xFF, 0xFF, -1}, HitPointsCase{0x00, 0x80, -32768},
                                           HitPointsCase{0xFF, 0x7F, 32767}, HitPointsCase{0x01, 0x00, 1},
                                           HitPointsCase{0xFE, 0xFF, -2}, HitPointsCase{0x0F, 0x27, 9999}));

TEST(RecordConversion, ExperienceLowAndReservedPairAreUnsigned) {
    RecordBytes bytes{};
    bytes[3] = 0x40;
    bytes[4] = 0x9C;
    bytes[28] = 0xFF;
    bytes[29] = 0xFF;
    const CharacterRecord record = DecodeCharacterRecord(bytes);
    EXPECT_EQ(record.ExpLow, 40000);
    EXPECT_EQ(record.Reserved28, 65535);
}

} // namespace
} // namespace vexlorn
