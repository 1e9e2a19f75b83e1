/*
 * Builds a small, made-up game install on disk: map pictures painted by formula, map and battle
 * files, and a Wine prefix around them. WriteSampleInstall drives it all; for each map it calls
 * DrawOverview, which paints fields, woods, river, roads and village onto one Canvas, each layer
 * over the one before, and then packs the pixels into bytes. The order of layers matters, because
 * soft edges blend with whatever is already painted. All variety comes from hashes of seeds,
 * coordinates and file names, with no clock or random device. Files go through Write, which throws
 * when writing fails.
 */
#include "SampleGame.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <system_error>

namespace veldra::sample {

namespace stdfs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Shade(Rgb c, double factor) { return {c.r * factor, c.g * factor, c.b * factor}; }

// Mixes a lattice point and a seed into 32 bits. The arithmetic is unsigned, so overflow wraps and
// negative coordinates, which DrawFields can produce at the picture's edge, are well defined.
std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Takes the low 24 bits as a fraction of 2^24, so the result can be 0 but never reaches 1.
double Unit(std::uint32_t h) { return (h & 0xffffff) / double(0x1000000); }

// Smooth value noise in 0..1 with a lattice of one unit.
double Noise(double x, double y, std::uint32_t seed) {
    // Floor, not a plain cast, keeps the fractions below in 0..1 for negative input too: -0.3
    // gives cell -1 and fraction 0.7, where a cast would give cell 0 and fraction -0.3.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // Smoothstep weights: their slope is zero at 0 and 1, so neighbouring cells join without a
    // visible crease. A fraction of 0.25 becomes 0.15625.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Unit(Hash(x0, y0, seed)), b = Unit(Hash(x0 + 1, y0, seed));
    const double c = Unit(Hash(x0, y0 + 1, seed)), d = Unit(Hash(x0 + 1, y0 + 1, seed));
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Sums four layers of noise, each twice as fine and half as strong as the last. The weights add up
// to 0.9375, so dividing by their total brings the result back to the range of Noise. The seed
// changes per layer so that they do not share lattice values.
double Fractal(double x, double y, std::uint32_t seed) {
    double sum = 0, weight = 0.5, total = 0;
    for (int octave = 0; octave < 4; ++octave) {
        sum += Noise(x, y, seed + octave * 101) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        weight *= 0.5;
    }
    return sum / total;
}

// Projects the point onto the line through a and b, then clamps to the segment, so points beyond
// an end are measured to that end. For a segment from (0,0) to (10,0) and the point (13,4), t is
// 1.3, clamped to 1, and the distance is 5.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    // This is the squared length, which is what the projection divides by. It is zero when both
    // ends coincide; t then stays 0 and the distance is to that one point.
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? ((px - ax) * dx + (py - ay) * dy) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = ax + t * dx - px, ey = ay + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

const Rgb kFieldColours[] = {
    {196, 178, 92},   // ripe wheat
    {146, 172, 74},   // young crops
    {108, 150, 64},   // meadow
    {152, 116, 76},   // ploughed earth
    {178, 166, 104},  // stubble
    {124, 160, 88},   // pasture
};
const Rgb kWood{44, 88, 40};
const Rgb kWater{58, 98, 168};
const Rgb kBank{176, 164, 120};
const Rgb kRoad{188, 170, 128};
const Rgb kBridge{112, 108, 104};
const Rgb kRoofs[] = {{150, 68, 50}, {124, 58, 42}, {120, 118, 112}};

struct Canvas {
    int width, height;
    std::vector<Rgb> pixels;
    // Row by row from the top. There is no bounds check, so callers must keep x and y inside the
    // picture.
    Rgb& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Fields: an irregular patchwork of coloured plots with furrows and hedges.
void DrawFields(Canvas& canvas, std::uint32_t seed) {
    // A ninth of the width, but at least 18 pixels: about 55.6 for a picture 500 wide. Plots are
    // 0.7 times as high as they are wide.
    const double plot = std::max(18.0, canvas.width / 9.0);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            // Noise bends the plot borders by up to a quarter of a plot either way. The two axes
            // use different seeds, so they shift independently.
            const double wx = x + (Noise(x / 40.0, y / 40.0, seed + 7) - 0.5) * plot * 0.5;
            const double wy = y + (Noise(x / 40.0, y / 40.0, seed + 8) - 0.5) * plot * 0.5;
            // The shift can push wx and wy below zero, and floor then puts the pixel in plot -1
            // instead of merging it into plot 0.
            const int px = static_cast<int>(std::floor(wx / plot));
            const int py = static_cast<int>(std::floor(wy / (plot * 0.7)));
            // One hash per plot decides colour, furrow direction and hedge, so all pixels of a
            // plot agree on them. The 6 below must match the number of entries in kFieldColours.
            const std::uint32_t id = Hash(px, py, seed);
            Rgb colour = kFieldColours[id % 6];
            // Furrows run one way in a plot, the other way in the next.
            const int along = (id >> 4) & 1 ? x : y;
            if (along % 5 == 0) colour = Shade(colour, 0.9);
            colour = Shade(colour, 0.94 + 0.12 * Noise(x / 6.0, y / 6.0, seed + 3));
            const double fx = wx / plot - px, fy = wy / (plot * 0.7) - py;
            const double edge = std::min({fx, 1 - fx, fy, 1 - fy}) * plot;
            // Three plots in four get a hedge, as two bits of the hash must not both be zero. The
            // test uses the pixel's own plot, so a border between a hedged and an unhedged plot is
            // planted on one side only.
            if (edge < 1.2 && ((id >> 8) & 3) != 0) colour = Mix(colour, kWood, 0.7);
            canvas.At(x, y) = colour;
        }
}

// Covers the pixels where the fractal noise reaches 0.6 and leaves the others as they are. It must
// follow DrawFields, since the edge band from 0.6 to 0.62 is blended with the field beneath.
void DrawWoods(Canvas& canvas, std::uint32_t seed) {
    const double scale = canvas.width / 5.0;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            const double n = Fractal(x / scale, y / scale, seed + 50);
            if (n < 0.6) continue;
            const double canopy = Noise(x / 2.5, y / 2.5, seed + 51);
            Rgb colour = Shade(kWood, 0.8 + 0.45 * canopy);
            if (n < 0.62) colour = Mix(canvas.At(x, y), colour, 0.6);  // the wood's ragged edge
            canvas.At(x, y) = colour;
        }
}

// The river's centre line and half width at position t (0..1 along its course).
struct River {
    // True when the river runs from left to right; length is then the picture's width and breadth
    // its height. Otherwise the two are swapped.
    bool across;
    double length, breadth;
    // The two waves add at most 0.16 + 0.06, so the centre line stays between 0.28 and 0.72 of the
    // breadth.
    double Centre(double t) const {
        return breadth *
               (0.5 + 0.16 * std::sin(2 * kPi * t * 1.3 + 0.7) + 0.06 * std::sin(2 * kPi * t * 3.7 + 2.0));
    }
    // A ninetieth of the length, at least 2.5 pixels, varied by a quarter either way. A length of
    // 400 gives about 4.4, swinging between 3.3 and 5.6.
    double HalfWidth(double t) const { return std::max(2.5, length / 90.0) * (1 + 0.25 * std::sin(t * 9)); }
};

void DrawRiver(Canvas& canvas, const River& river) {
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            const double along = river.across ? x : y, side = river.across ? y : x;
            const double t = along / river.length;
            const double distance = std::abs(side - river.Centre(t));
            const double half = river.HalfWidth(t);
            // Water is brightest at the centre line, factor 1.1, and falls to 0.9 at the edge; a
            // bank 1.6 pixels wide follows.
            if (distance < half)
                canvas.At(x, y) = Shade(kWater, 0.9 + 0.2 * (1 - distance / half));
            else if (distance < half + 1.6)
                canvas.At(x, y) = kBank;
        }
}

