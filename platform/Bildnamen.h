#pragma once
// Picture files by their names: the one decision of the whole program which files are pictures it
// reads, for the explorer's and the file dialogs' filters, the command line, the album's copies
// and whatever else asks before it reads a file. A name is a picture when it ends with one of the
// endings below, in any letter case. Whether such a file really holds a picture is its
// content's matter: the picture loader reads it by its ending, else by its contents.

#include <span>
#include <string>
#include <string_view>

namespace platform {

// The endings of the picture files the program reads, lower case, each with its dot.
[[nodiscard]] std::span<const std::string_view> Bildendungen();

// Whether the name (or path) ends as a picture file.
[[nodiscard]] bool IstBildname(std::string_view name);

// The file patterns of the picture files ("*.bmp;*.ico;…;*.tif;*.tiff;…"), for a file type filter.
[[nodiscard]] std::string Bildmuster();

}  // namespace platform
