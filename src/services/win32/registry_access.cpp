/*
 * Reads and writes registry values through the ANSI Win32 registry calls. ReadRegistryValue opens
 * the key and asks the value's type and size with a first query. It then reads a REG_SZ into a
 * string of that size or a REG_DWORD into a 32-bit integer, and gives an empty variant on any
 * failure. WriteRegistryValue creates or opens the key, and WritesText decides whether the held
 * value goes in as text through AsText or as a REG_DWORD through StorableNumber. Every opened key
 * sits in a UniqueKey.
 */
#include "services/win32/registry_access.h"

#include <algorithm>
#include <charconv>

#include "platform/win32/unique_handle.h"

namespace setvora::ConfigFunctions {
namespace {

// A 16-bit access mask as the registry takes it: widened with its sign.
REGSAM Widened(std::int16_t accessMask) { return static_cast<REGSAM>(static_cast<std::int32_t>(accessMask)); }

// size comes from the earlier query, so the string holds exactly the stored byte count; a value
// that has grown since then fails this read and gives empty.
RegistryValue ReadText(HKEY key, const std::string& valueName, DWORD size) {
    std::string text(size, '\0');
    if (RegQueryValueExA(key, valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size) !=
        ERROR_SUCCESS)
        return {};
    // On success size holds the bytes written; min keeps it from growing the string.
    text.resize(std::min<std::size_t>(size, text.size()));
    // The stored size counts the terminating zero; a text stored without one
    // keeps its last character.
    if (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

RegistryValue ReadNumber(HKEY key, const std::string& valueName) {
    std::int32_t number = 0;
    // The room given is the number's own 4 bytes: a longer value fails
    // instead of writing past it.
    DWORD size = sizeof number;
    // Example: a stored 0x80000000 reads back as a negative int32.
    if (RegQueryValueExA(key, valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size) !=
        ERROR_SUCCESS)
        return {};
    return number;
}

template <typename Number>
std::string Digits(Number number) {
    // 64 characters hold any of these types in the shortest form of to_chars.
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    return std::string(digits, written.ptr);
}

// std::visit calls the Converter overload for whichever alternative the variant holds, and each
// alternative has one.
std::string AsText(const HeldValue& value) {
    struct Converter {
        std::string operator()(const std::string& text) const { return text; }
        // A bool is written as the words True and False, not as digits.
        std::string operator()(bool truth) const { return truth ? "True" : "False"; }
        // The byte is widened to int before it is written as digits.
        std::string operator()(std::uint8_t byte) const { return Digits(static_cast<int>(byte)); }
        std::string operator()(std::int16_t number) const { return Digits(number); }
        std::string operator()(std::int32_t number) const { return Digits(number); }
        // Floats and doubles use the shortest form that reads back to the same value, for example
        // "1.5".
        std::string operator()(float number) const { return Digits(number); }
        std::string operator()(double number) const { return Digits(number); }
    };
    return std::visit(Converter{}, value);
}

// Only a value held as a 16- or 32-bit integer is a storable number.
std::optional<std::int32_t> StorableNumber(const HeldValue& value) {
    // An int16 is widened with its sign, so -1 is stored as 0xFFFFFFFF.
    if (const auto* small = std::get_if<std::int16_t>(&value)) return *small;
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    return std::nullopt;
}

// Text unless `isString` holds a truth value, which then decides.
bool WritesText(const std::optional<HeldValue>& isString) {
    // Example: no isString, or an isString holding the int32 7, writes text; an isString holding
    // false writes a number.
    const bool* truth = isString ? std::get_if<bool>(&*isString) : nullptr;
    return truth == nullptr || *truth;
}

}  // namespace

RegistryValue ReadRegistryValue(HKEY rootKey, const std::string& subKey, const std::string& valueName,
                                std::uint32_t accessMask) {
    UniqueKey key;
    // The mask is passed on unchanged; KEY_WOW64_64KEY in it selects the 64-bit view.
    if (RegOpenKeyExA(rootKey, subKey.c_str(), 0, accessMask, key.Put()) != ERROR_SUCCESS) return {};
    DWORD type = 0, size = 0;
    // A null data pointer asks only for the type and the byte size.
    if (RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
    // Other types, such as REG_EXPAND_SZ or REG_QWORD, give empty.
    switch (type) {
        case REG_SZ:
            return ReadText(key.Get(), valueName, size);
        case REG_DWORD:
            return ReadNumber(key.Get(), valueName);
        default:
            return {};
    }
}

std::int32_t WriteRegistryValue(HKEY rootKey, const std::string& subKey, const std::string& valueName,
                                const HeldValue& value, const std::optional<HeldValue>& isString,
                                std::int16_t accessMask) {
    // KEY_CREATE_SUB_KEY joins the caller's mask; the key is created when it is missing and opened
    // otherwise.
    const auto access = static_cast<std::int16_t>(accessMask | KEY_CREATE_SUB_KEY);
    UniqueKey key;
    const LONG created = RegCreateKeyExA(rootKey, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, Widened(access),
                                         nullptr, key.Put(), nullptr);
    // On failure nothing is written and the platform's code is returned.
    if (created != ERROR_SUCCESS) return created;

    if (WritesText(isString)) {
        const std::string text = AsText(value);
        // The size counts the terminating zero, which ReadText drops again. Example: "True" is
        // stored as 5 bytes.
        return RegSetValueExA(key.Get(), valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>(text.size() + 1));
    }
    const std::optional<std::int32_t> number = StorableNumber(value);
    // The key stays created even though no value is written.
    if (!number) return NumberNotStorable;
    // Stored as the four bytes of the int32 in memory order.
    return RegSetValueExA(key.Get(), valueName.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*number),
                          sizeof *number);
}

std::int32_t CreateRegistryKey(HKEY rootKey, const std::string& subKey) {
    UniqueKey key;
    // Only the result code is returned, 0 on success; the holder closes the created key.
    return RegCreateKeyExA(rootKey, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_CREATE_SUB_KEY, nullptr,
                           key.Put(), nullptr);
}

std::int32_t DeleteRegistryKey(HKEY rootKey, const std::string& subKey) {
    // RegDeleteKeyA removes only a key that has no subkeys.
    return RegDeleteKeyA(rootKey, subKey.c_str());
}

std::int32_t DeleteRegistryValue(HKEY rootKey, const std::string& subKey, const std::string& valueName,
                                 std::int16_t accessMask) {
    UniqueKey key;
    // Deleting the value needs KEY_SET_VALUE in the caller's mask.
    const LONG opened = RegOpenKeyExA(rootKey, subKey.c_str(), 0, Widened(accessMask), key.Put());
    if (opened != ERROR_SUCCESS) return opened;
    return RegDeleteValueA(key.Get(), valueName.c_str());
}

HKEY RootKeyHandle(std::uint32_t rootKey) {
    // Widening through int32 extends the sign, so 0x80000002 becomes 0xFFFFFFFF80000002, the value
    // of HKEY_LOCAL_MACHINE on 64-bit Windows.
    return reinterpret_cast<HKEY>(static_cast<std::intptr_t>(static_cast<std::int32_t>(rootKey)));
}

}  // namespace setvora::ConfigFunctions
