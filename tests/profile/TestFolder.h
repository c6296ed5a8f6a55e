#pragma once
// A fresh folder for one test, removed afterwards even when a test left parts
// of it read-only. Open to every user, so a child dropped to an ordinary user
// can work in it.

#include <QTemporaryDir>

#include <string>

class TestFolder {
public:
    TestFolder();
    ~TestFolder();

    std::string path(const std::string& name) const;
    void writeBytes(const std::string& name, const std::string& bytes) const;
    std::string readBytes(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Octal permission bits of a file or folder, as chmod takes them.
    void setMode(const std::string& name, unsigned mode) const;
    unsigned mode(const std::string& name) const;

private:
    QTemporaryDir dir_;
};
