// Decodes a PNG a few rows at a time, so that a large one neither stalls a frame nor has to be in memory whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct png_struct_def;
struct png_info_def;

namespace Engine {

/// A file that is missing, cannot be read, is damaged or is not as described is a ContentError, from either call.
class PngReader {
public:
    /// `asset` is under the resource root, of that size, and has a byte each for red, green, blue and alpha.
    PngReader(std::string asset, int width, int height);

    int RowsRead() const { return rowsRead; }
    bool IsDone() const { return rowsRead == height; }
    /// The next rows; fewer at the end.
    std::vector<std::uint8_t> Read(int rows);

private:
    struct Decoder {
        ~Decoder();

        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;
    };

    [[noreturn]] void Fail() const;

    std::string asset;
    int width, height;
    int rowsRead = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    Decoder decoder;
};

}  // namespace Engine
