// The file-name rules of the web export at each end of the character ranges they refuse: the last
// refused character and its neighbour outside the range, so a range one too wide or too narrow
// shows.
#include <gtest/gtest.h>

#include <string>

#include "export/Exportnamen.h"

namespace {

// The UTF-8 form of one character.
std::string utf8(char32_t z)
{
    std::string s;
    if (z < 0x80) {
        s += static_cast<char>(z);
    } else if (z < 0x800) {
        s += static_cast<char>(0xC0 | (z >> 6));
        s += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        s += static_cast<char>(0xE0 | (z >> 12));
        s += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (z >> 18));
        s += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (z & 0x3F));
    }
    return s;
}

TEST(Exportnamen, AlbumnameAnDenGrenzenDerVerweigertenZeichen)
{
    struct Fall {
        char32_t zeichen;
        bool ersetzt;
    } faelle[] = {
        {0x01, true},    {0x1F, true},    {0x20, false},   // controls, then the blank
        {0x7E, false},   {0x7F, true},    {0x9F, true},    {0xA0, false},  // DEL and the C1 controls
        {0x200A, false}, {0x200B, true},  {0x200F, true},  {0x2010, false},  // zero-width, direction marks
        {0x2027, false}, {0x2028, true},  {0x202E, true},  {0x202F, false},  // line separators, embeddings
        {0x205F, false}, {0x2060, true},  {0x2069, true},  {0x206A, false},  // joiners, isolates
        {0xFEFE, false}, {0xFEFF, true},  {0xFF00, false},                    // byte order mark
        {0x7FF, false},  {0x800, false},  {0xFFFD, false}, {0x10000, false}, {0x10FFFF, false},  // UTF-8 lengths
        {U'$', false},   {U'%', true},    {U'&', false},   {U'"', true},    {U'!', false},
        {U'.', false},   {U'/', true},    {U'0', false},   {U'9', false},   {U':', true},   {U';', false},
        {U'[', false},   {U'\\', true},   {U']', false},   {U'{', false},   {U'|', true},   {U'}', false},
    };
    for (const auto& f : faelle) {
        const std::string zeichen = utf8(f.zeichen);
        const std::string name = "a" + zeichen + "b";
        EXPECT_EQ(webexport::AlbumDateiname(name), f.ersetzt ? "a_b" : name) << std::hex << uint32_t(f.zeichen);
    }
}

TEST(Exportnamen, SeitennameAnDenGrenzen)
{
    struct Fall {
        std::string name;
        bool exportierbar;
    } faelle[] = {
        {"a\x1F" "b", false}, {"a b", true}, {"a~b", true}, {"a\x7F" "b", false},
        {std::string(251, 'x'), true},  // with ".htm" the longest name a file may have, 255 bytes
        {std::string(252, 'x'), false},
        {"a.b", true}, {"a..b", true}, {"a/b", false},  // dots inside a name stay in the folder
    };
    for (const auto& f : faelle)
        EXPECT_EQ(webexport::SeitennameExportierbar(f.name), f.exportierbar) << f.name.size() << " " << f.name;
}

}  // namespace
