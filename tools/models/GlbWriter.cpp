/*
 * Turns a model into one in-memory glTF binary and puts it on disk. Write walks the parts, then
 * the clips, converting their numbers to glTF space and handing them to Buffers, which packs the
 * bytes and returns the accessor number that the JSON fragments refer to. Nodes are written in
 * part order, so a part's index is also its node number for parents, children and animation
 * channels alike. The fragments are joined into one JSON text only after the last byte is stored,
 * because that text states the buffer's length. Save calls Write and compares the result with the
 * file already there before touching it.
 */
#include "GlbWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Model.h"

namespace mw::models {
namespace {

// Undoes the sRGB curve: linear near black, a power above it. The clamp also keeps the later
// 16-bit conversion in range. For example 0.5 becomes about 0.214, stored as 14027, while 0 and 1
// stay put and store as 0 and 65535.
float ToLinear(float srgb) {
    srgb = std::clamp(srgb, 0.0f, 1.0f);
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}

/// The binary chunk and the JSON that describes it, grown one accessor at a time.
class Buffers {
public:
    /// Floats of `components` each, with the bounds glTF asks of positions and of animation times. A view of
    /// vertex data carries its target; keyframes have none.
    int Floats(const std::vector<float>& values, int components, const char* type, bool vertices = true) {
        const std::size_t offset = Align();
        Append(values.data(), values.size() * sizeof(float));
        const int view = View(offset, values.size() * sizeof(float), vertices ? 34962 : 0);
        const auto width = static_cast<std::size_t>(components);
        // The bounds start inverted so that the first value in each column replaces both. Values
        // are interleaved, so i % width picks the column: (1,2,3),(4,0,5) gives min 1,0,3, max
        // 4,2,5 and a count of 6 / 3 = 2.
        std::vector<float> low(width, 1e30f), high(width, -1e30f);
        for (std::size_t i = 0; i < values.size(); ++i) {
            low[i % width] = std::min(low[i % width], values[i]);
            high[i % width] = std::max(high[i % width], values[i]);
        }
        return Accessor(
            fmt::format(R"({{"bufferView":{},"componentType":5126,"count":{},"type":"{}","min":[{}],"max":[{}]}})",
                        view, values.size() / width, type, fmt::join(low, ","), fmt::join(high, ",")));
    }

    /// Colours as normalised 16-bit RGBA: linear colours need more than 8 bits to keep dark shades apart.
    int Colors(const std::vector<std::uint16_t>& values) {
        // Expects four values a vertex, alpha included, hence the count of size / 4.
        const std::size_t offset = Align();
        Append(values.data(), values.size() * sizeof(std::uint16_t));
        const int view = View(offset, values.size() * sizeof(std::uint16_t), 34962);
        return Accessor(
            fmt::format(R"({{"bufferView":{},"componentType":5123,"normalized":true,"count":{},"type":"VEC4"}})", view,
                        values.size() / 4));
    }

    // The count is of indices, not triangles: two triangles give 6.
    int Indices(const std::vector<std::uint32_t>& values) {
        const std::size_t offset = Align();
        Append(values.data(), values.size() * sizeof(std::uint32_t));
        const int view = View(offset, values.size() * sizeof(std::uint32_t), 34963);
        return Accessor(
            fmt::format(R"({{"bufferView":{},"componentType":5125,"count":{},"type":"SCALAR"}})", view, values.size()));
    }

    // Comma-joined array elements without their brackets; Write adds those when it assembles the
    // JSON.
    std::string views, accessors;
    std::vector<std::uint8_t> bytes;

private:
    // Returns where the next block will start, so it has to run before Append, which moves the
    // end.
    std::size_t Align() {
        while (bytes.size() % 4 != 0) bytes.push_back(0);
        return bytes.size();
    }
    void Append(const void* data, std::size_t size) {
        const auto* start = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), start, start + size);
    }
    // The number returned is the view's position in the JSON array, so text and counter must grow
    // together. A target of 0 leaves the field out.
    int View(std::size_t offset, std::size_t length, int target) {
        if (!views.empty()) views += ',';
        views += fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}{}}})", offset, length,
                             target != 0 ? fmt::format(R"(,"target":{})", target) : std::string());
        return viewCount_++;
    }
    // Takes one finished JSON object and returns its position in the accessors array, by which
    // meshes and samplers refer to it.
    int Accessor(const std::string& text) {
        if (!accessors.empty()) accessors += ',';
        accessors += text;
        return accessorCount_++;
    }
    int viewCount_ = 0;
    int accessorCount_ = 0;
};

