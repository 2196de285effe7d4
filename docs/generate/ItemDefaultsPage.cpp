// Prints the API reference's page of the item types' starting colours and visibility, from the
// library's own item table and starting colours, so that the page cannot drift from the code.
// The docs target builds and runs it and hands the page to Doxygen.
//
// Usage: corvane-item-defaults-page OUT.md
#include "items/ItemTable.h"
#include "meshset/StartingAttributes.h"

#include <cstdio>

namespace {

using CorvaneDrawIt::CCorvaneMeshsetBasic;

// Writes one table cell with its closing bar but no opening one, so calls can be chained after a
// row has been opened: 255, 160, 0 becomes " (255, 160, 0) |". The parameter is really a pointer,
// so the caller must supply three readable bytes.
void PrintColor(std::FILE* out, const unsigned char rgb[3]) {
    std::fprintf(out, " (%d, %d, %d) |", rgb[0], rgb[1], rgb[2]);
}

void PrintPage(std::FILE* out) {
    std::fprintf(out,
                 "# Item types: starting colours and visibility {#item_defaults}\n\n"
                 "What SetAttribute writes for each item-type class (generated from the "
                 "library's item table). The main constructor gives every class the starting "
                 "attributes of CorvaneDrawIt::CCorvaneMeshsetBasic; the host calls SetAttribute "
                 "for the class's own, then the colours its colour store holds win.\n\n"
                 "A meshset that starts hidden counts for neither the scene's bounding box nor "
                 "its value range (optics patterns excepted) until the host shows it with "
                 "SetVisibility.\n\n"
                 "| Class | Code | Model colour | Edge colour | Feature-edge colour | Visible "
                 "| Tips |\n"
                 "|---|---:|---|---|---|---|---|\n");
    // Each row is built from pieces that must add up to the seven header columns: the first call
    // opens the row and writes two cells, the three colours add one each, and the last call adds
    // two and ends the line.
    for (const CorvaneDrawIt::items::ItemTypeRow& row : CorvaneDrawIt::items::kItemTypeTable) {
        std::fprintf(out, "| CorvaneDrawIt::%s | %d |", row.className, row.code);
        PrintColor(out, row.modelColor.rgb);
        PrintColor(out, row.edgeColor.rgb);
        PrintColor(out, row.featureEdgeColor.rgb);
        std::fprintf(out, " %s | %s |\n", row.visible ? "yes" : "**hidden**",
                     row.mainConstructorHidesTips ? "hidden by the main constructor" : "shown");
    }
    std::fprintf(out,
                 "\nColours are (red, green, blue). Every class shares the other colours, which "
                 "SetAttribute writes too:\n\n"
                 "| Colour | Index | Value |\n"
                 "|---|---:|---|\n");
// Expanded once per entry of the colour list. The test skips the three colours that already have
// columns in the class table, and #Name turns the entry's name into text that joins the
// neighbouring string literals.
#define CORVANE_PAGE_SHARED_COLOR(Name, member, index)                                             \
    if (index != CCorvaneMeshsetBasic::kColorModel && index != CCorvaneMeshsetBasic::kColorEdge && \
        index != CCorvaneMeshsetBasic::kColorFeatureEdge) {                                        \
        std::fprintf(out, "| " #Name " | %d |", index);                                            \
        PrintColor(out, CorvaneDrawIt::meshset::kStartingColors[index]);                           \
        std::fprintf(out, "\n");                                                                   \
    }
    // Takes no semicolon, because each expansion is a complete if statement.
    CORVANE_DRAWIT_COLORS(CORVANE_PAGE_SHARED_COLOR)
#undef CORVANE_PAGE_SHARED_COLOR
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, which a caller can tell from the 1 of a file error.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.md\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    PrintPage(out);
    // Closing flushes what is still buffered, so a write failure at this point also has to reach
    // the exit code.
    return std::fclose(out) == 0 ? 0 : 1;
}
