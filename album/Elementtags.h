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

// True exactly when field 6 of the frame tag is "1".
[[nodiscard]] bool HatRahmen(std::string_view rahmenTag);
// True exactly when field 1 of the effect tag is not "None" (compared with case).
[[nodiscard]] bool HatAnimation(std::string_view effektTag);

}  // namespace album
