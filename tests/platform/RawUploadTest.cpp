/*
 * Checks raw uploads and the pictures around them: what reaches a server, which addresses are
 * taken, and how images survive being encoded and read back. A small HTTP server runs on its own
 * thread for the fixture's lifetime and keeps what it was sent, which the test compares once the
 * request is done. Image and file tests share the same two-coloured sample.
 */
#include "platform/net/RawUpload.h"
#include "platform/base/Files.h"
#include "platform/render/Image.h"
#include "platform/render/PictureLoad.h"
#include "platform/render/Texture.h"
#include "tests/support/SceneTest.h"

#include <httplib.h>

#include <thread>

namespace casino {
namespace {

class RawUploadTest : public SceneTest {
public:
    RawUploadTest()
    {
        http.Post("/take", [this](const httplib::Request& request, httplib::Response& response) {
            received = request.body;
            contentType = request.get_header_value("Content-Type");
            isMultipart = request.is_multipart_form_data();
            response.body = "ok";
        });
        // The port is bound before the thread starts, so the system can pick a free one and the
        // address is known from here on.
        base = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { http.listen_after_bind(); });
        // Holds the test back until the server really listens.
        while (!http.is_running())
            std::this_thread::yield();
    }

    ~RawUploadTest() override
    {
        // Must come before the join: the thread sits in the listening call until the server is
        // stopped.
        http.stop();
        listener.join();
    }

    // The left half is green and the right half red, so a picture that was mirrored or mixed up
    // would show.
    static Image sample()
    {
        Image image(40, 20, Pixel{220, 40, 90, 255});
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                image.at(x, y) = Pixel{20, 200, 60, 255};
        return image;
    }

    httplib::Server http;
    std::thread listener;
    std::string base;
    // Written by the server's thread; the test reads these after the request is done.
    std::string received;
    std::string contentType;
    // Starts as true so that a false can only come from the handler having run.
    bool isMultipart = true;
};

TEST_F(RawUploadTest, SendsTheBytesAloneWithTheirType)
{
    // Encoded picture data makes a good payload, as it holds bytes that are no text; the
    // comparison below would show any that were changed or cut off.
    const std::string bytes = sample().encodeJpeg();
    const Shared<WebRequest> request = RawUpload::post(base + "/take", bytes, "application/octet-stream");
    ASSERT_TRUE(request);
    ASSERT_TRUE(runUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(received, bytes);
    EXPECT_EQ(contentType, "application/octet-stream");
    EXPECT_FALSE(isMultipart);
}

TEST_F(RawUploadTest, TakesOnlyWebAddresses)
{
    // The scheme is matched without regard to case.
    for (const char* address : {"http://a.example/x", "https://a.example/x?k=1", "HTTPS://A.EXAMPLE/"})
        EXPECT_TRUE(RawUpload::isAllowedAddress(address)) << address;
    // Besides other schemes, an address fails for having no scheme, no host or a space in it.
    for (const char* address :
        {"", "file:///etc/passwd", "ftp://a.example/x", "a.example/x", "http://", "gopher://a", "http://a b/"})
        EXPECT_FALSE(RawUpload::isAllowedAddress(address)) << address;
    // The upload makes the same check itself and gives back no request.
    EXPECT_FALSE(RawUpload::post("file:///tmp/x", "bytes", "application/octet-stream"));
}

TEST_F(RawUploadTest, AJpegReadsBackAtItsSizeAndNearItsColours)
{
    const std::string bytes = sample().encodeJpeg();
    // The two bytes that begin a JPEG.
    ASSERT_TRUE(bytes.starts_with("\xff\xd8"));
    const std::optional<Image> back = Image::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), (PixelSize{40, 20}));
    // JPEG loses detail, so the colours are held to bounds and not to equality, and both pixels
    // lie well away from the seam at x = 20, where the halves bleed into each other. Left was 20
    // red and 200 green, right 220 red.
    const Pixel left = back->at(5, 10);
    const Pixel right = back->at(35, 10);
    EXPECT_LT(left.r, 80);
    EXPECT_GT(left.g, 150);
    EXPECT_GT(right.r, 170);
    // An image without pixels encodes to nothing.
    EXPECT_EQ(Image().encodeJpeg(), "");
}

TEST_F(RawUploadTest, APictureIsReadFromAFileAddressOnly)
{
    const std::string folder = Files::makeTemporaryFolder().value();
    const std::string path = Files::joinPath(folder, "picture.png");
    ASSERT_TRUE(sample().savePng(path));
    Files::write(Files::joinPath(folder, "broken.png"), "not a picture");

    const Shared<PictureLoad> load = PictureLoad::start("file://" + path);
    // A file is read within start(), so no frame has to pass before asking.
    ASSERT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed()) << load->error();
    ASSERT_TRUE(load->texture());
    EXPECT_EQ(load->texture()->image().size(), (PixelSize{40, 20}));

    for (const std::string& address : {path, "file://" + folder + "/missing.png", "file://" + folder + "/broken.png",
             std::string("http://a.example/picture.png")}) {
        const Shared<PictureLoad> failed = PictureLoad::start(address);
        EXPECT_TRUE(failed->failed()) << address;
        EXPECT_FALSE(failed->texture()) << address;
    }
    Files::removeFolder(folder);
}

} // namespace
} // namespace casino
