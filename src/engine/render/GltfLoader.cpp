/*
 * Turns glTF bytes, parsed by tinygltf, into either one flattened mesh or a rig of parts and
 * clips. Load and LoadRig fetch the bytes through Resources and pass them to Parse and ParseRig,
 * which both start at ReadModel. For a mesh, Flattener walks down from SceneRoots and bakes the
 * node matrices into the vertices. For a rig, ReadParts keeps each node's place separate and
 * returns the node-to-part table that ReadClip needs, so parts come before clips. Both routes
 * mirror z, and malformed input ends in an exception.
 */
#include "engine/render/GltfLoader.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rig.h"

// The glTF parser is built here and only here; pictures inside models are not used, so no image coder is needed.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#include <tiny_gltf.h>

namespace mw {
namespace {

// Encodes one linear channel: a straight line near black, a power curve above it. The clamp comes
// first, so a product above 1 stays in range. For example, 0.5 takes the curve and comes out near
// 0.735.
float ToSrgb(float linear) {
    linear = std::clamp(linear, 0.0f, 1.0f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

/// Every element of an accessor as up to four floats, whatever its component type, stride or normalisation.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& model, int index, Vec4 fill = Vec4(0, 0, 0, 1)) {
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) throw std::runtime_error("no such accessor");
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
    if (accessor.sparse.isSparse) throw std::runtime_error("sparse accessors are not read");
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
        throw std::runtime_error("accessor without a buffer view");
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        throw std::runtime_error("buffer view without a buffer");
    const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;

    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    if (components < 1 || components > 4 || size <= 0) throw std::runtime_error("unsupported accessor type");
    const std::size_t elementSize = static_cast<std::size_t>(components) * static_cast<std::size_t>(size);
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : elementSize;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // An element takes at least one byte, so a larger count is bad at once; refusing it here keeps
    // an absurd count out of the multiplication below.
    if (accessor.count > data.size()) throw std::runtime_error("accessor past its buffer");
    // One past the final byte read. The final element counts with its own size, not a full stride:
    // 3 elements of 12 bytes at a stride of 24 end at 2 * 24 + 12 = 60. The test for 0 keeps
    // `count - 1` from wrapping.
    const std::size_t last = accessor.count == 0 ? 0 : start + (accessor.count - 1) * stride + elementSize;
    if (last > data.size() || last > view.byteOffset + view.byteLength)
        throw std::runtime_error("accessor past its buffer");

    // Turns one stored component into a float. The bytes go through memcpy because nothing
    // guarantees that the address is aligned for the type. Signed and 32-bit integers end in the
    // exception.
    const auto component = [&](const unsigned char* p) -> float {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float value;
                std::memcpy(&value, p, sizeof value);
                return value;
            }
            // Colours in bytes or shorts are always normalised.
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *p / 255.0f;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t value;
                std::memcpy(&value, p, sizeof value);
                return value / 65535.0f;
            }
            default: throw std::runtime_error("unsupported component type");
        }
    };
    // Components the accessor lacks keep their value from `fill`: with the default, a
    // three-component colour gets alpha 1.
    std::vector<Vec4> values(accessor.count, fill);
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* element = data.data() + start + i * stride;
        for (int c = 0; c < components; ++c) values[i][c] = component(element + static_cast<std::ptrdiff_t>(c) * size);
    }
    return values;
}

// Widens the indices to 32 bits and checks each against `vertexCount`, so that Primitive can use
// them without another test. A negative accessor index means there is no index list, and the
// vertices are taken in order.
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int index, std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    if (index < 0) {
        for (std::uint32_t i = 0; i < vertexCount; ++i) indices.push_back(i);
        return indices;
    }
    const tinygltf::Accessor& accessor = model.accessors.at(static_cast<std::size_t>(index));
    const tinygltf::BufferView& view = model.bufferViews.at(static_cast<std::size_t>(accessor.bufferView));
    const std::vector<unsigned char>& data = model.buffers.at(static_cast<std::size_t>(view.buffer)).data;
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    if (size != 1 && size != 2 && size != 4) throw std::runtime_error("unsupported index type");
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : static_cast<std::size_t>(size);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    if (accessor.count > data.size()) throw std::runtime_error("indices past their buffer");
    if (accessor.count > 0 && start + (accessor.count - 1) * stride + size > data.size())
        throw std::runtime_error("indices past their buffer");
    for (std::size_t i = 0; i < accessor.count; ++i) {
        // Must start at zero, since just `size` bytes are copied over it. glTF is little-endian,
        // so on a little-endian machine the two bytes 02 01 become 0x0102, which is 258.
        std::uint32_t value = 0;
        std::memcpy(&value, data.data() + start + i * stride, static_cast<std::size_t>(size));
        if (value >= vertexCount) throw std::runtime_error("index past the vertices");
        indices.push_back(value);
    }
    return indices;
}

