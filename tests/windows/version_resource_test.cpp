// SPDX-License-Identifier: GPL-3.0-or-later
// The version record that Windows shows for the editor, read back through the system from a
// program that carries the same resource script. The build tells it the project's version
// (VEXLORN_VERSION_TEXT, VEXLORN_VERSION_MAJOR, VEXLORN_VERSION_MINOR).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

std::vector<unsigned char> OwnVersionRecord() {
    wchar_t self[MAX_PATH] = {};
    if (::GetModuleFileNameW(nullptr, self, MAX_PATH) == 0)
        return {};
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(self, &ignored);
    std::vector<unsigned char> record(size);
    if (size == 0 || !::GetFileVersionInfoW(self, 0, size, record.data()))
        return {};
    return record;
}

// The value under a key of the record, or nothing when the key is missing.
const void* Query(const std::vector<unsigned char>& record, const std::wstring& key, UINT& length) {
    void* value = nullptr;
    length = 0;
    if (!::VerQueryValueW(record.data(), key.c_str(), &value, &length))
        return nullptr;
    return value;
}

struct TextCase {
    const char* label;
    const wchar_t* key;
    const wchar_t* value;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.label;
}

class VersionTextTest : public ::testing::TestWithParam<TextCase> {};

// US English, Unicode: the block that Windows reads for an English user.
TEST_P(VersionTextTest, ReadsInUsEnglish) {
    const std::vector<unsigned char> record = OwnVersionRecord();
    ASSERT_FALSE(record.empty()) << "the program has no version resource";

    UINT length = 0;
    const void* value = Query(record, std::wstring(L"\\StringFileInfo\\040904B0\\") + GetParam().key, length);

    ASSERT_NE(value, nullptr) << "no such key";
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(value)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, VersionTextTest,
    ::testing::Values(TextCase{"ProductName", L"ProductName", L"Vexlorn"},
                      TextCase{"FileVersion", L"FileVersion", VEXLORN_VERSION_TEXT},
                      TextCase{"ProductVersion", L"ProductVersion", VEXLORN_VERSION_TEXT}),
    [](const ::testing::TestParamInfo<TextCase>& named) { return std::string(named.param.label); });

TEST(VersionRecord, LanguageIsUsEnglishInUnicode) {
    const std::vector<unsigned char> record = OwnVersionRecord();
    ASSERT_FALSE(record.empty()) << "the program has no version resource";

    UINT length = 0;
    const auto* translation = static_cast<const WORD*>(Query(record, L"\\VarFileInfo\\Translation", length));

    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(length, 2 * sizeof(WORD)) << "exactly one language";
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1200);
}

// The numbers that Explorer compares when it replaces one file by another: major.minor.0.0.
TEST(VersionRecord, NumbersAreMajorAndMinor) {
    const std::vector<unsigned char> record = OwnVersionRecord();
    ASSERT_FALSE(record.empty()) << "the program has no version resource";

    UINT length = 0;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(record, L"\\", length));

    ASSERT_NE(fixed, nullptr);
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    constexpr DWORD kMajorMinor = (DWORD{VEXLORN_VERSION_MAJOR} << 16) | DWORD{VEXLORN_VERSION_MINOR};
    EXPECT_EQ(fixed->dwFileVersionMS, kMajorMinor);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, kMajorMinor);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

} // namespace
