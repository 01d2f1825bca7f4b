// The registry routines on Wine's real registry, under a key of this test's own.
#include "services/win32/registry_access.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/unique_handle.h"

namespace setvora::ConfigFunctions {
namespace {

using Bytes = std::vector<unsigned char>;

// Each test works under its own HKEY_CURRENT_USER key named after the process id, so concurrent
// runs of the test program never share values.
class RegistryAccessTest : public ::testing::Test {
protected:
    RegistryAccessTest() : key("Software\\SetvoraTest-" + std::to_string(GetCurrentProcessId())) {}
    // RegDeleteTreeA removes the key together with its subkeys, so the Created child that some
    // tests make is cleaned up too.
    ~RegistryAccessTest() override { RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str()); }

    // Creates the key when it is missing and opens it when present, then stores the bytes exactly
    // as given. This lets a test plant sizes and types that the routines under test would never
    // write themselves.
    void SetRaw(const std::string& name, DWORD type, const Bytes& bytes) const {
        UniqueKey opened;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, opened.Put(),
                                  nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(opened.Get(), name.c_str(), 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
    }

    // The stored type and bytes of a value; type REG_NONE when it is missing.
    std::pair<DWORD, Bytes> Stored(const std::string& name) const {
        // 256 bytes is enough for every value these tests store. RegGetValueA replaces size with
        // the byte count it wrote, and the resize keeps exactly that many.
        Bytes bytes(256);
        DWORD type = REG_NONE, size = static_cast<DWORD>(bytes.size());
        // RRF_RT_ANY accepts every type and RRF_NOEXPAND keeps expandable text as stored, so the
        // raw type and bytes are compared rather than a converted form.
        if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, bytes.data(),
                         &size) != ERROR_SUCCESS)
            return {REG_NONE, {}};
        bytes.resize(size);
        return {type, bytes};
    }

    bool KeyExists(const std::string& subKey) const {
        UniqueKey opened;
        return RegOpenKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, KEY_READ, opened.Put()) == ERROR_SUCCESS;
    }

    // Reads through the routine under test with plain KEY_READ, so no registry view is named in
    // the mask.
    RegistryValue Read(const std::string& name) const {
        return ReadRegistryValue(HKEY_CURRENT_USER, key, name, KEY_READ);
    }

    const std::string key;
};

// Callers build the string with an explicit length so that the terminating zero is part of the
// bytes. For example, ("abc", 4) gives 'a', 'b', 'c', 0.
Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The handle the next opened key gets: a key left open by a routine takes the
// slot that was free before, so the next one gets another.
HKEY NextKeyHandle() {
    UniqueKey probe;
    RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, probe.Put());
    return probe.Get();
}

// One planted value: a label for failure output, the registry type, the raw bytes and the
// RegistryValue the reader must return.
struct ReadCase {
    const char* what;
    DWORD type;
    Bytes bytes;
    RegistryValue expected;
};

// Every case overwrites the same value, so each read sees what its own case just stored. Text
// loses its terminating zero, and a zero-size text reads as empty. DWORD bytes are read lowest
// first, so 0x2A,0x01 gives 0x12A and 0x34,0x12 gives 0x1234. Every other type gives
// std::monostate, as does a DWORD longer than 4 bytes.
TEST_F(RegistryAccessTest, ReadsTextsAndNumbersOnly) {
    const ReadCase cases[] = {
        {"text with its zero", REG_SZ, TextBytes(std::string("abc", 4)), std::string("abc")},
        {"the empty text (the zero alone)", REG_SZ, {0}, std::string()},
        {"a text stored with size 0", REG_SZ, {}, std::string()},
        {"a path with a trailing backslash", REG_SZ, TextBytes(std::string("C:\\Sim Dir\\", 12)),
         std::string("C:\\Sim Dir\\")},
        {"number, all bytes 0xFF", REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}, std::int32_t{-1}},
        {"number, lowest byte first", REG_DWORD, {0x2A, 0x01, 0x00, 0x00}, std::int32_t{0x12A}},
        {"number stored in 2 bytes", REG_DWORD, {0x34, 0x12}, std::int32_t{0x1234}},
        // More bytes than a number holds: no value rather than a write past the number.
        {"number stored in 8 bytes", REG_DWORD, {1, 2, 3, 4, 5, 6, 7, 8}, std::monostate{}},
        {"expandable text", REG_EXPAND_SZ, TextBytes(std::string("%SystemRoot%\\x", 15)), std::monostate{}},
        {"multi text", REG_MULTI_SZ, TextBytes(std::string("a\0b\0\0", 5)), std::monostate{}},
        {"binary", REG_BINARY, {1, 2, 3}, std::monostate{}},
        {"64-bit number", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}, std::monostate{}},
    };
    for (const ReadCase& c : cases) {
        SetRaw("value", c.type, c.bytes);
        EXPECT_EQ(Read("value"), c.expected) << c.what;
    }
}