// Gives the node's transform relative to its parent, still in glTF's space. A full matrix wins
// over separate values, and its 16 numbers copy straight across because glTF and glm both store
// columns first. Otherwise the result is translation * rotation * scale, so a point is scaled
// first and moved last.
Mat4 NodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Mat4 matrix;
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(matrix)[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        return matrix;
    }
    Mat4 matrix(1);
    if (node.translation.size() == 3)
        matrix = glm::translate(matrix, Vec3(node.translation[0], node.translation[1], node.translation[2]));
    if (node.rotation.size() == 4) {
        // glTF lists a quaternion as x, y, z, w, while this constructor takes w first.
        const Quat rotation(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                            static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
        matrix *= glm::mat4_cast(rotation);
    }
    if (node.scale.size() == 3) matrix = glm::scale(matrix, Vec3(node.scale[0], node.scale[1], node.scale[2]));
    return matrix;
}

// Collects the triangles of one or more nodes into a single pair of lists. It holds a reference to
// the model, which must outlive it. Build moves the lists out, so it has to be the last call.
class Flattener {
public:
    explicit Flattener(const tinygltf::Model& model) : model_(model) {}

    // Adds the node's mesh, then its children, handing each the product of the matrices above it.
    // The depth limit also stops a hierarchy that loops back on itself, which would otherwise
    // recurse without end.
    void Node(int index, const Mat4& parent, int depth) {
        if (index < 0 || index >= static_cast<int>(model_.nodes.size()) || depth > 64)
            throw std::runtime_error("bad node hierarchy");
        const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(index)];
        const Mat4 world = parent * NodeMatrix(node);
        if (node.mesh >= 0) Mesh(model_.meshes.at(static_cast<std::size_t>(node.mesh)), world);
        for (const int child : node.children) Node(child, world, depth + 1);
    }

    /// Only the node's own mesh, in the node's space.
    void NodeMesh(const tinygltf::Node& node) {
        if (node.mesh >= 0) Mesh(model_.meshes.at(static_cast<std::size_t>(node.mesh)), Mat4(1));
    }

    std::shared_ptr<mw::Mesh> Build() {
        auto mesh = std::make_shared<mw::Mesh>(std::move(vertices_), std::move(indices_));
        mesh->SetFromFile();
        return mesh;
    }

