// Text forms of the maths types, for logs and test failure messages. std::to_chars ignores the
// C locale, so a German or Russian machine writes the same text as any other.
#include <charconv>
#include <initializer_list>
#include <ostream>
#include <string>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace Engine {

namespace {

// The longest finite float has 39 integer digits, so with a sign, a point and the five decimals
// used at most here, 46 characters are enough. The conversion's error code is not read, so a
// caller asking for many more decimals needs a larger buffer.
void AppendFixed(std::string& out, float value, int decimals) {
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    out.append(buffer, result.ptr);
}

// The separator goes in front of each value but the first, so Join({1, 2.5}, 2) gives "(1.00,
// 2.50)".
std::string Join(std::initializer_list<float> values, int decimals, const char* open = "(",
                 const char* close = ")") {
    std::string out = open;
    bool first = true;
    for (float value : values) {
        if (!first) out += ", ";
        first = false;
        AppendFixed(out, value, decimals);
    }
    out += close;
    return out;
}

}  // namespace

std::string Vector2::ToString() const { return Join({x, y}, 2); }
std::string Vector3::ToString() const { return Join({x, y, z}, 2); }
std::string Vector4::ToString() const { return Join({x, y, z, w}, 2); }
// Components of a unit quaternion lie within -1..1, where two decimals would hide small rotations.
std::string Quaternion::ToString() const { return Join({x, y, z, w}, 5); }
std::string Color::ToString() const { return Join({r, g, b, a}, 3, "RGBA("); }

// Each value carries its own label, which Join cannot produce.
std::string Rect::ToString() const {
    std::string out = "(x:";
    AppendFixed(out, x, 2);
    out += ", y:";
    AppendFixed(out, y, 2);
    out += ", width:";
    AppendFixed(out, width, 2);
    out += ", height:";
    AppendFixed(out, height, 2);
    out += ")";
    return out;
}

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

std::string Matrix4x4::ToString() const {
    std::string out;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (column > 0) out += '\t';
            // Storage is column first, so the indexes are swapped to print one matrix row per
            // line. Every row ends in a newline, the last included.
            AppendFixed(out, m[column][row], 5);
        }
        out += '\n';
    }
    return out;
}

// These operators stream a finished string, so the stream's precision and locale do not alter the
// digits, and a field width applies to the whole text.
std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << v.ToString(); }
std::ostream& operator<<(std::ostream& out, const Vector3& v) { return out << v.ToString(); }
std::ostream& operator<<(std::ostream& out, const Vector4& v) { return out << v.ToString(); }
std::ostream& operator<<(std::ostream& out, const Quaternion& q) { return out << q.ToString(); }
std::ostream& operator<<(std::ostream& out, const Color& c) { return out << c.ToString(); }
std::ostream& operator<<(std::ostream& out, const Rect& rect) { return out << rect.ToString(); }
std::ostream& operator<<(std::ostream& out, const Bounds& b) { return out << b.ToString(); }
std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) { return out << m.ToString(); }

}  // namespace Engine
