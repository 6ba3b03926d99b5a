// Three doubles: a point, a direction or a colour (r, g, b = x, y, z).
#pragma once

#include <algorithm>
#include <cmath>

namespace picgen {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline Vec3 operator*(double s, Vec3 a) {
    return a * s;
}
// Multiplies component by component, as when a light's colour tints a surface; dot gives the
// scalar product.
inline Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}
inline double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}
// The vector must not be zero, or the division yields infinities and NaN.
inline Vec3 normalize(Vec3 a) {
    return a * (1.0 / length(a));
}
// t is not clamped: 0 gives a, 1 gives b, and values outside extrapolate.
inline Vec3 mix(Vec3 a, Vec3 b, double t) {
    return a * (1.0 - t) + b * t;
}
// n must have unit length. (1,-1,0) against (0,1,0) gives (1,1,0).
inline Vec3 reflect(Vec3 d, Vec3 n) {
    return d - n * (2.0 * dot(d, n));
}

inline double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// The edges must differ. Halfway between them the result is 0.5, and it levels off at both ends.
inline double smoothstep(double edge0, double edge1, double v) {
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace picgen
