// PNG files: a picture written and read back keeps every pixel's colour, and what is not a
// PNG, or cannot be written, ends with a message naming the path.
#include "base/ViewerError.h"
#include "output/PngFile.h"
#include "support/TestOutput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

TEST(PngFile, WrittenPictureReadsBackWithItsColoursOpaque) {
    Image image(7, 3);  // an odd width, so that rows are not multiples of four bytes
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = static_cast<unsigned char>(i * 37 + 11);
    }
    const std::string path = corvane_view_test::OutputPath("round-trip.png");
    WritePng(image, path);
    const Image back = ReadPng(path);
    ASSERT_EQ(back.width, 7);
    ASSERT_EQ(back.height, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 7; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            for (int c = 0; c < 3; ++c) EXPECT_EQ(back.At(x, y)[c], image.At(x, y)[c]);
            EXPECT_EQ(back.At(x, y)[3], 255);  // the file holds no alpha
        }
    }
}

TEST(PngFile, FailuresNameThePathAndTheirExitCode) {
    const std::string notPng = corvane_view_test::OutputPath("not-a.png");
    std::ofstream(notPng) << "not a picture\n";
    const std::string missingDirectory =
        corvane_view_test::OutputPath("no-such-directory/picture.png");
    struct Case {
        const char* name;
        std::function<void()> run;
        const std::string& path;
        ExitCode code;
    };
    const Case cases[] = {
        {"NotAPng", [&] { ReadPng(notPng); }, notPng, kExitInput},
        {"MissingFile", [&] { ReadPng(missingDirectory); }, missingDirectory, kExitInput},
        {"UnwritablePath", [&] { WritePng(Image(4, 4), missingDirectory); }, missingDirectory,
         kExitRender},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const ViewerError& error) {
            EXPECT_EQ(error.Code(), c.code);
            EXPECT_NE(std::string(error.what()).find("'" + c.path + "'"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace corvane_view_test