// Lowest byte first, as GLB requires, whatever the byte order of the machine: 0x46546C67 goes out
// as 67 6C 54 46, which reads "glTF".
void PutWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

// Makes a JSON string, with a backslash before each quote and backslash: a"b becomes "a\"b".
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

std::vector<std::uint8_t> GlbWriter::Write(const Model& model) {
    Buffers buffers;
    std::string meshes, nodes, roots;
    // Parts of the same shape and colours, such as a figure's two arms, share one mesh, which the engine then
    // draws in one call.
    struct Written {
        std::vector<float> positions;
        std::vector<std::uint16_t> colors;
        std::vector<std::uint32_t> indices;
    };
    // One entry for each mesh in the JSON, in the same order, so an index here is the glTF mesh
    // number. The arrays are kept as converted, ready to compare with later parts.
    std::vector<Written> written;
    for (std::size_t index = 0; index < model.parts.size(); ++index) {
        const ModelPart& part = model.parts[index];
        std::string meshField;
        if (!part.mesh.empty()) {
            // No normals: glTF gives faces without them flat normals, which is what every face here has.
            std::vector<float> positions;
            std::vector<std::uint16_t> colors;
            const auto unit = [](float value) { return static_cast<std::uint16_t>(std::lround(value * 65535)); };
            for (const KitVertex& v : part.mesh.vertices()) {
                positions.insert(positions.end(), {v.position.x, v.position.y, -v.position.z});
                colors.insert(colors.end(),
                              {unit(ToLinear(v.color.r)), unit(ToLinear(v.color.g)), unit(ToLinear(v.color.b)), 65535});
            }
            // Mirroring turns every face over; swapping two corners turns it back.
            std::vector<std::uint32_t> indices(part.mesh.indices().begin(), part.mesh.indices().end());
            // A triangle 0,1,2 becomes 0,2,1.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
            // The match is exact and ignores names, so a shared mesh keeps the name of the first
            // part that had it. Pivots live on the nodes, so parts in different places can still
            // share.
            const auto same = std::find_if(written.begin(), written.end(), [&](const Written& w) {
                return w.positions == positions && w.colors == colors && w.indices == indices;
            });
            // When nothing matched, this is written.size(), the very slot the push_back below
            // fills. It is taken first because push_back may invalidate the iterator.
            const auto mesh = static_cast<std::size_t>(same - written.begin());
            if (same == written.end()) {
                const int position = buffers.Floats(positions, 3, "VEC3");
                const int color = buffers.Colors(colors);
                const int triangles = buffers.Indices(indices);
                if (!meshes.empty()) meshes += ',';
                meshes += fmt::format(
                    R"({{"name":{},"primitives":[{{"attributes":{{"POSITION":{},"COLOR_0":{}}},"indices":{},"mode":4}}]}})",
                    Quoted(part.name), position, color, triangles);
                written.push_back({std::move(positions), std::move(colors), std::move(indices)});
            }
            meshField = fmt::format(R"(,"mesh":{})", mesh);
        }
        std::string children;
        // Parts name their parent but glTF nodes list their children, so the link is turned round
        // by scanning all parts for those that point here.
        for (std::size_t child = 0; child < model.parts.size(); ++child) {
            if (model.parts[child].parent != static_cast<int>(index)) continue;
            children += (children.empty() ? "" : ",") + std::to_string(child);
        }
        if (!children.empty()) children.insert(0, R"(,"children":[)").append("]");
        std::string translation;
        // A zero pivot is left out, as glTF's default translation is zero. Otherwise z flips just
        // as the vertices' z does, or parts would come away from their joints.
        if (part.pivot != Vec3(0))
            translation = fmt::format(R"(,"translation":[{},{},{}])", part.pivot.x, part.pivot.y, -part.pivot.z);
        if (!nodes.empty()) nodes += ',';
        const char* hidden = part.hidden ? R"(,"extras":{"hidden":true})" : "";
        // A part without a mesh still gets its node: skipping it would shift the number of each
        // later one. It can serve as a bare joint.
        nodes += fmt::format(R"({{"name":{}{}{}{}{}}})", Quoted(part.name), meshField, translation, children, hidden);
        if (part.parent < 0) roots += (roots.empty() ? "" : ",") + std::to_string(index);
    }

    std::string animations;
    for (const Clip& clip : model.clips) {
        std::string samplers, channels;
        for (const Channel& channel : clip.channels) {
            const bool turn = channel.path == Channel::Path::Rotation;
            // Into glTF's right-handed space as the positions go: an offset's z flips, a turn's x and y.
            std::vector<float> values;
            for (const Vec4& v : channel.values) {
                if (turn)
                    values.insert(values.end(), {-v.x, -v.y, v.z, v.w});
                else
                    values.insert(values.end(), {v.x, v.y, -v.z});
            }
            // Key times are single floats, and glTF requires the min and max that Floats writes
            // for them.
            const int input = buffers.Floats(channel.times, 1, "SCALAR", false);
            const int output = buffers.Floats(values, turn ? 4 : 3, turn ? "VEC4" : "VEC3", false);
            // Each channel gets its own sampler at the same index. The subtraction gives that
            // index only because the loop variable is a reference into clip.channels; a copy would
            // break it.
            const int sampler = static_cast<int>(&channel - clip.channels.data());
            samplers += fmt::format(R"({}{{"input":{},"output":{},"interpolation":"LINEAR"}})",
                                    samplers.empty() ? "" : ",", input, output);
            channels +=
                fmt::format(R"({}{{"sampler":{},"target":{{"node":{},"path":"{}"}}}})", channels.empty() ? "" : ",",
                            sampler, channel.part, turn ? "rotation" : "translation");
        }
        // Looping is taken as the default, so only a clip that plays once carries the extras
        // field.
        animations +=
            fmt::format(R"({}{{"name":{},"samplers":[{}],"channels":[{}]{}}})", animations.empty() ? "" : ",",
                        Quoted(clip.name), samplers, channels, clip.loop ? "" : R"(,"extras":{"loop":false})");
    }

    while (buffers.bytes.size() % 4 != 0) buffers.bytes.push_back(0);
    // A model with no faces has no buffer at all: glTF allows no empty one.
    const bool data = !buffers.bytes.empty();
    std::string json = fmt::format(
        R"({{"asset":{{"version":"2.0","generator":"Marrowick models"}},"scene":0,"scenes":[{{"nodes":[{}]}}],)"
        R"("nodes":[{}])",
        roots, nodes);
    if (data) {
        json += fmt::format(R"(,"meshes":[{}],"accessors":[{}],"bufferViews":[{}],"buffers":[{{"byteLength":{}}}])",
                            meshes, buffers.accessors, buffers.views, buffers.bytes.size());
    }
    if (!animations.empty()) json += fmt::format(R"(,"animations":[{}])", animations);
    json += "}";
    while (json.size() % 4 != 0) json += ' ';

    std::vector<std::uint8_t> out;
    // The 8 bytes are the chunk's own header, its length and type; without data the whole chunk is
    // dropped.
    const std::size_t binary = data ? 8 + buffers.bytes.size() : 0;
    PutWord(out, 0x46546C67);  // "glTF"
    PutWord(out, 2);
    // The total counts the 12-byte file header and the 8-byte JSON chunk header too. With 400
    // bytes of JSON and 100 of data it is 12 + 8 + 400 + 8 + 100 = 528. Both sizes must already
    // include their padding to a multiple of four.
    PutWord(out, static_cast<std::uint32_t>(12 + 8 + json.size() + binary));
    PutWord(out, static_cast<std::uint32_t>(json.size()));
    PutWord(out, 0x4E4F534A);  // "JSON"
    out.insert(out.end(), json.begin(), json.end());
    if (data) {
        PutWord(out, static_cast<std::uint32_t>(buffers.bytes.size()));
        PutWord(out, 0x004E4942);  // "BIN"
        out.insert(out.end(), buffers.bytes.begin(), buffers.bytes.end());
    }
    return out;
}

void GlbWriter::Save(const Model& model, const std::string& path) {
    // Built in full before the file is opened for writing, so an exception in Write leaves the old
    // file as it was.
    const std::vector<std::uint8_t> bytes = Write(model);
    {
        // The inner block closes this stream before the same path is opened for writing. A file
        // that can't be opened, such as one not yet made, simply counts as different.
        std::ifstream old(path, std::ios::binary);
        if (old) {
            const std::vector<std::uint8_t> existing((std::istreambuf_iterator<char>(old)),
                                                     std::istreambuf_iterator<char>());
            if (existing == bytes) return;
        }
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open is caught here as well, since writing to a failed stream leaves it failed.
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace mw::models
