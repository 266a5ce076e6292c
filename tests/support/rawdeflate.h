// zlib's raw deflate stream of some bytes (no header or check value, the largest window), as a
// ZIP entry holds it: what the archive's packing is compared with, and what the benchmarks
// time it against.
#pragma once

#include <zlib.h>

#include <string>

namespace testing_support {

// `level`: zlib's 0..9, or Z_DEFAULT_COMPRESSION (6).
inline std::string RawDeflate(const std::string& data, int level) {
  z_stream zs{};
  deflateInit2(&zs, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&zs, static_cast<uLong>(data.size())), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

}  // namespace testing_support
