/*
 * UniqueHandle owns one handle, whose kind is set by a traits type. The traits give the handle
 * type, the value meaning none, and the close call, so each alias below differs only in those
 * three. Ownership moves and is never copied. Put, Release, Reset and the destructor keep the rule
 * that a held handle is closed once and then set to none.
 */
#pragma once
// One owner type for every Win32 handle and COM pointer: closed exactly once,
// on every path, when the owner goes.

#include <windows.h>
#include <oleauto.h>
#include <shlobj.h>

#include <utility>

namespace setvora {

// Traits must provide Handle, a static Invalid() and a static Close(Handle). Close is only called
// with a value other than Invalid().
template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    ~UniqueHandle() { Reset(); }

    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    // The source is left holding Invalid(), so its destructor closes nothing.
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        // Without this check a self-move would close the handle in Reset, and Release would then
        // hand back that closed handle to be kept.
        if (this != &other) {
            Reset();
            handle_ = other.Release();
        }
        return *this;
    }

    Handle Get() const { return handle_; }
    // Gives the raw pointer, so a ComPtr can call its interface's methods directly.
    Handle operator->() const { return handle_; }
    // The test depends on the traits. A KernelHandle holding INVALID_HANDLE_VALUE counts as held,
    // and so does a FileHandle holding null.
    explicit operator bool() const { return handle_ != Traits::Invalid(); }

    // For the out parameter of a call that opens the handle.
    Handle* Put() {
        // Any earlier handle is closed here rather than overwritten by the call that fills the out
        // parameter.
        Reset();
        return &handle_;
    }

    // After this, the caller owns the returned handle and must close it.
    Handle Release() { return std::exchange(handle_, Traits::Invalid()); }

    void Reset() {
        if (handle_ != Traits::Invalid()) Traits::Close(handle_);
        handle_ = Traits::Invalid();
    }

private:
    Handle handle_ = Traits::Invalid();
};

struct KeyTraits {
    using Handle = HKEY;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle key) { RegCloseKey(key); }
};

// Process, thread and event handles: null when there is none.
struct KernelHandleTraits {
    using Handle = HANDLE;
    // OpenProcess-style calls report failure with null, unlike CreateFileA, hence two traits for
    // the same HANDLE type.
    static Handle Invalid() { return nullptr; }
    static void Close(Handle handle) { CloseHandle(handle); }
};

// File and snapshot handles: INVALID_HANDLE_VALUE when there is none.
struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle handle) { CloseHandle(handle); }
};

struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle handle) { FindClose(handle); }
};

struct ServiceHandleTraits {
    using Handle = SC_HANDLE;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle handle) { CloseServiceHandle(handle); }
};

struct ItemListTraits {
    using Handle = LPITEMIDLIST;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle list) { CoTaskMemFree(list); }
};

struct BstrTraits {
    using Handle = BSTR;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle text) { SysFreeString(text); }
};

template <typename Interface>
struct ComTraits {
    using Handle = Interface*;
    static Handle Invalid() { return nullptr; }
    // Release drops one reference, so the pointer given to the owner must carry a reference of its
    // own.
    static void Close(Handle object) { object->Release(); }
};

using UniqueKey = UniqueHandle<KeyTraits>;
using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueFileHandle = UniqueHandle<FileHandleTraits>;
using UniqueFindHandle = UniqueHandle<FindHandleTraits>;
using UniqueServiceHandle = UniqueHandle<ServiceHandleTraits>;
using UniqueItemList = UniqueHandle<ItemListTraits>;
using UniqueBstr = UniqueHandle<BstrTraits>;
template <typename Interface>
using ComPtr = UniqueHandle<ComTraits<Interface>>;

}  // namespace setvora
