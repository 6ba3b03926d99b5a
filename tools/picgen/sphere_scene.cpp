/*
 * Ray-traces a fixed scene of five spheres on a checkered floor into a Canvas. Each sample becomes
 * a camera ray for trace, which looks up the nearest hit with intersect and returns either the
 * sky's colour or the result of shade. shade sends a shadow ray and, while depth remains, calls
 * trace again for the mirrored ray. Colours may exceed 1 along the way; toneMap compresses them
 * once, at the end.
 */
#include "sphere_scene.h"

#include <array>
#include <cmath>
#include <optional>

#include "noise.h"

namespace picgen {

namespace {

struct Material {
    Vec3 diffuse;
    double reflectivity = 0;  // share of the mirrored ray
    Vec3 reflectTint{1, 1, 1};
    double specular = 0;
    double shininess = 1;
};

struct Sphere {
    Vec3 centre;
    double radius = 0;
    Material material;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

struct Hit {
    double t = 0;
    Vec3 point;
    Vec3 normal;
    int sphere = -1;  // -1: the floor
};

// Each centre's y equals the radius, so every sphere rests on the floor plane y = 0. Keep the two
// equal when resizing one.
const std::array<Sphere, 5> spheres = {{
    {{0.0, 1.15, 0.6}, 1.15, {{0.02, 0.02, 0.02}, 0.92, {0.95, 0.97, 1.0}, 1.4, 120}},
    {{-2.35, 0.75, 1.4}, 0.75, {{0.05, 0.03, 0.0}, 0.85, {1.0, 0.72, 0.32}, 1.2, 90}},
    {{2.0, 0.6, -0.4}, 0.6, {{0.90, 0.08, 0.12}, 0.18, {1, 1, 1}, 1.0, 60}},
    {{0.95, 0.32, -1.9}, 0.32, {{0.02, 0.50, 0.55}, 0.25, {1, 1, 1}, 1.0, 60}},
    {{-1.05, 0.28, -2.3}, 0.28, {{0.02, 0.02, 0.02}, 0.9, {0.9, 0.95, 1.0}, 1.2, 100}},
}};

const Vec3 sunDirection = normalize({0.31, 0.085, 1.0});
const Vec3 sunColour{1.6, 1.15, 0.75};
const Vec3 fillDirection = normalize({-0.5, 0.6, -0.8});
const Vec3 fillColour{0.30, 0.26, 0.40};
constexpr double sunRadius = 0.035;  // radians of the (stylised, large) disc
const Vec3 cameraPosition{0.0, 1.55, -7.2};
const Vec3 cameraTarget{0.0, 0.95, 0.0};
constexpr double halfHeight = 0.36;  // tangent of half the vertical field of view

// Solves the quadratic for a unit-length direction, whose leading coefficient is 1 and drops out;
// other lengths give wrong distances. From (0,0,-5) along +z at a unit sphere in the origin, b =
// -5, c = 24 and disc = 1, so the roots are 4 and 6 and 4 is returned.
std::optional<double> hitSphere(const Sphere& s, const Ray& ray) {
    const Vec3 oc = ray.origin - s.centre;
    const double b = dot(oc, ray.direction);
    const double c = dot(oc, oc) - s.radius * s.radius;
    const double disc = b * b - c;
    if (disc < 0) {
        return std::nullopt;
    }
    const double root = std::sqrt(disc);
    // The nearer root comes first. The far one is used when the origin is inside the sphere or the
    // near root is too close to count.
    for (const double t : {-b - root, -b + root}) {
        if (t > 1e-5) {
            return t;
        }
    }
    return std::nullopt;
}

std::optional<Hit> intersect(const Ray& ray) {
    std::optional<Hit> best;
    for (size_t i = 0; i < spheres.size(); ++i) {
        const std::optional<double> t = hitSphere(spheres[i], ray);
        if (t && (!best || *t < best->t)) {
            const Vec3 p = ray.origin + ray.direction * *t;
            best = Hit{*t, p, normalize(p - spheres[i].centre), static_cast<int>(i)};
        }
    }
    // Only descending rays can meet the floor from above; the test also avoids dividing by zero
    // for level rays.
    if (ray.direction.y < -1e-9) {
        const double t = -ray.origin.y / ray.direction.y;
        if (t > 1e-5 && (!best || t < best->t)) {
            best = Hit{t, ray.origin + ray.direction * t, {0, 1, 0}, -1};
        }
    }
    return best;
}

// h is the y of a unit direction. The blends run in order over overlapping ranges: 0 gives the
// pure horizon colour, 0.8 and above the pure zenith.
Vec3 skyGradient(double h) {
    const Vec3 horizon{1.05, 0.52, 0.26};
    const Vec3 rose{0.62, 0.22, 0.42};
    const Vec3 dusk{0.16, 0.10, 0.36};
    const Vec3 zenith{0.02, 0.03, 0.14};
    Vec3 c = mix(horizon, rose, smoothstep(0.0, 0.12, h));
    c = mix(c, dusk, smoothstep(0.08, 0.32, h));
    return mix(c, zenith, smoothstep(0.3, 0.8, h));
}

Vec3 sky(Vec3 d) {
    const double h = std::max(d.y, 0.0);
    Vec3 c = skyGradient(h);
    const double toSun = dot(d, sunDirection);
    // Long thin clouds on a plane high above, lit from the sun's side.
    if (h > 0.01) {
        // Dividing by h projects the direction onto a plane one unit up, which crowds the clouds
        // towards the horizon. The fade from 0.01 to 0.08 below hides the cut-off.
        const double u = d.x / h;
        const double w = d.z / h;
        const double density = smoothstep(0.5, 0.8, fbm(u * 0.35, w * 1.4, 5, 7));
        const Vec3 lit =
            mix(Vec3{0.55, 0.2, 0.4}, Vec3{1.3, 0.7, 0.45}, smoothstep(0.6, 1.0, toSun));
        c = mix(c, lit, density * smoothstep(0.01, 0.08, h) * 0.85);
    }
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const double angle = std::acos(std::clamp(toSun, -1.0, 1.0));
    c += Vec3{1.0, 0.55, 0.3} * (0.6 * std::exp(-angle * 9.0));
    if (angle < sunRadius) {
        c = Vec3{3.0, 2.6, 1.9};
    }
    return c;
}

// The sun's light reaching p: 1 unshadowed, 0 in full shadow. `jitter`
// picks one point of the sun's disc, so the samples of a pixel average
// into a soft penumbra.
double sunVisibility(Vec3 p, Vec3 n, int jitter) {
    // The remainder of jitter picks one of four angles, the quotient one of four radii; the square
    // root spreads them evenly by area. Jitter 5 gives 135 degrees and 0.61 of the radius.
    const double a = (jitter % 4 + 0.5) / 4.0 * 6.283185307;
    const double r = sunRadius * std::sqrt((jitter / 4 % 4 + 0.5) / 4.0);
    const Vec3 side = normalize(cross(sunDirection, {0, 1, 0}));
    const Vec3 up = cross(side, sunDirection);
    const Vec3 dir = normalize(sunDirection + side * (r * std::cos(a)) + up * (r * std::sin(a)));
    // Starting slightly off the surface keeps the ray from hitting the surface it leaves.
    return intersect({p + n * 1e-4, dir}) ? 0.0 : 1.0;
}

Vec3 checker(Vec3 p) {
    // Squares are 1.25 units wide. floor, unlike a plain cast, keeps the squares beside zero from
    // doubling in width: x = -0.5 gives -1, not 0.
    const auto cx = static_cast<long>(std::floor(p.x * 0.8));
    const auto cz = static_cast<long>(std::floor(p.z * 0.8));
    return ((cx + cz) & 1) == 0 ? Vec3{0.78, 0.72, 0.60} : Vec3{0.02, 0.04, 0.16};
}

// Declared early because shade and trace call each other.
Vec3 trace(const Ray& ray, int depth, int jitter);

Vec3 shade(const Ray& ray, const Hit& hit, int depth, int jitter) {
    const bool floor = hit.sphere < 0;
    const Material m = floor ? Material{checker(hit.point), 0.0, {1, 1, 1}, 0.5, 40}
                             : spheres[static_cast<size_t>(hit.sphere)].material;
    const double light = sunVisibility(hit.point, hit.normal, jitter);
    const double diffuse = std::max(dot(hit.normal, sunDirection), 0.0) * light;
    // Light from the whole sky: warm from below the horizon, violet above.
    const Vec3 ambient =
        mix(Vec3{0.20, 0.12, 0.12}, Vec3{0.22, 0.16, 0.34}, hit.normal.y * 0.5 + 0.5);
    // A weak fill from behind the camera, so the sides facing us show colour.
    const double fill = std::max(dot(hit.normal, fillDirection), 0.0);
    Vec3 c = m.diffuse * (sunColour * diffuse + ambient + fillColour * fill);
    const Vec3 half = normalize(sunDirection - ray.direction);
    c += sunColour *
         (m.specular * light * std::pow(std::max(dot(hit.normal, half), 0.0), m.shininess));
    // The floor's mirror share grows with the viewing angle: 0.06 looking straight down, up to
    // 0.56 at a grazing view. It replaces the 0.0 in the floor's material.
    const double cosine = std::max(-dot(ray.direction, hit.normal), 0.0);
    double reflectivity = m.reflectivity;
    if (floor) {
        reflectivity = 0.06 + 0.5 * std::pow(1.0 - cosine, 5.0);
    }
    // depth bounds the recursion between facing mirrors. At 0 the surface keeps its own colour
    // undimmed.
    if (depth > 0 && reflectivity > 0) {
        const Ray mirrored{hit.point + hit.normal * 1e-4, reflect(ray.direction, hit.normal)};
        c = c * (1.0 - reflectivity) +
            trace(mirrored, depth - 1, jitter) * m.reflectTint * reflectivity;
    }
    if (floor) {
        // Haze swallows the far squares before they shimmer.
        const double haze = 1.0 - std::exp(-hit.t * 0.022);
        c = mix(c, skyGradient(0.0) * 0.8, haze);
    }
    return c;
}

Vec3 trace(const Ray& ray, int depth, int jitter) {
    const std::optional<Hit> hit = intersect(ray);
    if (!hit) {
        return sky(ray.direction);
    }
    return shade(ray, *hit, depth, jitter);
}

// 0 stays 0, 1 becomes about 0.81, and larger values approach 1.
double toneMap(double v) {
    // A soft shoulder keeps the sun and the highlights from clipping hard.
    return 1.0 - std::exp(-std::max(v, 0.0) * 1.65);
}

}  // namespace

Canvas renderSphereScene() {
    const Vec3 forward = normalize(cameraTarget - cameraPosition);
    // This order of cross products makes right point to +x for a camera looking along +z. It would
    // fail for a view straight up or down.
    const Vec3 right = normalize(cross({0, 1, 0}, forward));
    const Vec3 up = cross(forward, right);
    const double halfWidth = halfHeight * screenWidth / screenHeight;
    Canvas canvas;
    renderSupersampled(canvas, 4, [&](double sx, double sy, int sample) {
        const double u = (sx / screenWidth * 2.0 - 1.0) * halfWidth;
        // Flipped because sy grows downwards while the scene's y grows upwards.
        const double v = (1.0 - sy / screenHeight * 2.0) * halfHeight;
        const Ray ray{cameraPosition, normalize(forward + right * u + up * v)};
        // The sample number doubles as the jitter, so the samples of one pixel see different
        // points of the sun.
        const Vec3 c = trace(ray, 5, sample);
        return Vec3{toneMap(c.x), toneMap(c.y), toneMap(c.z)};
    });
    return canvas;
}

}  // namespace picgen
