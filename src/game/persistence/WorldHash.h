#pragma once
// A fingerprint of a saved game: the record written as one canonical text
// (every field in record order, floats exact, the application version left
// out) and a 64-bit FNV-1a hash of it. Two records with the same hash hold
// the same game, whichever application wrote them.
#include <cstdint>
#include <string>

namespace dw {

struct SaveGameData;

/// One line per field or element ("Key=value"), floats printed so they read
/// back to the same single-precision value, positions (Vec2) to a thousandth.
/// GameVersion is not part of it.
std::string CanonicalSaveText(const SaveGameData& record);

/// FNV-1a (64 bits) of CanonicalSaveText.
std::uint64_t WorldHash(const SaveGameData& record);

/// The hash as 16 lowercase hexadecimal digits (how the stats line prints it).
std::string WorldHashText(std::uint64_t hash);

/// WorldHashText of the record the running game would save now; "" without a
/// game scene or before its world has been entered.
std::string LiveWorldHashText();

}  // namespace dw