private:
    void Mesh(const tinygltf::Mesh& mesh, const Mat4& world) {
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // A mode of -1 means the primitive names none, and glTF's default is triangles.
            // Strips, fans, lines and points are skipped, because Primitive reads three separate
            // indices per triangle.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) continue;
            Primitive(primitive, world);
        }
    }

    // Gives each triangle three vertices of its own, so that a primitive without normals can have
    // one flat normal per face. Normals and colours are optional but must match the positions in
    // number, because one index reads all three.
    void Primitive(const tinygltf::Primitive& primitive, const Mat4& world) {
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        const int positionIndex = attribute("POSITION");
        if (positionIndex < 0) throw std::runtime_error("a primitive has no positions");
        const std::vector<Vec4> positions = ReadAccessor(model_, positionIndex);
        const std::vector<Vec4> normals =
            attribute("NORMAL") >= 0 ? ReadAccessor(model_, attribute("NORMAL")) : std::vector<Vec4>{};
        const std::vector<Vec4> colors =
            attribute("COLOR_0") >= 0 ? ReadAccessor(model_, attribute("COLOR_0")) : std::vector<Vec4>{};
        if ((!normals.empty() && normals.size() != positions.size()) ||
            (!colors.empty() && colors.size() != positions.size()))
            throw std::runtime_error("attributes of different lengths");
        Vec4 base(1);
        if (primitive.material >= 0) {
            const auto& factor =
                model_.materials.at(static_cast<std::size_t>(primitive.material)).pbrMetallicRoughness.baseColorFactor;
            if (factor.size() == 4) base = Vec4(factor[0], factor[1], factor[2], factor[3]);
        }
        const std::vector<std::uint32_t> indices = ReadIndices(model_, primitive.indices, positions.size());

        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling:
        // with a scale of (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before it is
        // normalised.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
        // One or two indices left over at the end are dropped: 7 indices give 2 triangles.
        for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const std::uint32_t triangle[] = {indices[corner], indices[corner + 1], indices[corner + 2]};
            Vec3 points[3];
            for (int i = 0; i < 3; ++i) points[i] = Mirror(Vec3(world * Vec4(Vec3(positions[triangle[i]]), 1)));
            // The corners (0,0,0), (1,0,0), (0,1,0) face +z in glTF, which is -z once mirrored,
            // yet their cross product is still +z; hence the minus below. A triangle without area
            // has no direction to normalise, so it gets kUp.
            const Vec3 cross = glm::cross(points[1] - points[0], points[2] - points[0]);
            // Mirroring turned glTF's counter-clockwise fronts clockwise-from-behind: the order is swapped below.
            const Vec3 faceNormal = glm::length(cross) > 0 ? -glm::normalize(cross) : kUp;
            const auto first = static_cast<std::uint32_t>(vertices_.size());
            for (const int i : {0, 2, 1}) {
                const std::uint32_t v = triangle[i];
                const Vec3 normal =
                    normals.empty() ? faceNormal : glm::normalize(Mirror(normalMatrix * Vec3(normals[v])));
                // Colour and material are multiplied while both are linear, and encoded
                // afterwards. Alpha is not a light value, so it is clamped but does not go through
                // ToSrgb.
                const Vec4 linear = (colors.empty() ? Vec4(1) : colors[v]) * base;
                const Color color{ToSrgb(linear.r), ToSrgb(linear.g), ToSrgb(linear.b),
                                  std::clamp(linear.a, 0.0f, 1.0f)};
                vertices_.push_back({points[i], normal, Vertex::Pack(color)});
            }
            for (std::uint32_t i = 0; i < 3; ++i) indices_.push_back(first + i);
        }
    }

    static Vec3 Mirror(Vec3 v) { return {v.x, v.y, -v.z}; }

    const tinygltf::Model& model_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

// Reports success without decoding the picture, so that a model with textures still loads.
bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

// Routes the parser's file access through Resources, so that external buffers come from the same
// place as the model. Paths stay unexpanded, a failed read leaves its reason in `error`, and
// writing is refused.
tinygltf::FsCallbacks ContentFiles() {
    tinygltf::FsCallbacks files{};
    files.FileExists = [](const std::string& path, void*) { return Resources::Exists(path); };
    files.ExpandFilePath = [](const std::string& path, void*) { return path; };
    files.ReadWholeFile = [](std::vector<unsigned char>* out, std::string* error, const std::string& path, void*) {
        auto bytes = Resources::ReadBytes(path);
        if (!bytes) {
            if (error) *error += "cannot read " + path;
            return false;
        }
        *out = std::move(*bytes);
        return true;
    };
    files.WriteWholeFile = [](std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
        if (error) *error += "models are not written";
        return false;
    };
    return files;
}

// Chooses the parser by content, not by file name: binary files begin with the four bytes `glTF`,
// and anything else is tried as JSON text. A failure is thrown with the parser's own message when
// there is one; warnings are not passed on.
tinygltf::Model ReadModel(std::span<const std::uint8_t> bytes, const std::string& folder) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(IgnoreImage, nullptr);
    parser.SetFsCallbacks(ContentFiles());
    tinygltf::Model model;
    std::string error, warning;
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    const auto length = static_cast<unsigned int>(bytes.size());
    const bool ok = binary ? parser.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), length, folder)
                           : parser.LoadASCIIFromString(&model, &error, &warning,
                                                        reinterpret_cast<const char*>(bytes.data()), length, folder);
    if (!ok) throw std::runtime_error(error.empty() ? "not a glTF file" : error);
    return model;
}

// Picks the default scene, or the first when the file names none. If there is no such scene, it
// returns the index of every node.
std::vector<int> SceneRoots(const tinygltf::Model& model) {
    const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (sceneIndex < static_cast<int>(model.scenes.size()))
        return model.scenes[static_cast<std::size_t>(sceneIndex)].nodes;
    std::vector<int> all;
    for (std::size_t node = 0; node < model.nodes.size(); ++node) all.push_back(static_cast<int>(node));
    return all;
}

