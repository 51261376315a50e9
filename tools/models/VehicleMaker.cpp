#include "VehicleMaker.h"

#include <array>
#include <cmath>
#include <string>

#include "Architecture.h"
#include "Catalogue.h"
#include "Palette.h"

namespace mw::models {
namespace {

constexpr float kPi = 3.14159265f;

void Wheel(MeshKit& kit, Vec3 at, float radius, float width) {
    const float side = at.x > 0 ? 1.0f : -1.0f;
    kit.With(glm::rotate(glm::translate(Mat4(1), at - Vec3(side * width / 2, 0, 0)), -side * kPi / 2, Vec3(0, 0, 1)),
             [&] { kit.Cylinder(Vec3(0), radius, width, 8, Palette::kInk, Color::Hex(0xD8D4E4)); });
}

/// Windows all round a cabin from `y0` to `y1`, a little inside the body's outline.
void Glasshouse(MeshKit& kit, Vec2 min, Vec2 max, float y0, float y1, float inset, const Color& roof,
                float pillars = 0) {
    const std::array profile{Vec2(0, y0), Vec2(-inset, y1)};
    kit.Loft(min, max, profile, Palette::kGlassLow);
    // Pillars between the windows along the long sides.
    const int count = pillars > 0 ? static_cast<int>((max.y - min.y) / pillars) : 0;
    for (int i = 1; i < count; ++i) {
        const float z = min.y + (max.y - min.y) * static_cast<float>(i) / static_cast<float>(count);
        for (const float x : {min.x - 0.02f, max.x - 0.06f})
            kit.Box(Vec3(x, y0, z - 0.1f), Vec3(x + 0.08f, y1, z + 0.1f), Palette::kTrim);
    }
    kit.Quad(Vec3(min.x + inset, y1, min.y + inset), Vec3(max.x - inset, y1, min.y + inset),
             Vec3(max.x - inset, y1, max.y - inset), Vec3(min.x + inset, y1, max.y - inset), kUp, roof);
}

void Car(MeshKit& kit, const Color& body, int shape) {
    const float w = 0.9f, l = shape == 2 ? 2.3f : 2.1f;
    kit.Box(Vec3(-w, 0.3f, -l), Vec3(w, 0.95f, l), body, body);
    if (shape == 2) {  // a van
        Glasshouse(kit, Vec2(-w, -l), Vec2(w, l - 1.0f), 0.95f, 1.9f, 0.05f, body);
    } else {
        Glasshouse(kit, Vec2(-w + 0.05f, -l + (shape == 1 ? 0.2f : 0.6f)), Vec2(w - 0.05f, l - 1.2f), 0.95f, 1.55f,
                   0.25f, body);
    }
    if (shape == 3) {  // a taxi's roof sign
        kit.Box(Vec3(-0.3f, 1.55f, -0.4f), Vec3(0.3f, 1.8f, 0.1f), Palette::kTrim);
    }
    kit.Box(Vec3(-w + 0.1f, 0.55f, l), Vec3(-w + 0.45f, 0.75f, l + 0.03f), Color::Hex(0xFFF3B0));
    kit.Box(Vec3(w - 0.45f, 0.55f, l), Vec3(w - 0.1f, 0.75f, l + 0.03f), Color::Hex(0xFFF3B0));
    kit.Box(Vec3(-w + 0.1f, 0.6f, -l - 0.03f), Vec3(-w + 0.4f, 0.75f, -l), Palette::kRed);
    kit.Box(Vec3(w - 0.4f, 0.6f, -l - 0.03f), Vec3(w - 0.1f, 0.75f, -l), Palette::kRed);
    for (const float z : {-l + 0.6f, l - 0.6f})
        for (const float x : {-w, w}) Wheel(kit, Vec3(x, 0.33f, z), 0.33f, 0.25f);
}

void Bus(MeshKit& kit) {
    const Vec2 min(-1.25f, -5.5f), max(1.25f, 5.5f);
    kit.Box(Vec3(min.x, 0.4f, min.y), Vec3(max.x, 1.4f, max.y), Palette::kGold);
    kit.Box(Vec3(min.x - 0.02f, 0.9f, min.y), Vec3(max.x + 0.02f, 1.1f, max.y), Color::Hex(0x14939B));
    Glasshouse(kit, min, max, 1.4f, 2.6f, 0.02f, Palette::kTrim, 1.8f);
    kit.Box(Vec3(min.x, 2.6f, min.y), Vec3(max.x, 3.0f, max.y), Palette::kTrim);
    kit.Box(Vec3(-0.8f, 3.0f, -3), Vec3(0.8f, 3.3f, 0), Palette::kConcrete);
    for (const float z : {-3.8f, 3.8f})
        for (const float x : {min.x, max.x}) Wheel(kit, Vec3(x, 0.45f, z), 0.45f, 0.3f);
}

void Tram(MeshKit& kit) {
    const Vec2 min(-1.2f, -7), max(1.2f, 7);
    kit.Box(Vec3(min.x, 0.3f, min.y), Vec3(max.x, 1.3f, max.y), Palette::kRed);
    Glasshouse(kit, min, max, 1.3f, 2.6f, 0.02f, Palette::kTrim, 2.0f);
    kit.Box(Vec3(min.x - 0.02f, 1.05f, min.y), Vec3(max.x + 0.02f, 1.25f, max.y), Palette::kGold);
    kit.Box(Vec3(min.x, 2.6f, min.y), Vec3(max.x, 2.9f, max.y), Palette::kRed, Palette::kConcrete);
    // The pantograph.
    kit.Rod(Vec3(0, 2.9f, -1), Vec3(0, 3.9f, 0.5f), 0.05f, 3, Palette::kIron);
    kit.Rod(Vec3(0, 3.9f, 0.5f), Vec3(0, 4.4f, -0.6f), 0.05f, 3, Palette::kIron);
    kit.Box(Vec3(-0.8f, 4.4f, -0.7f), Vec3(0.8f, 4.5f, -0.5f), Palette::kIron);
    for (const float z : {-5.0f, 5.0f})
        kit.Box(Vec3(min.x + 0.1f, 0, z - 1), Vec3(max.x - 0.1f, 0.3f, z + 1), Palette::kIron);
}

void TrainCar(MeshKit& kit, bool engine) {
    const Vec2 min(-1.4f, -9), max(1.4f, 9);
    const Color body = engine ? Color::Hex(0x5878BE) : Palette::kTrim;
    kit.Box(Vec3(min.x, 0.6f, min.y), Vec3(max.x, 2.0f, max.y), body);
    kit.Box(Vec3(min.x - 0.02f, 1.6f, min.y), Vec3(max.x + 0.02f, 1.85f, max.y), Palette::kGold);
    if (engine) {
        Glasshouse(kit, Vec2(min.x, max.y - 3.0f), max, 2.0f, 3.2f, 0.1f, body);
        kit.Box(Vec3(min.x, 2.0f, min.y), Vec3(max.x, 3.4f, max.y - 3.0f), body, Palette::kConcrete);
        kit.Box(Vec3(-0.5f, 3.4f, -3), Vec3(0.5f, 3.8f, 3), Palette::kIron);
    } else {
        Glasshouse(kit, min, max, 2.0f, 3.2f, 0.02f, Color::Hex(0xCF4B57), 2.0f);
    }
    for (const float z : {min.y + 2.5f, max.y - 2.5f})
        kit.Box(Vec3(min.x + 0.2f, 0, z - 1.5f), Vec3(max.x - 0.2f, 0.6f, z + 1.5f), Palette::kIron);
}

void SailBoat(MeshKit& kit) {
    const std::array hull{Vec2(0, 3.2f), Vec2(1.1f, 1.4f), Vec2(1.0f, -2.6f), Vec2(-1.0f, -2.6f), Vec2(-1.1f, 1.4f)};
    kit.Prism(hull, -0.3f, 0.6f, Palette::kWhite, Palette::kWood);
    kit.Rod(Vec3(0, 0.6f, 0.6f), Vec3(0, 6.0f, 0.6f), 0.07f, 4, Palette::kIron);
    kit.Triangle(Vec3(0, 1.2f, 0.4f), Vec3(0, 5.8f, 0.45f), Vec3(0, 1.2f, -2.3f), Vec3(1, 0, 0), Palette::kWhite);
    kit.Triangle(Vec3(0, 1.2f, 0.4f), Vec3(0, 5.8f, 0.45f), Vec3(0, 1.2f, -2.3f), Vec3(-1, 0, 0), Palette::kTrim);
    kit.Triangle(Vec3(0, 1.0f, 0.9f), Vec3(0, 5.0f, 0.75f), Vec3(0, 0.9f, 3.0f), Vec3(1, 0, 0), Palette::kRed);
    kit.Triangle(Vec3(0, 1.0f, 0.9f), Vec3(0, 5.0f, 0.75f), Vec3(0, 0.9f, 3.0f), Vec3(-1, 0, 0), Palette::kRed);
}

void MotorBoat(MeshKit& kit) {
    const std::array hull{Vec2(0, 3.6f), Vec2(1.3f, 1.6f), Vec2(1.2f, -2.8f), Vec2(-1.2f, -2.8f), Vec2(-1.3f, 1.6f)};
    kit.Prism(hull, -0.3f, 0.8f, Palette::kRoofs[2], Palette::kTrim);
    kit.Box(Vec3(-0.9f, 0.8f, -1.6f), Vec3(0.9f, 1.8f, 0.6f), Palette::kWhite, Palette::kWhite);
    kit.Quad(Vec3(-0.85f, 1.1f, 0.62f), Vec3(0.85f, 1.1f, 0.62f), Vec3(0.85f, 1.7f, 0.62f), Vec3(-0.85f, 1.7f, 0.62f),
             Vec3(0, 0, 1), Palette::kGlassHigh);
    kit.Box(Vec3(-0.3f, 0.2f, -3.2f), Vec3(0.3f, 1.0f, -2.8f), Palette::kIron);
}

}  // namespace

void VehicleMaker::AddTo(Catalogue& catalogue) {
    const Color colors[6] = {Palette::kRed,   Color::Hex(0x4C7BE0), Palette::kGold,
                             Palette::kWhite, Color::Hex(0x2FA6A0), Color::Hex(0xF2A23C)};
    for (int i = 0; i < 6; ++i) {
        const int shape = i == 2 ? 3 : i % 3;
        catalogue.Add("vehicles/Car_" + std::to_string(i),
                      [=](MeshKit& kit) { Car(kit, colors[i], i == 5 ? 2 : shape); });
    }
    catalogue.Add("vehicles/Bus", Bus);
    catalogue.Add("vehicles/Tram", Tram);
    catalogue.Add("vehicles/Train_Engine", [](MeshKit& kit) { TrainCar(kit, true); });
    catalogue.Add("vehicles/Train_Carriage", [](MeshKit& kit) { TrainCar(kit, false); });
    catalogue.Add("vehicles/Boat_Sail", SailBoat);
    catalogue.Add("vehicles/Boat_Motor", MotorBoat);
}

}  // namespace mw::models
