#pragma once
// A picture that is small on disk and huge once decoded: what a tool must never decode on the
// window's thread.

#include <string>

namespace testhilfe {

// Writes an 8192 × 8192 PNG of one colour (24-bit, about 200 KB; 192 MB decoded) to `pfad`;
// whether it was written.
bool SchreibeRiesenPng(const std::string& pfad);

}  // namespace testhilfe