// Into our left-handed space: places flip their z, turns their x and y.
Vec3 MirrorPlace(Vec3 v) { return {v.x, v.y, -v.z}; }
// Takes x, y, z, w in glTF's order. Mirroring z flips both the z of the axis and the sense of the
// turn, which together negate x and y: a quarter turn about x, (0.707, 0, 0, 0.707), becomes
// (-0.707, 0, 0, 0.707), while one about z is unchanged.
Quat MirrorTurn(Vec4 q) { return glm::normalize(Quat(q.w, -q.x, -q.y, q.z)); }

/// Lays the parts out parents first, each node once, and returns the part of every node (-1 for none).
std::vector<int> ReadParts(const tinygltf::Model& model, Rig& rig) {
    std::vector<int> partOf(model.nodes.size(), -1);
    std::map<int, std::shared_ptr<const Mesh>> meshes;
    // A lambda cannot name itself, so it receives itself as `self`. Refusing a node that already
    // has a part catches both a node with two parents and a loop.
    const auto visit = [&](auto& self, int index, int parent, int depth) -> void {
        if (index < 0 || index >= static_cast<int>(model.nodes.size()) || depth > 64 ||
            partOf[static_cast<std::size_t>(index)] >= 0)
            throw std::runtime_error("bad node hierarchy");
        const tinygltf::Node& node = model.nodes[static_cast<std::size_t>(index)];
        Rig::Part part{.name = node.name, .parent = parent};
        if (node.extras.Has("hidden") && node.extras.Get("hidden").IsBool())
            part.hidden = node.extras.Get("hidden").Get<bool>();
        if (node.matrix.size() == 16) {
            // A matrix is taken apart into a place and a turn; rigs carry no shear.
            const Mat4 m = NodeMatrix(node);
            part.translation = MirrorPlace(Vec3(m[3]));
            // The matrix columns are the node's axes: their lengths are the scale, and dividing by
            // them leaves the turn that quat_cast expects. Scale needs no mirroring, because a
            // sign flip on both sides of it cancels out.
            part.scale = Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
            const Quat q = glm::quat_cast(
                glm::mat3(Vec3(m[0]) / part.scale.x, Vec3(m[1]) / part.scale.y, Vec3(m[2]) / part.scale.z));
            part.rotation = MirrorTurn(Vec4(q.x, q.y, q.z, q.w));
        } else {
            if (node.translation.size() == 3)
                part.translation = MirrorPlace(Vec3(node.translation[0], node.translation[1], node.translation[2]));
            if (node.rotation.size() == 4)
                part.rotation =
                    MirrorTurn(Vec4(node.rotation[0], node.rotation[1], node.rotation[2], node.rotation[3]));
            if (node.scale.size() == 3) part.scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
        }
        if (node.mesh >= 0) {
            // Nodes of one mesh share it, so that the engine draws them in one call.
            auto& shared = meshes[node.mesh];
            if (!shared) {
                // The mesh is built without the node's transform, since the part carries that
                // itself; baking it in as well would apply it twice.
                Flattener flattener(model);
                flattener.NodeMesh(node);
                shared = flattener.Build();
            }
            part.mesh = shared;
        }
        // Recorded before the children are visited, so that they can name it as their parent and a
        // loop is noticed. A parent's index is therefore smaller than its children's.
        const int self_index = static_cast<int>(rig.parts.size());
        partOf[static_cast<std::size_t>(index)] = self_index;
        rig.parts.push_back(std::move(part));
        for (const int child : node.children) self(self, child, self_index, depth + 1);
    };
    std::vector<int> roots = SceneRoots(model);
    if (model.scenes.empty()) {
        // Without a scene every node that is nobody's child is a root.
        std::vector<bool> child(model.nodes.size(), false);
        // SceneRoots returned every node here, and a child visited both as a root and below its
        // parent would be refused as a repeat. If node 0 has child 1 and node 2 stands alone, 0
        // and 2 remain.
        for (const tinygltf::Node& node : model.nodes)
            for (const int c : node.children)
                if (c >= 0 && c < static_cast<int>(child.size())) child[static_cast<std::size_t>(c)] = true;
        std::erase_if(roots, [&](int node) { return child[static_cast<std::size_t>(node)]; });
    }
    for (const int root : roots) visit(visit, root, -1, 0);
    return partOf;
}