TEST_F(RegistryAccessTest, MissingKeyOrValueGivesNoValue) {
    // A missing key and a missing value must both compare equal to a default-constructed
    // RegistryValue.
    EXPECT_EQ(ReadRegistryValue(HKEY_CURRENT_USER, key + "\\Missing", "SetupPath", KEY_READ), RegistryValue{});
    // The sibling value makes sure the key exists, so the next read tests a missing value rather
    // than a missing key.
    SetRaw("other", REG_SZ, {0});
    EXPECT_EQ(Read("SetupPath"), RegistryValue{});
}

TEST_F(RegistryAccessTest, EveryRoutineClosesEveryKeyItOpens) {
    SetRaw("text", REG_SZ, TextBytes(std::string("abc", 4)));
    SetRaw("number", REG_DWORD, {1, 0, 0, 0});
    SetRaw("binary", REG_BINARY, {1});
    // The handle a fresh open receives is recorded before the routines run. If any routine left a
    // key open, that slot would stay taken and the later probe would receive a different handle.
    const HKEY before = NextKeyHandle();
    // The calls below cover the reader's text, number, unsupported-type and missing-value paths,
    // then a missing key. They also cover a write as text and a refused non-integer number write,
    // key creation, and deletion of a present and of a missing value.
    for (const char* name : {"text", "number", "binary", "missing"}) Read(name);
    ReadRegistryValue(HKEY_CURRENT_USER, key + "\\Missing", "text", KEY_READ);
    WriteRegistryValue(HKEY_CURRENT_USER, key, "written", std::string("x"), std::nullopt, KEY_SET_VALUE);
    WriteRegistryValue(HKEY_CURRENT_USER, key, "written", 1.5, false, KEY_SET_VALUE);
    CreateRegistryKey(HKEY_CURRENT_USER, key + "\\Created");
    DeleteRegistryValue(HKEY_CURRENT_USER, key, "written", KEY_SET_VALUE);
    DeleteRegistryValue(HKEY_CURRENT_USER, key, "missing", KEY_SET_VALUE);
    EXPECT_EQ(NextKeyHandle(), before);
}

// The value is stored only in the 32-bit view of HKEY_LOCAL_MACHINE. Only the read whose mask
// names KEY_WOW64_32KEY is expected to find it, which shows the mask reaches the open call.
TEST_F(RegistryAccessTest, ReadsTheRegistryViewThatTheMaskNames) {
    const std::string machineKey = "SOFTWARE\\SetvoraTest-" + std::to_string(GetCurrentProcessId());
    {
        UniqueKey opened;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, machineKey.c_str(), 0, nullptr, 0,
                                  KEY_ALL_ACCESS | KEY_WOW64_32KEY, nullptr, opened.Put(), nullptr),
                  ERROR_SUCCESS);
        // 10 bytes: the nine characters of the path plus its terminating zero.
        RegSetValueExA(opened.Get(), "SetupPath", 0, REG_SZ, reinterpret_cast<const BYTE*>("C:\\Sim32\\"), 10);
    }

    EXPECT_EQ(ReadRegistryValue(HKEY_LOCAL_MACHINE, machineKey, "SetupPath", 0x20119), RegistryValue{});
    EXPECT_EQ(ReadRegistryValue(HKEY_LOCAL_MACHINE, machineKey, "SetupPath", KEY_READ | KEY_WOW64_32KEY),
              RegistryValue{std::string("C:\\Sim32\\")});
    // The fixture's destructor cleans HKEY_CURRENT_USER only, so this machine key is removed here,
    // from the same view it was created in.
    RegDeleteKeyExA(HKEY_LOCAL_MACHINE, machineKey.c_str(), KEY_WOW64_32KEY, 0);
}

