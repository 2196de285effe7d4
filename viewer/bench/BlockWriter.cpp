#include "BlockWriter.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace corvane_view_bench {
namespace {

constexpr double kSide = 100.0;
constexpr int kVolumeTag = 1;
constexpr int kPhysicalTag = 1;
constexpr int kTetType = 4;  // gmsh's 4-node tetrahedron

// The six tetrahedra of a cell, as corners of the cell numbered by their offset bits (x 1, y 2,
// z 4): each walks from corner 0 to corner 7 along the axes in one order, so that neighbouring
// cells share their faces' diagonals. Odd orders have two corners swapped to keep every volume
// positive.
constexpr int kCellTets[kTetsPerCell][4] = {{0, 1, 3, 7}, {0, 2, 6, 7}, {0, 4, 5, 7},
                                            {0, 1, 7, 5}, {0, 4, 7, 6}, {0, 2, 7, 3}};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

class MshOut {
public:
    MshOut(std::FILE* file, bool binary) : m_file(file), m_binary(binary) {}
    void Text(const char* text) { std::fputs(text, m_file); }
    void Size(std::size_t value) {
        if (m_binary) {
            const std::uint64_t v = value;
            std::fwrite(&v, sizeof v, 1, m_file);
        } else {
            std::fprintf(m_file, "%zu ", value);
        }
    }
    void Int(int value) {
        if (m_binary) {
            const std::int32_t v = value;
            std::fwrite(&v, sizeof v, 1, m_file);
        } else {
            std::fprintf(m_file, "%d ", value);
        }
    }
    void Double(double value) {
        if (m_binary) {
            std::fwrite(&value, sizeof value, 1, m_file);
        } else {
            std::fprintf(m_file, "%.16g ", value);
        }
    }
    // Ends a line of ASCII values; binary values run on.
    void EndLine() {
        if (!m_binary) std::fputc('\n', m_file);
    }
    // The line break that closes a binary section before its $End line.
    void EndSection(const char* end) {
        if (m_binary) std::fputc('\n', m_file);
        std::fputs(end, m_file);
    }
    bool Good() const { return !std::ferror(m_file); }

private:
    std::FILE* m_file;
    bool m_binary;
};

}  // namespace

bool WriteStructuredBlock(const std::string& path, int cells, bool binary) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    std::vector<char> buffer(std::size_t(1) << 22);
    std::setvbuf(file.get(), buffer.data(), _IOFBF, buffer.size());
    MshOut out(file.get(), binary);
    const std::size_t side = static_cast<std::size_t>(cells) + 1;
    const std::size_t nodes = side * side * side;
    const std::size_t elements = kTetsPerCell * std::size_t(cells) * cells * cells;
    const double step = kSide / cells;

    out.Text("$MeshFormat\n4.1 ");
    out.Text(binary ? "1 8\n" : "0 8\n");
    if (binary) {
        const int one = 1;  // tells the reader the byte order
        std::fwrite(&one, sizeof one, 1, file.get());
        out.Text("\n");
    }
    out.Text("$EndMeshFormat\n$PhysicalNames\n1\n3 1 \"Plastic\"\n$EndPhysicalNames\n");

    out.Text("$Entities\n");
    for (std::size_t count : {0, 0, 0, 1}) out.Size(count);  // points, curves, surfaces, volumes
    out.EndLine();
    out.Int(kVolumeTag);
    for (double bound : {0.0, 0.0, 0.0, kSide, kSide, kSide}) out.Double(bound);
    out.Size(1);
    out.Int(kPhysicalTag);
    out.Size(0);  // bounding surfaces
    out.EndLine();
    out.EndSection("$EndEntities\n");

    out.Text("$Nodes\n");
    for (std::size_t value : {std::size_t(1), nodes, std::size_t(1), nodes}) out.Size(value);
    out.EndLine();
    out.Int(3);
    out.Int(kVolumeTag);
    out.Int(0);  // no parametric coordinates
    out.Size(nodes);
    out.EndLine();
    for (std::size_t tag = 1; tag <= nodes; ++tag) {
        out.Size(tag);
        out.EndLine();
    }
    for (std::size_t k = 0; k < side; ++k) {
        for (std::size_t j = 0; j < side; ++j) {
            for (std::size_t i = 0; i < side; ++i) {
                out.Double(step * i);
                out.Double(step * j);
                out.Double(step * k);
                out.EndLine();
            }
        }
    }
    out.EndSection("$EndNodes\n");

    out.Text("$Elements\n");
    for (std::size_t value : {std::size_t(1), elements, std::size_t(1), elements}) out.Size(value);
    out.EndLine();
    out.Int(3);
    out.Int(kVolumeTag);
    out.Int(kTetType);
    out.Size(elements);
    out.EndLine();
    std::size_t tag = 0;
    for (int k = 0; k < cells; ++k) {
        for (int j = 0; j < cells; ++j) {
            for (int i = 0; i < cells; ++i) {
                const std::size_t origin = 1 + i + side * (j + side * k);
                std::size_t corner[8];
                for (int bits = 0; bits < 8; ++bits) {
                    corner[bits] =
                        origin + (bits & 1) + side * (((bits >> 1) & 1) + side * (bits >> 2));
                }
                for (const auto& tet : kCellTets) {
                    out.Size(++tag);
                    for (int c : tet) out.Size(corner[c]);
                    out.EndLine();
                }
            }
        }
    }
    out.EndSection("$EndElements\n");
    return out.Good() && std::fflush(file.get()) == 0;
}

}  // namespace corvane_view_bench
