#pragma once
// The file exiv2 reads a picture's metadata from, never read whole: exiv2 reads the open file (the
// caller's) where it seeks to, and so takes from a JPEG, PNG, Photoshop or WebP file its markers,
// chunks or resources and steps over the picture data. A format exiv2 walks in memory (TIFF and the
// camera formats built on it) gets a copy of the file in which the first page's strips or tiles
// are never read: zeros stand there, in memory no page of which is taken until it is written. A
// file that changes meanwhile gives what it holds as it is read, never a fault.

#include <cstdint>
#include <string>

#include <exiv2/basicio.hpp>

namespace imaging {

class Metadatenquelle : public Exiv2::BasicIo {
public:
    // `fd` stays the caller's and open while this lives; `pfad` names it in exiv2's messages.
    Metadatenquelle(int fd, std::string pfad);
    ~Metadatenquelle() override;
    Metadatenquelle(const Metadatenquelle&) = delete;
    Metadatenquelle& operator=(const Metadatenquelle&) = delete;

    int open() override;
    int close() override;
    // Read only: nothing is written.
    long write(const Exiv2::byte* data, long anzahl) override;
    long write(Exiv2::BasicIo& quelle) override;
    int putb(Exiv2::byte zeichen) override;
    void transfer(Exiv2::BasicIo& quelle) override;
    Exiv2::DataBuf read(long anzahl) override;
    long read(Exiv2::byte* ziel, long anzahl) override;
    int getb() override;
    int seek(long versatz, Position ab) override;
    Exiv2::byte* mmap(bool schreibbar = false) override;
    int munmap() override;
    [[nodiscard]] long tell() const override;
    [[nodiscard]] size_t size() const override;
    [[nodiscard]] bool isopen() const override;
    [[nodiscard]] int error() const override;
    [[nodiscard]] bool eof() const override;
    [[nodiscard]] std::string path() const override;

private:
    int mFd;
    std::string mPfad;
    uint64_t mGroesse = 0;
    uint64_t mStelle = 0;
    bool mEnde = false;
    bool mFehler = false;
    Exiv2::byte* mAbbild = nullptr;  // the copy `mmap` made
};

}  // namespace imaging
