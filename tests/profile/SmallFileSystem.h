#pragma once
// A real file system of 64 KiB (tmpfs) mounted on a fresh folder, to fill up
// for saves on a full disk. Mounting needs the superuser: `reason()` tells a
// test why it has to skip when the mount could not be made.

#include "TestFolder.h"

#include <cstddef>
#include <string>

class SmallFileSystem {
public:
    SmallFileSystem();
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }
    std::string path(const std::string& name) const;

    // Fills the file system with a filler file until exactly `bytes` stay free
    // (a whole number of pages).
    void leaveFree(std::size_t bytes) const;
    std::size_t freeBytes() const;

private:
    TestFolder folder_;
    bool mounted_ = false;
    std::string reason_;
};