struct Road {
    double ax, ay, bx, by;  // in parts of the picture's width and height
};

// Paints the roads in list order, so a later road covers an earlier one where they cross. With a
// null river no bridges are drawn.
void DrawRoads(Canvas& canvas, const std::vector<Road>& roads, const River* river) {
    const double halfWidth = std::max(1.4, canvas.width / 220.0);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            for (const Road& road : roads) {
                // The ends are scaled to pixels before measuring, so a road has the same thickness
                // in any direction even when the picture is not square.
                const double d = SegmentDistance(x, y, road.ax * canvas.width, road.ay * canvas.height,
                                                 road.bx * canvas.width, road.by * canvas.height);
                if (d > halfWidth + 0.8) continue;
                bool onWater = false;
                if (river) {
                    const double along = river->across ? x : y, side = river->across ? y : x;
                    const double t = along / river->length;
                    // The 1.6 matches the bank width in DrawRiver, so that a bridge spans the
                    // banks as well as the water. Change both together.
                    onWater = std::abs(side - river->Centre(t)) < river->HalfWidth(t) + 1.6;
                }
                Rgb colour = onWater ? kBridge : kRoad;
                // The outer 0.8 pixels are a darker rim blended with what lies below, which
                // softens the road's edge.
                if (d > halfWidth) colour = Mix(canvas.At(x, y), Shade(colour, 0.75), 0.6);
                canvas.At(x, y) = colour;
            }
}

