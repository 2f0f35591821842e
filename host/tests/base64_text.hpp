/*
 * A Base64 encoder for test data: each group of three bytes becomes four alphabet characters, and
 * a one- or two-byte tail becomes four characters padded with '='.
 */
#pragma once

#include <string>
#include <string_view>

namespace fenruda::testing {

// Plain padded Base64, written the simple way, to check the decoder against.
inline std::string base64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Each byte is cast to unsigned char before shifting, so bytes with the high bit set do not
    // sign-extend into the 24-bit group.
    const auto n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                   static_cast<unsigned char>(bytes[i + 2]);
    for (const int shift : {18, 12, 6, 0}) out.push_back(kAlphabet[(n >> shift) & 63]);
  }
  // A two-byte tail gives three characters and one '=', and a one-byte tail gives two characters
  // and "==".
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const auto n =
        (static_cast<unsigned char>(bytes[i]) << 16) | (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0);
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(two ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

}  // namespace fenruda::testing
