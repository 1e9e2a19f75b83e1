// A file that a running program holds, so that other programs can tell
// whether it still runs: the hold ends with the process, also when it is
// killed or crashes, so a file nobody holds belongs to a program that ended.
#pragma once

#include <string>

namespace veldra {

class HeldFile {
public:
    HeldFile() = default;
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Creates the file at path if needed and holds it; false when it cannot
    // be made or another holds it.
    bool Hold(const std::string& path);
    bool Held() const;
    // Lets it go and removes it.
    void Release();

private:
    std::string path_;
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// Whether some HeldFile holds path now (in this process or another); false
// when nobody does or there is no such file.
bool IsHeld(const std::string& path);

}  // namespace veldra