// Makes one track per rotation or translation channel and skips other targets, such as scale.
// `partOf`, from ReadParts, translates the file's node numbers into part numbers.
Rig::Clip ReadClip(const tinygltf::Model& model, const tinygltf::Animation& animation, const std::vector<int>& partOf) {
    Rig::Clip clip{.name = animation.name};
    if (animation.extras.Has("loop") && animation.extras.Get("loop").IsBool())
        clip.loop = animation.extras.Get("loop").Get<bool>();
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const bool rotation = channel.target_path == "rotation";
        if (!rotation && channel.target_path != "translation") continue;
        if (channel.target_node < 0 || channel.target_node >= static_cast<int>(partOf.size()) ||
            partOf[static_cast<std::size_t>(channel.target_node)] < 0)
            continue;  // a node outside the scene moves nothing that is drawn
        if (channel.sampler < 0 || channel.sampler >= static_cast<int>(animation.samplers.size()))
            throw std::runtime_error("animation channel without a sampler");
        const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<std::size_t>(channel.sampler)];
        // Cubic keys store two tangents beside each value, which does not fit a track's one value
        // per key.
        if (sampler.interpolation == "CUBICSPLINE") throw std::runtime_error("cubic keys are not read");
        Rig::Track track{.part = partOf[static_cast<std::size_t>(channel.target_node)], .rotation = rotation};
        for (const Vec4& time : ReadAccessor(model, sampler.input)) track.times.push_back(time.x);
        track.values = ReadAccessor(model, sampler.output);
        if (track.times.empty() || track.times.size() != track.values.size())
            throw std::runtime_error("animation keys and values differ in number");
        // Times may repeat but not go back, so `back()` below is the track's latest key.
        for (std::size_t i = 1; i < track.times.size(); ++i)
            if (track.times[i] < track.times[i - 1]) throw std::runtime_error("animation keys out of order");
        // Keys are mirrored just as ReadParts mirrors the parts, so that animated and resting
        // places share one space.
        for (Vec4& value : track.values) {
            if (rotation) {
                const Quat q = MirrorTurn(value);
                value = Vec4(q.x, q.y, q.z, q.w);
            } else {
                value = Vec4(MirrorPlace(Vec3(value)), 0);
            }
        }
        // The clip lasts as long as its longest track: ends at 1.5 and 2 seconds give 2.
        clip.length = std::max(clip.length, track.times.back());
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

}  // namespace

std::shared_ptr<Rig> GltfLoader::ParseRig(std::span<const std::uint8_t> bytes, const std::string& folder) {
    const tinygltf::Model model = ReadModel(bytes, folder);
    auto rig = std::make_shared<Rig>();
    const std::vector<int> partOf = ReadParts(model, *rig);
    for (const tinygltf::Animation& animation : model.animations)
        rig->clips.push_back(ReadClip(model, animation, partOf));
    return rig;
}

std::shared_ptr<Rig> GltfLoader::LoadRig(const std::string& path) {
    const auto bytes = Resources::ReadBytes(path);
    if (!bytes) throw std::runtime_error("file missing or unreadable");
    // The part before the last slash is where external buffers are looked up: `models/van.gltf`
    // gives `models`.
    const auto slash = path.rfind('/');
    return ParseRig(*bytes, slash == std::string::npos ? std::string() : path.substr(0, slash));
}

std::shared_ptr<Mesh> GltfLoader::Parse(std::span<const std::uint8_t> bytes, const std::string& folder) {
    const tinygltf::Model model = ReadModel(bytes, folder);
    Flattener flattener(model);
    // Each root starts from the identity, so vertices end up in the scene's space. The finished
    // mesh owns its lists and does not depend on `model`, which ends with this function.
    for (const int node : SceneRoots(model)) flattener.Node(node, Mat4(1), 0);
    return flattener.Build();
}

std::shared_ptr<Mesh> GltfLoader::Load(const std::string& path) {
    const auto bytes = Resources::ReadBytes(path);
    if (!bytes) throw std::runtime_error("file missing or unreadable");
    const auto slash = path.rfind('/');
    return Parse(*bytes, slash == std::string::npos ? std::string() : path.substr(0, slash));
}

}  // namespace mw