// A village: small houses scattered around a centre, off the roads' lines.
void DrawVillage(Canvas& canvas, double cx, double cy, std::uint32_t seed) {
    const int houses = 16;
    const double spread = canvas.width / 14.0;
    for (int i = 0; i < houses; ++i) {
        // A single hash per house gives its place, size and roof, each from a different shift or
        // remainder.
        const std::uint32_t h = Hash(i, 17, seed);
        const int x0 = static_cast<int>(cx * canvas.width + (Unit(h) - 0.5) * 2 * spread);
        const int y0 = static_cast<int>(cy * canvas.height + (Unit(h >> 3) - 0.5) * 2 * spread);
        // Houses grow with pictures wider than 250 pixels. At 500 the scale is 2, so they are 8 to
        // 14 pixels wide and 6 to 10 high.
        const double scale = std::max(1.0, canvas.width / 250.0);
        const int w = static_cast<int>((4 + h % 4) * scale);
        const int hgt = static_cast<int>((3 + (h >> 5) % 3) * scale);
        const Rgb roof = kRoofs[(h >> 9) % 3];
        for (int y = y0; y < y0 + hgt; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                // A house may hang over the picture's border, and Canvas::At does not check, so
                // outside pixels are dropped here.
                if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) continue;
                canvas.At(x, y) = y == y0 + hgt - 1 ? Shade(roof, 0.6) : roof;
            }
    }
}

// Packs five bits each of red, green and blue, red highest, leaving the top bit clear. The clamp
// stops an out-of-range channel from spilling into its neighbour. Ripe wheat {196, 178, 92}
// becomes 24, 22, 11, hence 0x62cb.
std::uint16_t Word555(const Rgb& c) {
    const auto five = [](double v) {
        return static_cast<std::uint16_t>(std::clamp(static_cast<int>(v), 0, 255) >> 3);
    };
    return static_cast<std::uint16_t>((five(c.r) << 10) | (five(c.g) << 5) | five(c.b));
}

