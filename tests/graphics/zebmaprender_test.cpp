// zebmap render: the picture is the map view's, its options shape it, and bad input writes nothing.
#include <gtest/gtest.h>

#include <QPainter>
#include <sstream>

#include "document/mapfile.h"
#include "graphics/imageset.h"
#include "graphics/mapview.h"
#include "support/tempfolder.h"
#include "support/zebmaprun.h"
#include "zebmapcommand.h"

namespace zeb {
namespace {

// ZEB_SOURCE_DIR is defined by the build. The sample files here are copied, never changed.
const std::filesystem::path kSampleFolder = std::filesystem::path(ZEB_SOURCE_DIR) / "mapdata";

using test::CommandRun;
using test::zebmap;

class ZebmapRender : public ::testing::Test {
protected:
    // Every test copies the map and both chip pictures into a fresh temporary folder. Cases may
    // then delete or spoil them safely, and the closing file count of 3 depends on this.
    ZebmapRender() {
        for (const char* name : {"zebmap.dat", "zebchip.gif", "zebchip.bmp"})
            std::filesystem::copy_file(kSampleFolder / name, folder / name);
    }

    std::string path(const char* name) const { return (folder / name).string(); }

    // The sample world as the editor loads it.
    std::unique_ptr<MapSession> loadSample(QuietHost& host) {
        auto session = std::make_unique<MapSession>(host);
        session->folder = folder.path();
        setText(session->doc.mapFileName, "zebmap.dat");
        // An EXPECT inside the helper records a failure but still returns the session.
        EXPECT_EQ(loadMapFile(*session).result, LoadResult::Loaded);
        return session;
    }