// RootKeyHandle must turn the stored root numbers back into the predefined handles Windows
// compares against.
TEST_F(RegistryAccessTest, PredefinedRootKeysComeFromTheir32BitValues) {
    EXPECT_EQ(RootKeyHandle(HKeyLocalMachine), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(RootKeyHandle(HKeyCurrentUser), HKEY_CURRENT_USER);
}

// isString mirrors an argument that may be omitted (nullopt), a truth value, or another held value
// such as the integer 0. result is the routine's return code. storedType and storedBytes are what
// the registry holds afterwards: REG_NONE with no bytes when nothing was written.
struct WriteCase {
    const char* what;
    HeldValue value;
    std::optional<HeldValue> isString;
    std::int32_t result;
    DWORD storedType;
    Bytes storedBytes;
};

// When isString is omitted, true or the integer 0, the value goes in as zero-terminated REG_SZ
// text: decimal digits, "True" or "1.5". Only an explicit false writes a number. 16- and 32-bit
// integers become REG_DWORD, with -2 stored as FE FF FF FF either way. Floating point, truth
// values, bytes and text are refused with -1 and nothing is stored.
TEST_F(RegistryAccessTest, WritesTextUnlessToldFalseAndOnlyIntegersAsNumbers) {
    const WriteCase cases[] = {
        {"text", std::string("C:\\Sim Dir\\"), std::nullopt, 0, REG_SZ, TextBytes(std::string("C:\\Sim Dir\\", 12))},
        {"a number with isString omitted", std::int32_t{110}, std::nullopt, 0, REG_SZ,
         TextBytes(std::string("110", 4))},
        {"isString given as the integer 0", std::int16_t{-5}, std::int32_t{0}, 0, REG_SZ,
         TextBytes(std::string("-5", 3))},
        {"isString true", std::int32_t{7}, true, 0, REG_SZ, TextBytes(std::string("7", 2))},
        {"a truth value as text", true, std::nullopt, 0, REG_SZ, TextBytes(std::string("True", 5))},
        {"a floating-point number as text", 1.5, std::nullopt, 0, REG_SZ, TextBytes(std::string("1.5", 4))},
        {"a byte as text", std::uint8_t{200}, std::nullopt, 0, REG_SZ, TextBytes(std::string("200", 4))},
        {"a 32-bit number", std::int32_t{-2}, false, 0, REG_DWORD, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"a 16-bit number, widened with its sign", std::int16_t{-2}, false, 0, REG_DWORD, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"a floating-point number", 1.5, false, -1, REG_NONE, {}},
        {"a single-precision number", 1.5f, false, -1, REG_NONE, {}},
        {"a truth value", true, false, -1, REG_NONE, {}},
        {"a byte", std::uint8_t{1}, false, -1, REG_NONE, {}},
        {"a text", std::string("1"), false, -1, REG_NONE, {}},
    };
    for (const WriteCase& c : cases) {
        // Deleting the key before each case shows that the write creates it. The KeyExists check
        // below confirms this even for refused writes.
        RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
        EXPECT_EQ(WriteRegistryValue(HKEY_CURRENT_USER, key, "value", c.value, c.isString, KEY_SET_VALUE), c.result)
            << c.what;
        EXPECT_EQ(Stored("value"), std::make_pair(c.storedType, c.storedBytes)) << c.what;
        EXPECT_TRUE(KeyExists(key)) << c.what << ": the key stays created";
    }
}

TEST_F(RegistryAccessTest, WrittenTextReadsBackUnchanged) {
    // A path with spaces and a trailing backslash must survive a write and a read unchanged.
    const std::string text = "C:\\Program Files\\Lockheed Martin\\Prepar3D v4\\";
    EXPECT_EQ(WriteRegistryValue(HKEY_CURRENT_USER, key, "SetupPath", text, std::nullopt, KEY_SET_VALUE), 0);
    EXPECT_EQ(Read("SetupPath"), RegistryValue{text});
}

TEST_F(RegistryAccessTest, SixteenBitMasksAreWidenedWithTheirSign) {
    // 0x8001 widened with its sign is 0xFFFF8001: the generic rights included,
    // so the value can be written and deleted; KEY_QUERY_VALUE alone cannot.
    const auto highBitQuery = static_cast<std::int16_t>(0x8001);
    SetRaw("value", REG_SZ, {0});
    // KEY_QUERY_VALUE alone grants no right to delete, so deletion is denied and the value
    // remains.
    EXPECT_EQ(DeleteRegistryValue(HKEY_CURRENT_USER, key, "value", KEY_QUERY_VALUE), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Stored("value").first, static_cast<DWORD>(REG_SZ));
    // The same query bit passed as a negative 16-bit number succeeds where the positive one
    // failed.
    EXPECT_EQ(DeleteRegistryValue(HKEY_CURRENT_USER, key, "value", highBitQuery), ERROR_SUCCESS);
    EXPECT_EQ(Stored("value").first, static_cast<DWORD>(REG_NONE));

    // Writing adds KEY_CREATE_SUB_KEY, which alone does not allow setting a value.
    EXPECT_EQ(WriteRegistryValue(HKEY_CURRENT_USER, key, "value", std::string("x"), std::nullopt, 0),
              ERROR_ACCESS_DENIED);
    // With the widened mask, the write that mask 0 could not make goes through.
    EXPECT_EQ(WriteRegistryValue(HKEY_CURRENT_USER, key, "value", std::string("x"), std::nullopt, highBitQuery),
              ERROR_SUCCESS);
}

TEST_F(RegistryAccessTest, CreatesAndDeletesKeysAndValues) {
    EXPECT_EQ(CreateRegistryKey(HKEY_CURRENT_USER, key + "\\Created"), ERROR_SUCCESS);
    EXPECT_TRUE(KeyExists(key + "\\Created"));
    EXPECT_EQ(CreateRegistryKey(HKEY_CURRENT_USER, key + "\\Created"), ERROR_SUCCESS);  // opened when it exists
    EXPECT_EQ(DeleteRegistryKey(HKEY_CURRENT_USER, key + "\\Created"), ERROR_SUCCESS);
    EXPECT_FALSE(KeyExists(key + "\\Created"));
    // Deleting a key that is already gone reports ERROR_FILE_NOT_FOUND, not success.
    EXPECT_EQ(DeleteRegistryKey(HKEY_CURRENT_USER, key + "\\Created"), ERROR_FILE_NOT_FOUND);

    SetRaw("value", REG_DWORD, {1, 0, 0, 0});
    // A missing value and a value under a missing key both give ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(DeleteRegistryValue(HKEY_CURRENT_USER, key, "missing", KEY_SET_VALUE), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DeleteRegistryValue(HKEY_CURRENT_USER, key + "\\Missing", "value", KEY_SET_VALUE), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DeleteRegistryValue(HKEY_CURRENT_USER, key, "value", KEY_SET_VALUE), ERROR_SUCCESS);
    EXPECT_EQ(Stored("value").first, static_cast<DWORD>(REG_NONE));
}

}  // namespace
}  // namespace setvora::ConfigFunctions
