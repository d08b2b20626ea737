#pragma once
// The two tag strings of a picture element: the frame tag (width, light, shadow, colour,
// background picture or "None", "1"/"0" frame on, each followed by ",") and the effect tag (the
// effect word "AnyGif", "Lake", "Rain", "Snow", "UnderWater" or "Pano" and its parameters).
// Readers append a default so that fields 1 to 6 always exist, split at ",", "(" and ")", and take
// field k as entry k-1.

#include <string>
#include <string_view>
#include <vector>

namespace album {

inline constexpr const char* kTagStandard = "None,None,None,None,None,None";
inline constexpr const char* kRahmenStandardSpielmodus = "0,0,0,0,0,0";

// The fields of a tag by the reading rule, with `standard` appended.
[[nodiscard]] std::vector<std::string> TagFelder(std::string_view tag, std::string_view standard = kTagStandard);

// The fields of a frame tag. A background picture path may hold ",", "(" or ")", which would
// shift every later field under the plain reading rule; so a stored tag in the written shape
// (at least six commas, ending with one) is read by its commas: fields 1 to 4 are the first four
// pieces, field 6 the last non-empty piece, and field 5 everything between them. Any other text
// is read by the plain rule. `standard` is appended after the stored fields either way.
[[nodiscard]] std::vector<std::string> RahmenFelder(std::string_view rahmenTag,
                                                    std::string_view standard = kTagStandard);

// True exactly when field 6 of the frame tag (by `RahmenFelder`) is "1".
[[nodiscard]] bool HatRahmen(std::string_view rahmenTag);
// True exactly when field 1 of the effect tag is not "None" (compared with case).
[[nodiscard]] bool HatAnimation(std::string_view effektTag);

}  // namespace album
