#pragma once

#include <DetourTileCacheBuilder.h>

namespace platform {

// Tile layers stored as they are: a level holds a few dozen small tiles, so memory is not worth the rebuild time
// that real compression would add to every carve.
class NavPassThroughCompressor : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int bufferSize) override;
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed, int maxCompressedSize,
                      int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer, int maxBufferSize,
                        int* bufferSize) override;
};

}  // namespace platform
