// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// An open file of the system, closed however the scope ends: a descriptor on POSIX, a HANDLE on
// Windows. Both systems mark "none" with -1 (INVALID_HANDLE_VALUE is -1 as a pointer).
class Descriptor {
public:
    using Native = std::intptr_t;

    explicit Descriptor(Native native = -1) : native_(native) {}
    ~Descriptor() { Close(native_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : native_(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Close(native_);
            native_ = other.Release();
        }
        return *this;
    }
    // The POSIX descriptor.
    int Fd() const { return int(native_); }
    // The Windows HANDLE.
    void* Handle() const { return reinterpret_cast<void*>(native_); }
    bool Valid() const { return native_ != -1; }
    // Gives the file to the caller, who closes it.
    Native Release() {
        const Native native = native_;
        native_ = -1;
        return native;
    }

private:
    // The system's own close, for a valid one.
    static void Close(Native native);

    Native native_;
};
