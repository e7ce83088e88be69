/*
 * Fulfils Detour's tile cache compressor interface by copying bytes unchanged in both directions,
 * so the stored size equals the raw size and the bound reported for a buffer is the buffer's own
 * size.
 */
#include "platform/nav/NavPassThroughCompressor.h"

#include <cstring>

namespace platform {

int NavPassThroughCompressor::maxCompressedSize(int bufferSize) {
    return bufferSize;
}

dtStatus NavPassThroughCompressor::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                            int maxCompressedSize, int* compressedSize) {
    // A destination of exactly the data's size is enough: 100 bytes into 100 pass, into 99 fail
    // before anything is written.
    if (bufferSize < 0 || bufferSize > maxCompressedSize || compressedSize == nullptr) {
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    }
    if (bufferSize > 0) {
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    }
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus NavPassThroughCompressor::decompress(const unsigned char* compressed, int compressedSize,
                                              unsigned char* buffer, int maxBufferSize, int* bufferSize) {
    if (compressedSize < 0 || compressedSize > maxBufferSize || bufferSize == nullptr) {
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    }
    if (compressedSize > 0) {
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    }
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

}  // namespace platform
