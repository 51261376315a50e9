/*
 * Checks how MeshCache turns glTF files into meshes, using small models written to a temporary
 * content folder. The helpers build a one-triangle model as text, the fixture points Resources at
 * the folder and collects logged errors, and each test writes its files before asking the cache
 * for them. That order matters, because the cache remembers what it loaded, failures included. The
 * cache is cleared before and after each test so that no mesh carries over.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCache.h"

namespace mw {
namespace {

// Packs three bytes at a time into 24 bits and writes them as four digits of six bits, padding a
// short last group with '='. The single byte 0x4D gives digits 19 and 16 and then padding, "TQ==".
// The 84 bytes of the triangle give 112 characters and no padding.
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        text += digits[(n >> 18) & 63];
        text += digits[(n >> 12) & 63];
        text += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return text;
}

// Three positions of 12 bytes, then three RGBA colours of 16 bytes: 36 + 48 = 84 bytes. The
// byteOffset, counts and byteLength in TriangleFile must change along with this layout.
std::vector<std::uint8_t> TriangleBuffer() {
    const float data[] = {0,    0,    0,    1, 0, 0, 0, 1, 0,            // positions
                          0.5f, 0.5f, 0.5f, 1, 1, 0, 0, 1, 0, 0, 1, 1};  // linear colours
    std::vector<std::uint8_t> bytes(sizeof data);
    std::memcpy(bytes.data(), data, sizeof data);
    return bytes;
}

/// One triangle, counter-clockwise in glTF's space, drawn twice: by a translated root node with vertex colours, and
/// by its child with a red material. The buffer is inside the file unless `buffer` names one.
std::string TriangleFile(const std::string& buffer = "") {
    const std::string uri =
        buffer.empty() ? "data:application/octet-stream;base64," + Base64(TriangleBuffer()) : buffer;
    return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
      "nodes": [{"translation": [1, 2, 3], "mesh": 0, "children": [1]}, {"mesh": 1}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}}]},
                 {"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
      "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
        {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"}],
      "bufferViews": [{"buffer": 0, "byteLength": 84}],
      "buffers": [{"byteLength": 84, "uri": ")" +
           uri + R"("}]})";
}

class MeshCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // The content root sits one level below the test's folder, so a file written to
        // "../outside.bin" is outside the content yet still removed by TearDown.
        folder = mw::test::TestFolder("mesh-cache") / "content";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "models" / "test");
        Resources::SetRoot(folder.string());
        MeshCache::Clear();
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        Log::SetSink({});
        MeshCache::Clear();
        std::filesystem::remove_all(folder.parent_path());
    }
    void Write(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it. Binary mode keeps buffer bytes unchanged.
        std::ofstream(folder / path, std::ios::binary) << text;
    }

    std::filesystem::path folder;
    std::vector<std::string> errors;
};

TEST_F(MeshCacheTest, FlattensTheNodesIntoOurSpaceWithTheirColours) {
    Write("models/test/Triangle.gltf", TriangleFile());
    const auto mesh = MeshCache::Get("test/Triangle");
    ASSERT_EQ(mesh->vertices().size(), 6u);
    EXPECT_TRUE(errors.empty());
    // Translated by the root node and mirrored along z; the winding turns so the front stays the front.
    const auto vertices = mesh->vertices();
    EXPECT_EQ(vertices[0].position, Vec3(1, 2, -3));
    // The file's third corner comes second here: (0, 1, 0) moves to (1, 3, 3) and mirrors to (1,
    // 3, -3). Its blue comes along, which the colour check of vertices[1] relies on.
    EXPECT_EQ(vertices[1].position, Vec3(1, 3, -3));
    EXPECT_EQ(vertices[2].position, Vec3(2, 2, -3));
    EXPECT_EQ(vertices[0].normal, Vec3(0, 0, -1));
    const Vec3 cross =
        glm::cross(vertices[1].position - vertices[0].position, vertices[2].position - vertices[0].position);
    EXPECT_GT(glm::dot(cross, vertices[0].normal), 0) << "clockwise from the front, as our meshes are";
    // Linear 0.5 is sRGB 188; the child's corners take the material's red.
    EXPECT_EQ(vertices[0].color, (std::array<std::uint8_t, 4>{188, 188, 188, 255}));
    EXPECT_EQ(vertices[1].color, (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(vertices[3].color, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(mesh->bounds().min, Vec3(1, 2, -3));
    EXPECT_EQ(mesh->bounds().max, Vec3(2, 3, -3));
    EXPECT_EQ(MeshCache::Get("test/Triangle"), mesh) << "loaded once";
}

TEST_F(MeshCacheTest, AFailedLoadIsOneErrorNamingTheFileAndDrawsNothing) {
    Write("models/test/Broken.glb", "glTF but not really");
    Write("models/test/Bad.gltf", R"({"asset": {"version": "2.0"}, "nodes": [{"mesh": 4}]})");
    for (const char* path : {"test/Missing", "test/Broken", "test/Bad"}) {
        SCOPED_TRACE(path);
        errors.clear();
        EXPECT_TRUE(MeshCache::Get(path)->empty());
        // The second request must add no error, so the failure itself has to be cached. Get
        // returns an empty mesh here, never null.
        EXPECT_TRUE(MeshCache::Get(path)->empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(MeshCache::FileOf(path)), std::string::npos) << errors[0];
    }
}

TEST_F(MeshCacheTest, ExternalBuffersAreReadFromBesideTheModelButNotFromOutsideTheContent) {
    const auto buffer = TriangleBuffer();
    const std::string bytes(buffer.begin(), buffer.end());
    Write("models/test/Triangle.bin", bytes);
    Write("../outside.bin", bytes);
    Write("models/test/Beside.gltf", TriangleFile("Triangle.bin"));
    // Three steps up from content/models/test lead to the folder above content. The file there
    // exists and holds good bytes, so only its place can make the load fail.
    Write("models/test/Escape.gltf", TriangleFile("../../../outside.bin"));
    EXPECT_EQ(MeshCache::Get("test/Beside")->vertices().size(), 6u);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(MeshCache::Get("test/Escape")->empty());
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace mw