    test::TempFolder folder;
};

TEST_F(ZebmapRender, FortyPixelPictureIsTheMapViewsCells) {
    QuietHost host;
    auto session = loadSample(host);
    const World& world = *session->doc.world;
    ImageSet images;
    ASSERT_TRUE(images.loadImageSet(world, folder.path(), host));
    EditorState state;  // grid on
    // The view starts 5 cells up and left of the player start, clamped at 0, so the player sits
    // mid-view in an 11 x 11 window.
    state.viewColumn = std::max(0, world.playerStart.x - 5);
    state.viewRow = std::max(0, world.playerStart.y - 5);
    QImage frame(kClientWidth, kClientHeight, QImage::Format_RGB32);
    {
        QPainter painter(&frame);
        paintMapView(painter, MapViewScene{world, images, state, PointerState{}});
    }

    // The region has the form "column,row,width,height", matching the view's 11 x 11 cells.
    const std::string region = std::to_string(state.viewColumn) + "," + std::to_string(state.viewRow) + ",11,11";
    const CommandRun run = zebmap({"render", path("zebmap.dat"), path("view.png"), "--region", region, "--grid", "--marker"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    const QImage picture(QString::fromStdString(path("view.png")));
    // The editor frame has the mode bar above the map, so the comparison skips kModeBarPixels rows
    // and takes 11 cells x 40 = 440 pixels each way.
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), frame.copy(0, kModeBarPixels, 440, 440));
}

TEST_F(ZebmapRender, OptionsShapeThePicture) {
    struct Case {
        std::vector<std::string> options;
        QSize size;
        bool alpha;
    };
    // Size is cells times cell size. The whole 101 x 101 map at 4 gives 404, 101 x 1 at 40 gives
    // 4040 x 40, and 12 x 12 at 7 gives 84. Only the objects-only case expects an alpha channel.
    const Case cases[] = {
        {{"--cell", "4"}, {404, 404}, false},                       // the whole 101 x 101 map
        {{"--region", "10,20,30,5", "--cell", "1"}, {30, 5}, false},
        {{"--region", "0,0,101,1", "--cell", "40", "--layers", "background"}, {4040, 40}, false},
        {{"--region", "0,0,12,12", "--cell", "7", "--layers", "objects", "--grid"}, {84, 84}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"render", path("zebmap.dat"), path("out.png")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CommandRun run = zebmap(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage picture(QString::fromStdString(path("out.png")));
        // options[1] is the first option's value, which names the failing case.
        EXPECT_EQ(picture.size(), c.size) << c.options[1];
        EXPECT_EQ(picture.hasAlphaChannel(), c.alpha) << c.options[1];
    }
}

TEST_F(ZebmapRender, ObjectsAloneAreSeeThroughWhereNoObjectStands) {
    QuietHost host;
    auto session = loadSample(host);
    const World& world = *session->doc.world;
    ASSERT_EQ(zebmap({"render", path("zebmap.dat"), path("objects.png"), "--layers", "objects", "--cell", "4"}).status, 0);
    const QImage picture(QString::fromStdString(path("objects.png")));
    int objects = 0;
    for (int y = 0; y < world.mapSize; ++y)
        for (int x = 0; x < world.mapSize; ++x) {
            int alpha = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) alpha += qAlpha(picture.pixel(4 * x + i, 4 * y + j));
            const bool object = world.objectLayer[y][x] > 0;
            objects += object;
            EXPECT_EQ(alpha > 0, object) << x << "," << y;
        }
    // The sample must have enough objects for the per-cell check to mean anything.
    EXPECT_GT(objects, 10);
}

TEST_F(ZebmapRender, BadInputIsRefusedAndWritesNothing) {
    struct Case {
        std::vector<std::string> args;
        std::function<void()> prepare;
        int status;
        std::string errorNames;
    };
    const std::string map = path("zebmap.dat");
    const std::string out = path("out.png");
    // remove and spoil return actions rather than acting now, so they run after the loop has
    // restored fresh copies.
    auto remove = [&](const char* name) { return [this, name] { std::filesystem::remove(folder / name); }; };
    auto spoil = [&](const char* name) { return [this, name] { test::writeBytes(folder / name, {'G', 'I', 'F'}); }; };
    // Status 1 is expected for bad options, 2 for a missing or unreadable input or an unwritable
    // output, and 0 for success. errorNames must appear in stderr, and an empty one is always
    // found.
    const Case cases[] = {
        {{"render", map, out, "--cell", "0"}, {}, 1, "--cell"},
        {{"render", map, out, "--cell", "41"}, {}, 1, "--cell"},
        {{"render", map, out, "--layers", "sky"}, {}, 1, "--layers"},
        {{"render", map, out, "--region", "1,2,3"}, {}, 1, "--region 1,2,3"},
        {{"render", map, out, "--region", "1,2,0,4"}, {}, 1, "--region"},
        {{"render", map, out, "--region", "95,0,7,7"}, {}, 1, "101 x 101"},
        {{"render", map, out, "--region", "5,0,2147483647,1"}, {}, 1, "101 x 101"},
        {{"render", map, out, "--region=-1,0,5,5"}, {}, 1, "101 x 101"},
        {{"render", path("none.dat"), out}, {}, 2, "none.dat"},
        {{"render", map, out}, remove("zebchip.gif"), 2, "zebchip.gif"},
        // A GIF that gives no picture falls back to the BMP copy, as the editor does...
        {{"render", map, out}, spoil("zebchip.gif"), 0, ""},
        // ...and only when that fails too is the picture missing.
        {{"render", map, out}, [&] { spoil("zebchip.gif")(); remove("zebchip.bmp")(); }, 2, "zebchip.bmp"},
        {{"render", map, path("no/such/folder/out.png")}, {}, 2, "out.png"},
    };
    // Both pictures are recopied and out is deleted before each case, so one case's damage or
    // output cannot leak into the next.
    for (const Case& c : cases) {
        for (const char* name : {"zebchip.gif", "zebchip.bmp"})
            std::filesystem::copy_file(kSampleFolder / name, folder / name, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(out);
        if (c.prepare) c.prepare();
        const CommandRun run = zebmap(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back() << ": " << run.err;
        EXPECT_NE(run.err.find(c.errorNames), std::string::npos) << run.err;
        // The output file must exist exactly when the run succeeded.
        EXPECT_EQ(std::filesystem::exists(out), c.status == 0) << c.args.back();
    }
    // Nothing but the files put there: no temporary file left behind.
    int files = 0;
    // Only zebmap.dat, zebchip.gif and zebchip.bmp may remain. The last case writes elsewhere, and
    // out.png is removed at the start of each case.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 3);
}

// The locked copy is saved under a new name, leaving zebmap.dat as it was. Status 3 is expected
// both with no pin and with a wrong one.
TEST_F(ZebmapRender, ProtectedMapNeedsItsPin) {
    QuietHost host;
    auto session = loadSample(host);
    setText(session->doc.world->mapPin, "4321");
    setText(session->doc.mapFileName, "locked.dat");
    ASSERT_TRUE(saveMapFile(*session));
    EXPECT_EQ(zebmap({"render", path("locked.dat"), path("out.png"), "--cell", "1"}).status, 3);
    EXPECT_EQ(zebmap({"render", path("locked.dat"), path("out.png"), "--cell", "1", "--pin", "1111"}).status, 3);
    EXPECT_EQ(zebmap({"render", path("locked.dat"), path("out.png"), "--cell", "1", "--pin", "4321"}).status, 0);
}

// Help goes to stdout and exits with 0.
TEST_F(ZebmapRender, HelpListsTheOptions) {
    const CommandRun run = zebmap({"render", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--region", "--cell", "--layers", "--grid", "--marker", "--pin"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace zeb
