/*
 * Draws a line of text onto a Canvas by measuring how far each sample lies from the letters'
 * strokes. layOut turns the text into line segments in screen units, using the font table and
 * parsePoints. drawLettering then asks nearestStroke for the distance at each sample and picks
 * glow, outline or face from it, with shadeStroke colouring the face. The offset kept in Nearest
 * gives both the distance and the direction in which a bevel leans.
 */
#include "title_lettering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace picgen {

namespace {

struct GlyphStrokes {
    char letter;
    const char* strokes;  // "x,y x,y ...|x,y ..." on the grid, x 0-4, y 0-6 down
};

// Drawn for this show: chamfered corners instead of curves.
constexpr std::array<GlyphStrokes, 36> font = {{
    {'A', "0,6 0,1 1,0 3,0 4,1 4,6|0,3.5 4,3.5"},
    {'B', "0,0 3,0 4,1 4,2 3,3 0,3|3,3 4,4 4,5 3,6 0,6 0,0"},
    {'C', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"},
    {'D', "0,0 3,0 4,1 4,5 3,6 0,6 0,0"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'F', "4,0 0,0 0,6|0,3 3,3"},
    {'G', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3.5 2.5,3.5"},
    {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', "1,0 3,0|2,0 2,6|1,6 3,6"},
    {'J', "1.5,0 4,0|3,0 3,5 2,6 1,6 0,5"},
    {'K', "0,0 0,6|4,0 1,3 0,3|1,3 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2,3 4,0 4,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.5,4.5 4,6"},
    {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
    {'S', "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'T', "0,0 4,0|2,0 2,6"},
    {'U', "0,0 0,5 1,6 3,6 4,5 4,0"},
    {'V', "0,0 2,6 4,0"},
    {'W', "0,0 1,6 2,3 3,6 4,0"},
    {'X', "0,0 4,6|4,0 0,6"},
    {'Y', "0,0 2,3 4,0|2,3 2,6"},
    {'Z', "0,0 4,0 0,6 4,6"},
    {'0', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|1,4 3,2"},
    {'1', "1,1 2,0 2,6|1,6 3,6"},
    {'2', "0,1 1,0 3,0 4,1 4,2 0,6 4,6"},
    {'3', "0,1 1,0 3,0 4,1 4,2 3,3 4,4 4,5 3,6 1,6 0,5|1.5,3 3,3"},
    {'4', "3,6 3,0 0,4 4,4"},
    {'5', "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6"},
    {'6', "3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"},
    {'7', "0,0 4,0 1.5,6"},
    {'8', "1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3|1,3 0,2 0,1 1,0"},
    {'9', "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6"},
}};

// Glyphs are up to 4 steps wide, which leaves 2.2 steps between the skeletons of neighbouring
// full-width letters.
constexpr double glyphAdvance = 6.2;  // grid steps from one letter to the next
constexpr double glyphHeight = 6.0;

struct Segment {
    double ax, ay, bx, by;  // screen units
};

// Expects exactly one space between pairs: an empty pair, as from a double space, makes std::stod
// throw. At the last pair find returns npos, which min turns into the end of the string.
std::vector<std::array<double, 2>> parsePoints(const std::string& polyline) {
    std::vector<std::array<double, 2>> points;
    size_t at = 0;
    while (at < polyline.size()) {
        const size_t end = std::min(polyline.find(' ', at), polyline.size());
        const std::string pair = polyline.substr(at, end - at);
        const size_t comma = pair.find(',');
        points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
        at = end + 1;
    }
    return points;
}

std::vector<Segment> layOut(const Lettering& l) {
    std::vector<Segment> segments;
    // The size becomes a double before 1 is taken off, so empty text cannot wrap around. Two
    // letters span 6.2 + 4 = 10.2 steps; at unit 0.05 that is 0.51, so left lies 0.255 before
    // centreX. The slant is not counted in this width.
    const double width = (static_cast<double>(l.text.size()) - 1.0) * glyphAdvance + 4.0;
    const double left = l.centreX - width * l.unit / 2.0;
    for (size_t i = 0; i < l.text.size(); ++i) {
        const auto glyph = std::find_if(
            font.begin(), font.end(), [&](const GlyphStrokes& g) { return g.letter == l.text[i]; });
        if (glyph == font.end()) {
            // The next letter's place comes from its index, so a skipped character still takes up
            // a full advance. Lowercase letters and punctuation end up here too.
            continue;  // a blank
        }
        const std::string strokes = glyph->strokes;
        size_t at = 0;
        while (at < strokes.size()) {
            const size_t end = std::min(strokes.find('|', at), strokes.size());
            const auto points = parsePoints(strokes.substr(at, end - at));
            // Each point is joined to the one before it, so a polyline of a single point draws
            // nothing.
            for (size_t p = 1; p < points.size(); ++p) {
                const auto place = [&](std::array<double, 2> q, double& x, double& y) {
                    // The lean is measured from the baseline: with slant 0.2 the top row moves 1.2
                    // steps right and the bottom row stays put.
                    const double gx = static_cast<double>(i) * glyphAdvance + q[0] +
                                      (glyphHeight - q[1]) * l.slant;
                    x = left + gx * l.unit;
                    y = l.topY + q[1] * l.unit;
                };
                Segment s{};
                place(points[p - 1], s.ax, s.ay);
                place(points[p], s.bx, s.by);
                segments.push_back(s);
            }
            at = end + 1;
        }
    }
    return segments;
}

struct Nearest {
    double distance = 1e9;
    double dx = 0, dy = 0;  // from the nearest skeleton point to the sample
};

// Projects the sample onto each segment and clamps to its ends, which gives strokes round caps and
// joints. For a segment from (0,0) to (4,0) and a sample at (5,1), t = 1.25 becomes 1, so the
// offset is (1,1) and the distance 1.41. With no segments the distance stays 1e9.
Nearest nearestStroke(const std::vector<Segment>& segments, double x, double y) {
    Nearest best;
    for (const Segment& s : segments) {
        const double ex = s.bx - s.ax;
        const double ey = s.by - s.ay;
        const double lengthSquared = ex * ex + ey * ey;
        // A segment of zero length counts as a point, which avoids dividing by zero.
        const double t =
            lengthSquared > 0 ? clamp01(((x - s.ax) * ex + (y - s.ay) * ey) / lengthSquared) : 0.0;
        const double dx = x - (s.ax + ex * t);
        const double dy = y - (s.ay + ey * t);
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < best.distance) {
            best = {d, dx, dy};
        }
    }
    return best;
}

// The chrome band: sky above the letters' horizon, warm ground below it.
Vec3 chromeBand(double r) {
    // The colour jumps at 0.52 on purpose of the horizon line: pale to deep blue above, dark brown
    // to gold below.
    if (r < 0.52) {
        const double t = clamp01(r / 0.52);
        return mix(Vec3{0.95, 0.97, 1.0}, Vec3{0.22, 0.36, 0.85}, t * t);
    }
    const double t = clamp01((r - 0.52) / 0.48);
    return mix(Vec3{0.28, 0.12, 0.08}, Vec3{1.0, 0.82, 0.48}, std::sqrt(t));
}

Vec3 shadeStroke(const Lettering& l, const Nearest& n, double y) {
    const double half = l.stroke * l.unit / 2.0;
    // 0 at the top of the skeleton and 1 at the baseline. Strokes reach half their width beyond
    // both, hence the clamps where v is used.
    const double v = (y - l.topY) / (glyphHeight * l.unit);
    if (!l.bevelled) {
        return mix(Vec3{0.95, 0.95, 1.0}, Vec3{0.55, 0.6, 0.8}, clamp01(v));
    }
    // A flat face with rounded bevels on both sides of every stroke.
    const double t = n.distance / half;
    // The inner 30 percent of the stroke stays flat. The limit of 0.92 leaves nz at about 0.39 or
    // more, so the rim still faces the viewer a little.
    const double tilt = smoothstep(0.3, 1.0, t) * 0.92;
    // On the skeleton itself the offset has no direction, so the normal points straight at the
    // viewer.
    const double nx = n.distance > 0 ? n.dx / n.distance * tilt : 0.0;
    const double ny = n.distance > 0 ? n.dy / n.distance * tilt : 0.0;
    const double nz = std::sqrt(std::max(1.0 - nx * nx - ny * ny, 0.0));
    // A bevel facing up has a negative ny and takes its colour from higher in the band, one facing
    // down from lower, as a curved mirror would.
    Vec3 c = chromeBand(clamp01(v + ny * 0.45));
    // Screen y grows downwards and z points to the viewer, so this light comes from the upper left
    // in front.
    const Vec3 light = normalize({-0.55, -0.65, 0.55});
    const double lambert = nx * light.x + ny * light.y + nz * light.z;
    c = c * (0.7 + 0.3 * lambert);
    const Vec3 halfway = normalize(light + Vec3{0, 0, 1});
    const double specular =
        std::pow(std::max(nx * halfway.x + ny * halfway.y + nz * halfway.z, 0.0), 40);
    return c + Vec3{1.0, 1.0, 1.0} * (specular * 0.9);
}

}  // namespace

void drawLettering(Canvas& canvas, const Lettering& l) {
    const std::vector<Segment> segments = layOut(l);
    const double half = l.stroke * l.unit / 2.0;
    const double outline = l.bevelled ? l.unit * 0.28 : l.unit * 0.35;
    const double glow = l.bevelled ? l.unit * 0.9 : 0.0;
    constexpr int n = 4;
    for (int py = 0; py < pictureHeight; ++py) {
        for (int px = 0; px < pictureWidth; ++px) {
            // One probe at the pixel's centre skips pixels out of reach of the lettering before
            // the 16 costlier samples. At four glow widths exp(-4) leaves under 2 percent of the
            // glow. With the default Lettering the limit is 0.0225 + 0.014 + 0.18 + 0.05 = 0.2665.
            const Nearest probe = nearestStroke(segments, screenX(px, 0.5), screenY(py, 0.5));
            if (probe.distance > half + outline + glow * 4.0 + 0.05) {
                continue;
            }
            const Vec3 background = canvas.at(px, py);
            Vec3 sum;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    const double x = screenX(px, (i + 0.5) / n);
                    const double y = screenY(py, (j + 0.5) / n);
                    const Nearest near = nearestStroke(segments, x, y);
                    Vec3 c = background;
                    // Flat lettering has a glow width of 0, which must not reach the division
                    // below.
                    if (glow > 0) {
                        const double beyond = std::max(near.distance - half, 0.0);
                        c += Vec3{0.18, 0.30, 0.75} * (0.55 * std::exp(-beyond / glow));
                    }
                    // Later layers replace earlier ones, so the outline has to come before the
                    // face: a sample inside the stroke passes both tests.
                    if (near.distance < half + outline) {
                        c = Vec3{0.01, 0.01, 0.04};
                    }
                    if (near.distance < half) {
                        c = shadeStroke(l, near, y);
                    }
                    sum += c;
                }
            }
            // The average includes the untouched background of samples that miss, which smooths
            // the edges. Highlights can leave values above 1.
            canvas.at(px, py) = sum * (1.0 / (n * n));
        }
    }
}

}  // namespace picgen
