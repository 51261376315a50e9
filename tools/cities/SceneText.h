#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Plan.h"

// How the writers of a city scene spell numbers, vectors, lists and elements, so that every part of the scene reads
// alike and the same plan gives the same bytes.
namespace cities {

/// A number with at most three decimals and no trailing zeros; a value that rounds to zero is written "0".
std::string Num(float v);
std::string Vec(const Vec3f& v);
/// The items separated by ", ", as scene files list references.
std::string Join(const std::vector<std::string>& items);

/// One element of the scene with its attributes, written on one line. An empty value leaves its attribute out.
class Element {
public:
    explicit Element(std::string tag) : tag_(std::move(tag)) {}
    Element& Set(std::string_view key, const std::string& value);
    Element& At(const Vec3f& position, float yaw = 0);
    std::string Open() const { return "<" + tag_ + text_ + ">"; }
    std::string Closed() const { return "<" + tag_ + text_ + "/>"; }
    const std::string& tag() const { return tag_; }

private:
    std::string tag_;
    std::string text_;
};

}  // namespace cities