// Stores the value low byte first whatever the machine's own byte order. The four bytes must
// already exist in the vector.
void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// Replaces an existing file, but does not create folders: the parent must exist. The one check
// after writing also catches a file that could not be opened.
void Write(const stdfs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Goes through the binary Write, so line endings reach the disk exactly as given, on Windows too.
void WriteText(const stdfs::path& path, const std::string& text) {
    Write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

struct MapPlan {
    std::string name;      // as battles name it
    std::string diskName;  // as its files are named on disk
    int columns, rows;
    int pictureWidth, pictureHeight;
    OverviewStyle style;
};

using Deployment = std::function<int(int column, int row)>;

struct BattlePlan {
    std::string fileName;
    // Not owned; the map must outlive the plan.
    const MapPlan* map;
    // Which of the file's five map-name records holds this map's name, 0 to 4. It is not a
    // position in the table of maps.
    int mapIndex;
    Deployment side;  // for the cells inside the map's extent
};

// Fills the whole file with filler first and then overwrites the fields that matter, so the filler
// must stay the first step.
std::vector<std::uint8_t> BattleBytes(const BattlePlan& battle) {
    std::vector<std::uint8_t> bytes(kBattleFileSize);
    // Everything Veldra does not read: deterministic filler.
    std::uint32_t state = 0x9e3779b9u ^ static_cast<std::uint32_t>(battle.mapIndex * 7919);
    for (char c : battle.fileName) state = state * 31 + static_cast<std::uint8_t>(c);
    for (auto& byte : bytes) {
        // A linear congruential generator modulo 2^32. The top byte is used because the low bits
        // of such a generator repeat after short cycles.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    const std::string title = "Kv3 battle: " + battle.fileName;
    std::copy(title.begin(), title.end(), bytes.begin());
    bytes[kMapIndexOffset] = static_cast<std::uint8_t>(battle.mapIndex);
    // Every map-name record holds a name, so only the right index finds the map.
    for (int record = 0; record < 5; ++record) {
        const std::string name = record == battle.mapIndex ? battle.map->name : "Other" + std::to_string(record);
        // Nine bytes of each record are set: the name, one zero, then 205 up to the end. "Kursk2"
        // fills bytes 0 to 5, with the zero at 6 and 205 at 7 and 8. A name longer than eight
        // characters would leave no room for the zero.
        const std::size_t at = kMapNameOffset + kMapNameRecord * record;
        for (std::size_t i = 0; i < 9; ++i)
            bytes[at + i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : i == name.size() ? 0 : 205;
    }
    for (int column = 0; column < 25; ++column)
        for (int row = 0; row < 25; ++row) {
            const bool inside = column < battle.map->columns && row < battle.map->rows;
            // The grid is 25 by 25 for every map and stored column by column: column 2, row 3 lies
            // at offset 53. Cells outside the map get 2 without calling side.
            bytes[kDeploymentOffset + column * 25 + row] =
                static_cast<std::uint8_t>(inside ? battle.side(column, row) : 2);
        }
    return bytes;
}

// Six lines ending in CR LF. For Kursk2, with 20 columns and 15 rows, the numbers are 60, 45, 400
// and 300.
std::string Descriptor(const MapPlan& map) {
    return map.name + "\r\n" + "Kv3 map descriptor\r\n" + std::to_string(map.columns * 3) + "\r\n" +
           std::to_string(map.rows * 3) + "\r\n" + std::to_string(map.pictureWidth) + "\r\n" +
           std::to_string(map.pictureHeight) + "\r\n";
}

// A tag with the map's name, then a byte pattern that depends only on the position, cut to eight
// bits: byte 11 of Steppe's file is 407 - 256 = 151.
std::vector<std::uint8_t> MapFileBytes(const MapPlan& map) {
    std::vector<std::uint8_t> bytes(256);
    const std::string tag = "BGM1 " + map.name;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = i < tag.size() ? static_cast<std::uint8_t>(tag[i]) : static_cast<std::uint8_t>(i * 37);
    return bytes;
}

// The file itself has doubled backslashes, the format's escape for one, and C++ doubles them again
// here. The header must stay the first line, or ParseRegistryText rejects the text. InstalledTo
// has to agree with the folder that WriteSampleInstall creates below drive_c.
const char* const kSystemReg =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to REGISTRY\\\\Machine\n"
    "\n"
    "#arch=win64\n"
    "\n"
    "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00] 1700000000\n"
    "#time=1da1747c66d0000\n"
    "\"InstalledFrom\"=\"D:\\\\\"\n"
    "\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\"\n"
    "\"IType\"=hex:01,00,00,00\n";

}  // namespace

std::vector<std::uint8_t> DrawOverview(int width, int height, const OverviewStyle& style) {
    Canvas canvas{width, height, std::vector<Rgb>(static_cast<std::size_t>(width) * height)};
    DrawFields(canvas, style.seed);
    DrawWoods(canvas, style.seed);
    // Built even when the style has no river; it is drawn, and handed to DrawRoads for bridges,
    // only when style.river is set.
    const River river{style.riverAcross, double(style.riverAcross ? width : height),
                      double(style.riverAcross ? height : width)};
    if (style.river) DrawRiver(canvas, river);
    // The layout follows the river's direction: the first road of each runs from edge to edge
    // across its course, so a drawn river gets a bridge. The third road starts where an earlier
    // one leaves the picture.
    const std::vector<Road> roads =
        style.riverAcross
            ? std::vector<Road>{{0.42, 0.0, 0.55, 1.0}, {0.0, 0.22, 1.0, 0.3}, {0.55, 1.0, 1.0, 0.78}}
            : std::vector<Road>{{0.0, 0.45, 1.0, 0.58}, {0.2, 0.0, 0.3, 1.0}, {0.3, 1.0, 0.8, 0.85}};
    DrawRoads(canvas, roads, style.river ? &river : nullptr);
    DrawVillage(canvas, style.riverAcross ? 0.3 : 0.26, style.riverAcross ? 0.26 : 0.35, style.seed);

    // A 16-byte header, with the magic in bytes 0 to 7, width at 8 and height at 12, then two
    // bytes per pixel. A 500 by 500 picture takes 500016 bytes.
    std::vector<std::uint8_t> bytes(16 + static_cast<std::size_t>(width) * height * 2);
    const std::string magic = "KV3OVM01";
    std::copy(magic.begin(), magic.end(), bytes.begin());
    PutInt32(bytes, 8, width);
    PutInt32(bytes, 12, height);
    std::size_t at = 16;
    // Rows run from top to bottom, each word low byte first.
    for (const Rgb& pixel : canvas.pixels) {
        const std::uint16_t word = Word555(pixel);
        bytes[at++] = static_cast<std::uint8_t>(word & 0xff);
        bytes[at++] = static_cast<std::uint8_t>(word >> 8);
    }
    return bytes;
}

// Deletes and rebuilds the "prefix" folder under root; anything else in root is left alone. Throws
// when a folder, link or file cannot be created.
SampleInstall WriteSampleInstall(const std::string& root) {
    const stdfs::path base = stdfs::absolute(root);
    const stdfs::path prefix = base / "prefix";
    std::error_code ec;
    // Clears an earlier run, since creating the c: link again over an existing one would throw.
    // Links are removed themselves, not followed.
    stdfs::remove_all(prefix, ec);
    const stdfs::path game = prefix / "drive_c" / "Games" / "Kv3";
    const stdfs::path battles = game / "Games" / "Battles";
    const stdfs::path maps = game / "Maps";
    stdfs::create_directories(battles);
    stdfs::create_directories(maps);
    stdfs::create_directories(prefix / "dosdevices");
#ifndef _WIN32  // Windows has no drive links: there the record names the game's folder itself
    // The target is relative to dosdevices, so the link still works after the whole prefix is
    // moved.
    stdfs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
#endif
    WriteText(prefix / "system.reg", kSystemReg);

    // The battle plans below refer to these entries by position and keep pointers to them.
    static const MapPlan kMaps[] = {
        {"Steppe", "Steppe", 25, 25, 500, 500, {true, false, 11}},
        // Stored in upper case, as some installs have them.
        {"Kursk2", "KURSK2", 20, 15, 400, 300, {true, true, 23}},
        {"Hamlet", "Hamlet", 10, 8, 200, 160, {true, true, 37}},
    };
    for (const MapPlan& map : kMaps) {
        // A disk name that differs from the map's name marks an upper-case install, so the
        // extensions follow: KURSK2.BGM. The descriptor inside still says Kursk2.
        const bool upper = map.diskName != map.name;
        const std::string bgm = upper ? ".BGM" : ".bgm", txt = upper ? ".TXT" : ".txt",
                          ovm = upper ? ".OVM" : ".ovm";
        Write(maps / (map.diskName + bgm), MapFileBytes(map));
        WriteText(maps / (map.diskName + txt), Descriptor(map));
        Write(maps / (map.diskName + ovm), DrawOverview(map.pictureWidth, map.pictureHeight, map.style));
    }

    // Each function gives 1 or 0 for the two sides and 2 for cells of neither. In row 5 of Steppe
    // Assault both ragged conditions hold, so columns 0 to 7 give 1, 17 to 24 give 0 and the nine
    // between give 2. Steppe appears under record 0 in one battle and record 2 in another.
    const std::vector<BattlePlan> plans = {
        // West against east, with a ragged front line.
        {"Steppe Assault", &kMaps[0], 0,
         [](int c, int r) { return c < 7 + (r % 5 == 0)    ? 1
                                   : c > 17 - (r % 4 == 1) ? 0
                                                           : 2; }},
        // North bank against south bank.
        {"River Crossing", &kMaps[1], 3, [](int c, int r) { return r < 5                  ? 1
                                                                   : r > 9 + (c % 3 == 0) ? 0
                                                                                          : 2; }},
        // A corner each.
        {"Village Raid", &kMaps[2], 1, [](int c, int r) { return c + r < 5               ? 1
                                                                 : (9 - c) + (7 - r) < 6 ? 0
                                                                                         : 2; }},
        // A diagonal front across the big map.
        {"Night March", &kMaps[0], 2, [](int c, int r) { return c + r < 18   ? 0
                                                                : c + r > 30 ? 1
                                                                             : 2; }},
    };
    SampleInstall install;
    // The folder paths carry no trailing slash of their own, so one is added to let callers append
    // a file name directly.
    install.prefix = prefix.string() + "/";
    install.gameDir = game.string() + "/";
    install.battlesDir = battles.string() + "/";
    install.mapsDir = maps.string() + "/";
    // The returned list keeps the order of plans, and its entries come from the same plan as the
    // bytes written.
    for (const BattlePlan& plan : plans) {
        const stdfs::path path = battles / plan.fileName;
        Write(path, BattleBytes(plan));
        install.battles.push_back(
            {path.string(), plan.map->name, plan.mapIndex, plan.map->columns, plan.map->rows});
    }
    return install;
}

}  // namespace veldra::sample
