#include "assets/brotli_decode.hpp"

#include <brotli/decode.h>

#include <cstdint>

namespace fenruda::assets {

Result<std::string> brotli_decode(const unsigned char* data, std::size_t size, std::size_t original_size) {
  std::string out(original_size, '\0');
  std::size_t decoded = original_size;
  // Room for one extra byte would hide a stream longer than announced; the
  // exact size makes such a stream fail with "needs more output".
  const auto status = BrotliDecoderDecompress(size, data, &decoded, reinterpret_cast<std::uint8_t*>(out.data()));
  if (status != BROTLI_DECODER_RESULT_SUCCESS || decoded != original_size) {
    return Error{ErrorCode::corrupt, "compressed asset could not be decoded"};
  }
  return out;
}

}  // namespace fenruda::assets
